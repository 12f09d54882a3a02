#pragma once
// The end of a deal (Win, lose) and the statistics command (Hi_Click).

#include <string_view>

#include <QString>

#include "GameEnd.h"
#include "Journal.h"

namespace virsella {

class Game;
class StatisticsFile;

inline constexpr std::string_view kWinText =
    "Поздравляем, пасьянс сошёлся! Это действительно большая редкость!\n\r"
    "                                            Начать новую игру?";
inline constexpr std::string_view kLoseText = "К сожалению, пасьянс не сошёлся. Начать новую игру?";

class GameResults : public GameEnd {
public:
    GameResults(Game& game, StatisticsFile& file, Journal& journal);

    void Win() override;
    void lose() override;
    void Hi_Click();
    // The deal in play is left for another deal or for the end of the game: it
    // goes into the journal as abandoned. Nothing when no deal is in play.
    void abandon();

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
    bool journalFailureTold_ = false;  // a journal that cannot be written is told once a run
};

}  // namespace virsella
