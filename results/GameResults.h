// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What follows a step of the engine once its call has returned: the refusal of
// a move, and the end of a deal (Win, lose) with its count, journal line, sound
// and the question of a new deal. Also the statistics command (Hi_Click).

#include <functional>
#include <optional>
#include <string_view>

#include <QString>

#include "Game.h"
#include "Journal.h"
#include "SpelledOnPurpose.h"

namespace virsella {

class DealKeeper;
class Messages;
class StatisticsFile;
struct KeptDeal;

inline constexpr std::string_view kLoseText = "К сожалению, пасьянс не сошёлся. Начать новую игру?";

class GameResults {
public:
    GameResults(Game& game, StatisticsFile& file, Journal& journal, DealKeeper& keeper, Messages& messages);

    // Tells the player what a call of Main came to: a refused move, a won or a
    // lost deal. The next deal, if the player wants one, starts from here.
    void settle(Game::Outcome outcome);
    // The deal came out / did not; the engine has already ended it (InPlay 0,
    // Back hidden). Its end is kept with the deal, then counted and journaled,
    // and only then is the kept deal forgotten: a kill at any moment leaves
    // either the kept deal or the whole end.
    void Win();
    void lose();
    void Hi_Click();
    // The deal in play is left for another deal or for the end of the game: it
    // goes into the journal as abandoned. Nothing when no deal is in play, or
    // when the player has not yet clicked the stock or moved.
    void abandon();
    // The player took help in the deal in play (JournalEntry::Help bits); its
    // journal line says so. Forgotten when the next deal starts.
    void noteHelp(unsigned help);
    unsigned helps() const;
    // A deal put back as it was after a crash brings its help with it.
    void restoreHelps(unsigned helps);
    // ... and the seconds it had been played: its clock goes on from there.
    void restoreSeconds(int seconds);
    // ... and its id: its journal line is known by it.
    void restoreId(const std::string& id);
    // The deal that ended goes on from one of its steps (the analysis's
    // return): a deal of its own from now on, with an id of its own.
    void continueEnded();
    // The deal in play's own id, as its kept deal and journal line name it.
    std::string dealId() const;
    // The seconds the deal in play has been played, from its first step; once
    // it has ended, the seconds its journal line holds.
    int secondsPlayed() const;
    // Where the time comes from, in milliseconds of a clock that only goes on
    // (a test may set its own).
    using Milliseconds = std::function<qint64()>;
    void setClock(Milliseconds now) { now_ = std::move(now); }

    // The deal in play as it is kept after every step.
    KeptDeal dealInPlay() const;
    // Keeps the deal in play after a step, or forgets it while nothing is played.
    void keepInPlay();
    // What a window that no longer runs left unfinished, to be offered back:
    // a deal in play that can be put back, or nothing. One whose end a kill
    // cut short is finished here (finishEnded); one that cannot be put back
    // is removed.
    std::optional<KeptDeal> takeInterrupted();
    // A kept deal whose end a kill cut short: the loss is counted unless it
    // was already (its staged count gone, or in files of earlier versions, the
    // count no longer what it was just before), the line is journaled unless
    // it is there, and the kept deal is forgotten. A count that cannot be
    // raised now leaves the kept deal for the next start (false).
    bool finishEnded(const KeptDeal& deal);
    // A kept deal the player does not take up again: journaled as abandoned
    // (unless nothing was played), then forgotten.
    void abandonKept(const KeptDeal& deal);

    // The statistics box's text for a count text; a count that is not plain
    // printable text, or too long for a box, is shown readable.
    static std::string statisticsText(std::string_view countText);

private:
    // Keeps the deal with its end, counts a loss, journals it, forgets it.
    void endDeal(JournalEntry::Result result);
    // Counts the loss and journals it in one go; false when the count could not be raised.
    bool countLostGame(KeptDeal& ended, const JournalEntry& entry);
    // Its journal line is there already.
    bool journaled(const KeptDeal& deal) const;
    void record(const JournalEntry& entry);
    // The journal line of a kept deal that has ended; `deck` tells whether it could be won.
    static JournalEntry entryOf(const KeptDeal& deal, const std::string& deck);
    void tell(const QString& text);

    Game& game_;
    StatisticsFile& file_;
    Journal& journal_;
    DealKeeper& keeper_;
    Messages& messages_;
    bool journalFailureTold_ = false;  // a journal that cannot be written is told once a run
    unsigned helps_ = 0;
    unsigned helpsDeal_ = 0;  // the deal (Game::dealSerial) the helps are of
    Milliseconds now_;
    unsigned timedDeal_ = 0;  // the deal (Game::dealSerial) the clock runs for, from its first step
    qint64 firstStepAt_ = 0;
    int secondsBefore_ = 0;   // played before it was put back after a crash
    mutable unsigned idDeal_ = 0;  // the deal (Game::dealSerial) the id is of
    mutable std::string id_;
    unsigned stoppedDeal_ = 0;  // the deal (Game::dealSerial) whose clock stopped at its end
    int stoppedAt_ = 0;
};

}  // namespace virsella
