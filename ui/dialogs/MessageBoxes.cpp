// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageBoxes.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>

namespace virsella::ui {

namespace {

// The buttons read in Russian even where Qt's own translation is not installed.
void nameButtons(QMessageBox& box) {
    struct Caption {
        QMessageBox::StandardButton button;
        const char* text;
    };
    static const Caption kCaptions[] = {
        {QMessageBox::Yes, "&Да"},
        {QMessageBox::No, "&Нет"},
        {QMessageBox::Ok, "OK"},
    };
    for (const Caption& caption : kCaptions)
        if (QAbstractButton* button = box.button(caption.button)) button->setText(QString::fromUtf8(caption.text));
}

// Short lines stand as written, each on a line of its own, with the blanks
// that set one under another: the box widens rather than wrapping them. Long
// prose (a file's path and what went wrong) wraps as Qt wraps it.
void keepShortLines(QMessageBox& box, const QString& text) {
    constexpr int kShortLine = 80;
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("[\\r\\n]")));
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (label == nullptr) return;
    int widest = 0;
    for (const QString& line : lines) {
        if (line.size() > kShortLine) return;
        widest = std::max(widest, QFontMetrics(label->font()).horizontalAdvance(line));
    }
    const QScreen* screen = box.screen();
    const int room = screen != nullptr ? screen->availableGeometry().width() - 60 : widest;
    label->setMinimumWidth(std::min(widest + 2, room));
}

// A title bar with a close button and nothing else: a box the game waits for
// can be neither minimised away nor maximised (window managers that read the
// hints drop those buttons and commands).
void titleBarOnly(QMessageBox& box) {
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

}  // namespace

void MessageBoxes::information(QWidget* owner, const QString& text) {
    QMessageBox box(QMessageBox::Information, QString::fromUtf8(kBoxTitle), text, QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    titleBarOnly(box);
    nameButtons(box);
    keepShortLines(box, text);
    box.exec();
}

bool MessageBoxes::question(QWidget* owner, const QString& text, Default answer) {
    QMessageBox box(QMessageBox::Question, QString::fromUtf8(kBoxTitle), text, QMessageBox::Yes | QMessageBox::No,
                    owner);
    box.setTextFormat(Qt::PlainText);
    titleBarOnly(box);
    box.setDefaultButton(answer == Default::Yes ? QMessageBox::Yes : QMessageBox::No);
    nameButtons(box);
    keepShortLines(box, text);
    return box.exec() == QMessageBox::Yes;
}

}  // namespace virsella::ui
