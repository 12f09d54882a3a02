#pragma once
// What follows a step of the engine once its call has returned: the refusal of
// a move, and the end of a deal (Win, lose) with its count, journal line, sound
// and the question of a new deal. Also the statistics command (Hi_Click).

#include <string_view>

#include <QString>

#include "Game.h"
#include "Journal.h"
#include "SpelledOnPurpose.h"

namespace virsella {

class Messages;
class StatisticsFile;

inline constexpr std::string_view kLoseText = "К сожалению, пасьянс не сошёлся. Начать новую игру?";

class GameResults {
public:
    GameResults(Game& game, StatisticsFile& file, Journal& journal, Messages& messages);

    // Tells the player what a call of Main came to: a refused move, a won or a
    // lost deal. The next deal, if the player wants one, starts from here.
    void settle(Game::Outcome outcome);
    // The deal came out / did not; the engine has already ended it (InPlay 0,
    // Back hidden).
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

    // The statistics box's text for a count text; a count that is not plain
    // printable text, or too long for a box, is shown readable.
    static std::string statisticsText(std::string_view countText);

private:
    void countLostGame();
    void record(JournalEntry::Result result);
    void tell(const QString& text);

    Game& game_;
    StatisticsFile& file_;
    Journal& journal_;
    Messages& messages_;
    bool journalFailureTold_ = false;  // a journal that cannot be written is told once a run
    unsigned helps_ = 0;
    unsigned helpsDeal_ = 0;  // the deal (Game::dealSerial) the helps are of
};

}  // namespace virsella
