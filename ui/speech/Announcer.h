// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Words for a screen reader, spoken at once and once, whatever has the focus.
// From Qt 6.8 they travel as Qt's own announcement event, sent from the
// window itself, which Orca speaks as it comes. Qt 6.4 has no such event, and
// its name-change events reach a screen reader without the name; what Orca
// does speak there is a notification that is shown. So on Qt 6.4 each message
// is a notification inside a status line (where Orca leaves out the role's
// name), both of no size, shown anew for every message. This is the one place
// that knows which way the words go.

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

class QAccessibleEvent;
class QWidget;

namespace virsella::ui {

class Announcer : public QObject {
    Q_OBJECT
public:
    // The words go out from `window`; on Qt 6.4 the status line and its
    // notifications become its children.
    explicit Announcer(QWidget& window);

    // Says the words now, or keeps them while the table has lost the keyboard
    // (to a box, a menu, another window) until it is back and its mark told:
    // a reader would cut them short when the focus comes back. Of words kept
    // long (a demo played on while the player was away) the latest few are said.
    void say(const QString& text);
    void hold();
    void flush();
    bool holding() const { return holding_; }
    static constexpr qsizetype kHeld = 3;

    // Where the accessibility events go: Qt's bridge in the game; a test may
    // look at them instead.
    using Report = std::function<void(QAccessibleEvent*)>;
    void setReport(Report report) { report_ = std::move(report); }
    // The words an event of the announcer carries, or nothing for any other event.
    static QString wordsOf(QAccessibleEvent* event);

private:
    // A few notifications in turn, so a reader that asks for a message's words
    // a moment late still finds that message's, not the next one's (Qt 6.4).
    static constexpr std::size_t kNotes = 4;

    void tell(const QString& text);

    QWidget& window_;
    bool holding_ = true;  // until the table first has the keyboard
    QStringList held_;
    std::array<QWidget*, kNotes> notes_{};
    std::size_t next_ = 0;
    Report report_;
};

}  // namespace virsella::ui
