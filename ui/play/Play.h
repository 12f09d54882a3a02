// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The deal in play and all around it, between the window and the engine: the
// game, its results and journal, the solver's background task and the demo.
// Every command of the window begins here (begin()), and every step reaches
// the engine here; the engine's call returns before anything is told, recorded
// or asked. The window hears what changed through signals.

#include <QObject>
#include <QPointer>
#include <cstdint>
#include <memory>
#include <string>

#include "Game.h"
#include "GameResults.h"
#include "Happening.h"
#include "Journal.h"
#include "KeptDeal.h"
#include "Messages.h"
#include "StatisticsFile.h"
#include "StatisticsReset.h"
#include "solver/DealAnalysis.h"

namespace virsella {
class Clock;
struct Solution;
struct ProgramState;
}  // namespace virsella

namespace virsella::ui {

class BackgroundTask;
class CardTable;
class DemoPlayer;
class SoundBoard;
class TableShell;

class Play : public QObject, private Messages {
    Q_OBJECT
public:
    // The deal is played on `table`; what the player is told or asked goes to
    // `boxes`, always over a table at rest. `owner` owns it.
    Play(ProgramState& program, Clock& clock, CardTable& table, Messages& boxes, QObject& owner);
    ~Play() override;

    const Game& game() const { return game_; }
    SoundBoard* sounds() const { return sounds_; }
    DemoPlayer* demoPlayer() const { return demo_; }
    BackgroundTask* task() const { return task_; }

    bool inPlay() const;
    bool canUndo() const { return game_.canUndo(); }
    bool canRedo() const { return game_.canRedo(); }
    // A deal has been laid out in this run: it can be analysed, also once ended.
    bool hasDealt() const;
    // The seconds the deal has been played, as its journal line will say.
    int secondsPlayed() const { return results_.secondsPlayed(); }

    // Where every command begins: the demo stops, and whatever was being
    // worked out or shown for the position in front of the player is dropped.
    void begin();

    // A click on the table: mode 1 the stock, mode 2 a card with its code.
    void click(Game::Mode GO, const std::string& code);
    // A new deal with the number from the clock / with DealNo as it stands; a
    // deal in play is left, and journaled as abandoned.
    void NewG();
    void startDeal();
    void undo();
    // Takes again the last step taken back; no help, and said like the step.
    void redo();
    // The solver, off the window's thread: the next step marked, or the winning
    // line played step by step. Its answer is dropped when the position has
    // changed or another box or menu is open by then.
    void hint();
    void demo();
    // Where the deal was lost, if it could be won; told through analysed().
    void analyse();
    // Back to just before step `step` of the deal, which goes on from there.
    void returnToStep(std::size_t step);
    void Hi_Click();
    void setSoundOn(bool on);
    // A refused move is told without a box: a cue on the card, the
    // platform's short sound when sound is on, and the words for a screen reader.
    void setQuietRefusal(bool on) { quietRefusal_ = on; }
    Journal::Reading readJournal() const { return journal_.read(); }
    // The journal and the count start afresh; the old ones are kept under dated names.
    StatisticsReset::Result resetStatistics();
    // The window closes: a deal in play is journaled as abandoned.
    void leave();

    // A deal in play that nobody finished (the game was killed, crashed, lost
    // its power) and that can be put back, or nothing. The deal in play is
    // kept on disk after every step. One whose end a kill cut short is
    // finished here, counted and journaled; one that cannot be put back (a
    // number the game never deals, steps that are no deal's) is removed.
    std::optional<KeptDeal> interruptedDeal();
    // Puts it back exactly as it was; false, and nothing dealt, when it cannot.
    bool resume(const KeptDeal& deal);
    // The player does not take it up again: journaled as abandoned, forgotten.
    void declineInterrupted(const KeptDeal& deal);

signals:
    // The table, the deal, or what can be undone has changed.
    void changed();
    void titleChanged(const QString& title);
    void analysed(const DealAnalysis& analysis, DealStand stand);
    // What happened, for a screen reader to say: one for each step and each
    // start and end of a deal, a demo or an analysis.
    void happened(const Happening& happening);

private:
    // A step of the engine, from a click or the demo: its outcome told, the
    // deal ended and perhaps the next one started, once Main has returned.
    void step(Game::Mode GO, const std::string& code);
    void refuseQuietly(const std::string& code);
    // Tells the window what changed and follows the outcome; `change` is what
    // a screen reader hears when the step simply changed the table.
    void run(Game::Outcome outcome, const Happening& change);
    // What a step ("S" or a card's code) just did, for a screen reader.
    Happening afterStep(const std::string& step) const;
    void askSolver(bool forDemo);
    void solved(const Solution& solution, bool forDemo);
    // Nothing else is open that an answer could land inside.
    static bool nothingElseOpen();
    // The window shows the position: the title, the table's targets, the commands.
    void showPosition();
    void updateTargets();
    // The deal in play on disk after a step.
    void keepDeal();

    // Messages
    void information(const std::string& text) override;
    bool question(const std::string& text) override;

    ProgramState& program_;
    CardTable& table_;
    Messages& boxes_;
    SoundBoard* sounds_ = nullptr;
    std::unique_ptr<TableShell> shell_;
    Game game_;
    StatisticsFile statistics_;
    Journal journal_;
    DealKeeper keeper_;
    GameResults results_;
    BackgroundTask* task_ = nullptr;
    DemoPlayer* demo_ = nullptr;
    bool soundsOpened_ = false;
    unsigned markedDeal_ = 0;  // the deal the table's targets were last set for
    bool quietRefusal_ = false;
};

}  // namespace virsella::ui
