// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's own help window: a modeless browser of an HTML document from the
// current folder. The game goes on while it is open.

#include <QDialog>
#include <optional>

class QTextEdit;

namespace virsella::ui {

class HelpBrowser;

class HelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* owner);

    // Shows the document, or says why it cannot: missing, not a regular file,
    // or larger than a help document can be.
    std::optional<QString> showDocument(const QString& fileName);
    QTextEdit* browser() const;

private:
    HelpBrowser* browser_ = nullptr;
};

}  // namespace virsella::ui
