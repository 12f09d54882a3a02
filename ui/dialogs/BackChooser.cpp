// SPDX-License-Identifier: GPL-3.0-or-later
#include "BackChooser.h"

#include <QBuffer>
#include <QImageReader>
#include <QPushButton>

#include "FileAccess.h"
#include "ProgramState.h"
#include "table/PictureBox.h"
#include "table/Twips.h"

namespace virsella::ui {

namespace {

const QColor kMark(0, 0, 255);

// An empty pixmap when the file is missing, cannot be read, is no regular file
// or is larger than any card back needs to be.
QPixmap loadBack(const QString& fileName) {
    const FileAccess::Read file = FileAccess::read(fileName, BackChooser::kFileLimit);
    if (!file.ok()) return {};
    QBuffer buffer;
    buffer.setData(file.bytes);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(BackChooser::kPixelMegabytes);
    return QPixmap::fromImage(reader.read());
}

void setFrameColor(QWidget* frame, const QColor& color) {
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, color);
    frame->setPalette(palette);
}

}  // namespace

QString BackChooser::fileOfChoice(int choice) {
    return choice == 1 ? QStringLiteral("Back.gif") : QStringLiteral("Back%1.jpg").arg(choice - 1);
}

BackChooser::BackChooser(ProgramState& program, ApplyBack applyBack, QWidget* owner, double scale)
    : GameDialog(owner, QStringLiteral("frmSelest"), QStringLiteral("Выбор рубашки"), 4770, 4470, scale),
      program_(program),
      applyBack_(std::move(applyBack)) {

    cancel_ = new QPushButton(QStringLiteral("&Отмена"), this);
    cancel_->setObjectName(QStringLiteral("Cancel"));
    cancel_->setGeometry(place(3240, 3840, 1440, 375));
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    ok_ = new QPushButton(QStringLiteral("&OK"), this);
    ok_->setObjectName(QStringLiteral("OK"));
    ok_->setGeometry(place(1680, 3840, 1440, 375));
    connect(ok_, &QPushButton::clicked, this, &BackChooser::OK_Click);

    for (int choice = 1; choice <= 6; ++choice) {
        const int column = (choice - 1) % 3;
        const int row = (choice - 1) / 3;
        auto* frame = new QWidget(this);
        frame->setObjectName(QStringLiteral("Pic%1").arg(choice));
        frame->setAutoFillBackground(true);
        setFrameColor(frame, palette().color(QPalette::Button));
        frame->setGeometry(place(120 + 1560 * column, 120 + 1800 * row, 1395, 1745));
        auto* back = new PictureBox(frame);
        back->setObjectName(QStringLiteral("P%1").arg(choice));
        back->setGeometry(place(120, 120, 1080, 1440));
        back->setPixmap(loadBack(fileOfChoice(choice)));
        back->setCursor(Qt::PointingHandCursor);
        connect(back, &PictureBox::clicked, this, [this, choice] { choose(choice); });
        frames_[static_cast<std::size_t>(choice - 1)] = frame;
        backs_[static_cast<std::size_t>(choice - 1)] = back;
    }
    setTabOrder(cancel_, ok_);
    cancel_->setFocus();
}

void BackChooser::choose(int choice) {
    setFrameColor(frame(choice), kMark);
    for (int other = 1; other <= 6; ++other)
        if (other != choice) setFrameColor(frame(other), palette().color(QPalette::Button));
    program_.BackChoice = static_cast<std::int16_t>(choice);
}

bool BackChooser::isMarked(int choice) const {
    return frame(choice)->palette().color(QPalette::Window) == kMark;
}

void BackChooser::OK_Click() {
    const int choice = program_.BackChoice;
    if (choice >= 1 && choice <= 6) {
        // Read anew from disk; a file that has gone or cannot be read leaves the stock as it was.
        const QPixmap pixmap = loadBack(fileOfChoice(choice));
        if (!pixmap.isNull()) applyBack_(pixmap);
    }
    accept();
}

}  // namespace virsella::ui
