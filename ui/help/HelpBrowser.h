#pragma once
// The help window's browser. It reads a document, or a picture in it, only
// when that is a regular file of a few megabytes at most; anything else is
// left out rather than freezing the game.

#include <QTextBrowser>

namespace virsella::ui {

class HelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    static constexpr qint64 kDocumentLimit = 4 * 1024 * 1024;
    static constexpr int kPixelMegabytes = 32;

    explicit HelpBrowser(QWidget* parent = nullptr);

    QVariant loadResource(int type, const QUrl& name) override;
};

}  // namespace virsella::ui
