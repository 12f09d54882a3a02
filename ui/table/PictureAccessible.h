// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture as assistive technology sees it: a button with its name (the card
// in Russian words, or what the stock holds), which "press" clicks. On the
// table, only offered pictures are visible to it and the marked one is focused.

#include <QAccessibleWidget>

namespace virsella::ui {

class PictureBox;

class PictureAccessible : public QAccessibleWidget {
public:
    explicit PictureAccessible(PictureBox* picture);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    PictureBox* picture() const;
};

}  // namespace virsella::ui
