// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lists every winnable deal number from 0 to 3600, the first selected; a
// double click or Enter picks one.

#include <QDialog>

class QListWidget;

namespace virsella::ui {

class WinnableDealsDialog : public QDialog {
    Q_OBJECT
public:
    explicit WinnableDealsDialog(QWidget* owner);

    QListWidget* list() const { return list_; }
    // The number picked, or -1.
    int chosen() const { return chosen_; }

private:
    QListWidget* list_ = nullptr;
    int chosen_ = -1;
};

}  // namespace virsella::ui
