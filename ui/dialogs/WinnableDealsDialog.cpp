// SPDX-License-Identifier: GPL-3.0-or-later
#include "WinnableDealsDialog.h"

#include "play/WinnableDeals.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace virsella::ui {

WinnableDealsDialog::WinnableDealsDialog(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("WinnableDeals"));
    setWindowTitle(QStringLiteral("Сходящиеся расклады"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    const QList<int> deals = WinnableDeals::all();
    layout->addWidget(new QLabel(QStringLiteral("Расклады от 0 до 3600, которые сходятся (%1).\n"
                                                "Двойной щелчок начинает расклад.")
                                     .arg(deals.size()),
                                 this));
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("Deals"));
    for (const int deal : deals) list_->addItem(QString::number(deal));
    layout->addWidget(list_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* close = buttons->button(QDialogButtonBox::Close);
    close->setText(QStringLiteral("Закрыть"));
    // Enter starts the number the list has selected; Escape closes.
    close->setAutoDefault(false);
    close->setDefault(false);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    const auto choose = [this](QListWidgetItem* item) {
        chosen_ = item->text().toInt();
        accept();
    };
    connect(list_, &QListWidget::itemActivated, this, choose);
    connect(list_, &QListWidget::itemDoubleClicked, this, choose);
    if (list_->count() > 0) list_->setCurrentRow(0);
    list_->setFocus();
    resize(280, 360);
}

}  // namespace virsella::ui
