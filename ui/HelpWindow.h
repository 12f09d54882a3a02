#pragma once
// The game's own help window: a modeless browser of an HTML document from the
// current folder. The game goes on while it is open.

#include <QDialog>

class QTextBrowser;

namespace virsella::ui {

class HelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* owner);

    // Shows the document; false when the file is missing or cannot be read.
    bool showDocument(const QString& fileName);
    QTextBrowser* browser() const { return browser_; }

private:
    QTextBrowser* browser_ = nullptr;
};

}  // namespace virsella::ui
