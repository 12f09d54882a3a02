#pragma once
// What the game's three small dialogs share: modal, owned by the main window,
// a fixed size in twips, a close button but no minimise or maximise, and
// centred on the screen when they open.

#include <QDialog>

namespace virsella::ui {

class GameDialog : public QDialog {
    Q_OBJECT
public:
    GameDialog(QWidget* owner, const QString& objectName, const QString& caption, int widthTwips, int heightTwips);

protected:
    void showEvent(QShowEvent* event) override;
};

}  // namespace virsella::ui
