// SPDX-License-Identifier: GPL-3.0-or-later
#include "AboutBox.h"

#include <QLabel>
#include <algorithm>
#include <QPushButton>
#include <QTimer>

#include "ProgramState.h"
#include "SpelledOnPurpose.h"
#include "Utf8.h"
#include "table/Artwork.h"
#include "table/Twips.h"

namespace virsella::ui {

AboutBox::AboutBox(ProgramState& program, QWidget* owner, double scale)
    : GameDialog(owner, QStringLiteral("frmAbout"), fromUtf8(kAboutCaption), 4635, 3045, scale), program_(program) {
    setWindowIcon(Artwork::aboutIcon());

    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("Picture0"));
    picture_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    const QString text = QStringLiteral("Пасьянс \"Вирселлы\"\r\nVersion 2.5");
    // The label stands inside the box (its own width would run past the box's
    // edge), and where a wider font needs more room for its longest line than
    // that, the box and everything in it grow: no line is cut.
    constexpr int kLabelLeft = 2280;
    constexpr int kLabelWidth = 4635 - kLabelLeft;
    int longest = 0;
    for (const QString& line : text.split(QStringLiteral("\r\n"))) longest = std::max(longest, fontMetrics().horizontalAdvance(line));
    const double factor = double(longest + 2) / pxSize(kLabelWidth, 0, scale).width();
    if (factor > 1.0) grow(factor);
    // The places below are given at the grown scale.
    picture_->setGeometry(place(240, 360, 540, 540));

    auto* label = new QLabel(text, this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setGeometry(place(kLabelLeft, 360, kLabelWidth, 1695));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);

    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("OK"));
    ok->setGeometry(place(3480, 2520, 1095, 375));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    ok->setFocus();

    program_.AboutFrame = 0;
    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setInterval(kTickMilliseconds);
    connect(timer_, &QTimer::timeout, this, &AboutBox::Timer1_Timer);
    timer_->start();
}

void AboutBox::Timer1_Timer() {
    shownCell_ = program_.AboutFrame;
    // The cell grows with the box, and is drawn from a master as fine as the screen.
    const QSize size = pxSize(60 * kTwipsPerPixel, 45 * kTwipsPerPixel, scale());
    const qreal ratio = devicePixelRatioF();
    QPixmap cell = Artwork::beaconCell(shownCell_, (QSizeF(size) * ratio).toSize());
    cell.setDevicePixelRatio(ratio);
    picture_->setPixmap(cell);
    picture_->resize(size);  // the box sizes itself to its picture
    ++program_.AboutFrame;
    if (program_.AboutFrame == 16) program_.AboutFrame = 1;
}

}  // namespace virsella::ui
