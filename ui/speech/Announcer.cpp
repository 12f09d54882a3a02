// SPDX-License-Identifier: GPL-3.0-or-later
#include "Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QWidget>
#include <utility>

#include "platform/QtFeatures.h"

namespace virsella::ui {

#if VIRSELLA_QT_6_8

Announcer::Announcer(QWidget& window) : QObject(&window), window_(window), report_(QAccessible::updateAccessibility) {}

// From the window itself: a reader handles what its window says whatever else
// it filters, and speaks the announcement once, without a role.
void Announcer::tell(const QString& text) {
    QAccessibleAnnouncementEvent announcement(&window_, text);
    announcement.setPoliteness(QAccessible::AnnouncementPoliteness::Assertive);
    report_(&announcement);
}

QString Announcer::wordsOf(QAccessibleEvent* event) {
    return event->type() == QAccessible::Announcement ? static_cast<QAccessibleAnnouncementEvent*>(event)->message()
                                                      : QString();
}

#else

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

Announcer::Announcer(QWidget& window) : QObject(&window), window_(window), report_(QAccessible::updateAccessibility) {
    static const bool installed = [] {
        QAccessible::installFactory(announcerInterfaces);
        return true;
    }();
    (void)installed;
    auto* line = new StatusLine(&window);
    line->setObjectName(QStringLiteral("Announcements"));
    line->setGeometry(0, 0, 0, 0);
    line->setFocusPolicy(Qt::NoFocus);
    for (QWidget*& note : notes_) {
        note = new Note(line);
        note->setGeometry(0, 0, 0, 0);
    }
}

void Announcer::tell(const QString& text) {
    auto* note = static_cast<Note*>(notes_[next_]);
    next_ = (next_ + 1) % kNotes;
    note->text = text;
    QAccessibleEvent shown(note, QAccessible::ObjectShow);
    report_(&shown);
}

QString Announcer::wordsOf(QAccessibleEvent* event) {
    auto* note = dynamic_cast<Note*>(event->object());
    return event->type() == QAccessible::ObjectShow && note != nullptr ? note->text : QString();
}

#endif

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

}  // namespace virsella::ui
