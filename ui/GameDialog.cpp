#include "GameDialog.h"

#include <QScreen>

#include "Twips.h"

namespace virsella::ui {

GameDialog::GameDialog(QWidget* owner, const QString& objectName, const QString& caption, int widthTwips,
                       int heightTwips)
    : QDialog(owner) {
    setObjectName(objectName);
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setFixedSize(pxSize(widthTwips, heightTwips));
}

void GameDialog::showEvent(QShowEvent* event) {
    if (const QScreen* screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    QDialog::showEvent(event);
}

}  // namespace virsella::ui
