// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help window's text: a read-only text view with a caret, so a screen
// reader reads it line by line and from start to end (a browser's text is one
// label to it). It reads a document, or a picture in it, only when that is a
// regular file of a few megabytes at most; anything else is left out rather
// than freezing the game.

#include <QImage>
#include <QTextEdit>
#include <optional>

namespace virsella::ui {

class HelpBrowser : public QTextEdit {
    Q_OBJECT
public:
    static constexpr qint64 kDocumentLimit = 4 * 1024 * 1024;
    static constexpr int kPixelMegabytes = 32;

    explicit HelpBrowser(QWidget* parent = nullptr);

    // Shows an HTML document, its pictures looked up beside it; or says why not.
    std::optional<QString> showDocument(const QString& path);

    QVariant loadResource(int type, const QUrl& name) override;

private:
    // A picture file within the bounds, or a null image.
    QImage readPicture(const QString& path) const;
};

}  // namespace virsella::ui
