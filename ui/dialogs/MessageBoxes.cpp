#include "MessageBoxes.h"

#include <QAbstractButton>
#include <QMessageBox>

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

}  // namespace

void MessageBoxes::information(QWidget* owner, const QString& text) {
    QMessageBox box(QMessageBox::Information, QString::fromUtf8(kBoxTitle), text, QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    nameButtons(box);
    box.exec();
}

bool MessageBoxes::question(QWidget* owner, const QString& text) {
    QMessageBox box(QMessageBox::Question, QString::fromUtf8(kBoxTitle), text, QMessageBox::Yes | QMessageBox::No,
                    owner);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    nameButtons(box);
    return box.exec() == QMessageBox::Yes;
}

}  // namespace virsella::ui
