// SPDX-License-Identifier: GPL-3.0-or-later
#include "DealDialog.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include "DealNumber.h"
#include "EntryFont.h"
#include "ProgramState.h"
#include "SpelledOnPurpose.h"
#include "Utf8.h"
#include "table/Twips.h"

namespace virsella::ui {

namespace {
const QString kInitialText = QString::fromUtf8(kDealDialogInitialText.data(), kDealDialogInitialText.size());
}  // namespace

DealDialog::DealDialog(ProgramState& program, QWidget* owner, double scale)
    : GameDialog(owner, QStringLiteral("frmChange"), fromUtf8(kDealDialogCaption), 3255, 2025, scale),
      program_(program) {

    // A player's font larger than the one the dialog is drawn for makes the
    // whole dialog larger by as much.
    const double factor = std::max(1.0, font().pointSizeF() / scale / kDrawnForPoints);
    if (factor > 1.0) grow(factor);

    label_ = new QLabel(fromUtf8(kDealDialogPrompt), this);
    label_->setObjectName(QStringLiteral("Label2"));
    label_->setWordWrap(true);
    label_->setGeometry(place(480, 240, 2175, 375));
    // The blanks push "от 1 до 3600" onto the second line; that needs the first
    // words to fit on the first, whatever font this system has.
    QFont labelFont = label_->font();
    while (labelFont.pointSizeF() > 6 &&
           QFontMetrics(labelFont).horizontalAdvance(QStringLiteral("Выберите номер расклада")) > label_->width())
        labelFont.setPointSizeF(labelFont.pointSizeF() - 0.5);
    label_->setFont(labelFont);

    rskl_ = new QLineEdit(kInitialText, this);
    rskl_->setObjectName(QStringLiteral("RSKL"));
    // What a screen reader says for the field; the label beside it is not tied to it.
    rskl_->setAccessibleName(QStringLiteral("Номер расклада"));
    QFont entryFont = EntryFont::font();
    entryFont.setPointSizeF(entryFont.pointSizeF() * scale * factor);
    rskl_->setFont(entryFont);
    rskl_->setGeometry(place(960, 855, 1260, 390));
    // The digits stand clear of the frame, as far again as the frame is wide.
    const int clear = std::max(2, style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, rskl_));
    rskl_->setTextMargins(qRound(clear * scale * factor), 0, 0, 0);

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("OK1"));
    ok_->setGeometry(place(960, 1545, 1260, 345));
    ok_->setDefault(true);
    ok_->setAutoDefault(true);
    connect(ok_, &QPushButton::clicked, this, &DealDialog::OK1_Click);

    setTabOrder(ok_, rskl_);
    ok_->setFocus();
}

void DealDialog::OK1_Click() {
    const DealEntry entry = evaluateDealEntry(rskl_->text().toStdString());
    if (!entry.accepted) {
        // A number turned down is never kept: closing the dialog now deals the
        // previous number again, and nothing above 3600 is ever dealt.
        rskl_->setText(kInitialText);
        return;
    }
    program_.DealNo = entry.dealNo;
    accept();
}

void DealDialog::keyPressEvent(QKeyEvent* event) {
    // OK is the cancel button too: Escape presses it. Enter reaches it as the default button.
    if (event->key() == Qt::Key_Escape) {
        ok_->click();
        return;
    }
    GameDialog::keyPressEvent(event);
}

}  // namespace virsella::ui
