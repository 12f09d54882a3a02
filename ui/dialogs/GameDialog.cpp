// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameDialog.h"

#include <QScreen>

#include "table/Twips.h"

namespace virsella::ui {

GameDialog::GameDialog(QWidget* owner, const QString& objectName, const QString& caption, int widthTwips,
                       int heightTwips, double scale)
    : QDialog(owner), scale_(scale), room_(scale), twips_(widthTwips, heightTwips) {
    setObjectName(objectName);
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    if (widthTwips > 0) setFixedSize(pxSize(widthTwips, heightTwips, scale));
    if (scale != 1.0) {
        QFont larger = font();
        larger.setPointSizeF(larger.pointSizeF() * scale);
        setFont(larger);
    }
}

QRect GameDialog::place(int left, int top, int width, int height) const {
    return pxRect(left, top, width, height, room_);
}

void GameDialog::grow(double factor) {
    room_ = scale_ * factor;
    if (twips_.width() > 0) setFixedSize(pxSize(twips_.width(), twips_.height(), room_));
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
