// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Answers the modal windows a test expects, as a player would: each step gets
// the modal window when it shows and presses its buttons. A modal window that
// no step expects is recorded and closed, so a test never hangs on it.

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <deque>
#include <functional>
#include <vector>

namespace virsella::test {

struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QStringList buttonTexts;  // Yes, No, OK: those the box has
};

class ModalAnswerer : public QObject {
public:
    using Step = std::function<void(QWidget*)>;

    ModalAnswerer() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
        timer_.start();
    }

    ModalAnswerer& then(Step step) {
        steps_.push_back(std::move(step));
        return *this;
    }
    // A message box answered with one of its standard buttons.
    ModalAnswerer& press(QMessageBox::StandardButton button) {
        return then([this, button](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (box == nullptr) {
                unexpected_.push_back(modal->objectName());
                closeAnything(modal);
                return;
            }
            if (QAbstractButton* wanted = box->button(button)) {
                wanted->click();
            } else {
                unexpected_.push_back(QStringLiteral("no such button in: ") + box->text());
                closeAnything(box);
            }
        });
    }
    // The deal dialog: type a text and press its OK.
    ModalAnswerer& typeDeal(const QString& text) {
        return then([text](QWidget* modal) {
            auto* entry = modal->findChild<QLineEdit*>(QStringLiteral("RSKL"));
            entry->setText(text);
            modal->findChild<QPushButton*>(QStringLiteral("OK1"))->click();
        });
    }
    // Closes a dialog by its title bar's close button.
    ModalAnswerer& closeWindow() {
        return then([](QWidget* modal) { modal->close(); });
    }

    bool done() const { return steps_.empty(); }
    void resetSteps() { steps_.clear(); }
    const std::vector<SeenBox>& boxes() const { return boxes_; }
    const std::vector<QString>& unexpected() const { return unexpected_; }
    void clear() {
        boxes_.clear();
        unexpected_.clear();
    }

private:
    void poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) return;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (box != lastRecorded_) {
                QStringList texts;
                for (const QMessageBox::StandardButton button : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Ok})
                    if (QAbstractButton* shown = box->button(button)) texts << shown->text();
                boxes_.push_back({box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                                  box->standardButton(box->defaultButton()), texts});
                lastRecorded_ = box;
            }
        }
        if (steps_.empty()) {
            // A window a step has just handled may stay open a while on purpose.
            if (modal == lastHandled_ && sinceHandled_.elapsed() < 3000) return;
            unexpected_.push_back(modal->objectName());
            closeAnything(modal);
            return;
        }
        Step step = std::move(steps_.front());
        steps_.pop_front();
        lastHandled_ = modal;
        sinceHandled_.start();
        step(modal);
    }
    static void closeAnything(QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            QAbstractButton* no = box->button(QMessageBox::No);
            (no != nullptr ? no : box->buttons().front())->click();
        } else {
            modal->close();
        }
    }

    QTimer timer_;
    std::deque<Step> steps_;
    std::vector<SeenBox> boxes_;
    std::vector<QString> unexpected_;
    QPointer<QMessageBox> lastRecorded_;  // null once that box is gone, so a new box at its address counts
    QPointer<QWidget> lastHandled_;
    QElapsedTimer sinceHandled_;
};

}  // namespace virsella::test
