#include "Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QWidget>
#include <utility>

namespace virsella::ui {

namespace {

// The two kinds of widget the announcer is made of; they draw nothing.
class StatusLine : public QWidget {
public:
    using QWidget::QWidget;
};

class Note : public QWidget {
public:
    using QWidget::QWidget;
    QString text;
};

class StatusLineAccessible : public QAccessibleWidget {
public:
    explicit StatusLineAccessible(QWidget* line) : QAccessibleWidget(line, QAccessible::StatusBar) {}
};

class NoteAccessible : public QAccessibleWidget {
public:
    explicit NoteAccessible(Note* note) : QAccessibleWidget(note, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? static_cast<Note*>(widget())->text : QString();
    }
};

QAccessibleInterface* announcerInterfaces(const QString&, QObject* object) {
    if (auto* note = dynamic_cast<Note*>(object)) return new NoteAccessible(note);
    if (auto* line = dynamic_cast<StatusLine*>(object)) return new StatusLineAccessible(line);
    return nullptr;
}

}  // namespace

Announcer::Announcer(QWidget& window) : QObject(&window), report_(QAccessible::updateAccessibility) {
    static const bool installed = [] {
        QAccessible::installFactory(announcerInterfaces);
        return true;
    }();
    (void)installed;
    line_ = new StatusLine(&window);
    line_->setObjectName(QStringLiteral("Announcements"));
    line_->setGeometry(0, 0, 0, 0);
    line_->setFocusPolicy(Qt::NoFocus);
    for (QWidget*& note : notes_) {
        note = new Note(line_);
        note->setGeometry(0, 0, 0, 0);
    }
}

void Announcer::say(const QString& text) {
    if (text.isEmpty()) return;
    // A box may be up before the table has heard it lost the keyboard.
    if (QApplication::activeModalWidget() != nullptr) holding_ = true;
    if (holding_) {
        held_ << text;
        if (held_.size() > kHeld) held_.removeFirst();
        return;
    }
    tell(text);
}

void Announcer::hold() { holding_ = true; }

void Announcer::flush() {
    holding_ = false;
    const QStringList held = std::exchange(held_, {});
    for (const QString& text : held) tell(text);
}

void Announcer::tell(const QString& text) {
    auto* note = static_cast<Note*>(notes_[next_]);
    next_ = (next_ + 1) % kNotes;
    note->text = text;
    QAccessibleEvent shown(note, QAccessible::ObjectShow);
    report_(&shown);
}

}  // namespace virsella::ui
