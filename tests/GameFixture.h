// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A whole game without a window: engine, results and a statistics file in a
// temporary folder, all talking to a recording shell.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <sstream>
#include <string>
#include <vector>

#include "FakeClock.h"
#include "Game.h"
#include "GameResults.h"
#include "Journal.h"
#include "KeptDeal.h"
#include "ProgramState.h"
#include "QtPrinters.h"
#include "RecordingShell.h"
#include "StatisticsFile.h"

namespace virsella::test {

// Winning lines of the fixed decks after the three opening cards: "S" clicks the
// stock, anything else clicks that card; a final stock click judges the deal.
inline const char* const kWinLine13 =
    "S S S S S S S S S S S S S S S S S S S S S S S S S S S S H8 S H8 S T0 S T0 S T0 S T8 H7 TJ BK BK H7 "
    "H7 HA TK PK HA HA HA T8 B7 B7 B9 PQ BQ P6 HQ P6 HQ B6 T8 T8 H9 H9 B8";
inline const char* const kWinLine3113 =
    "S S S S S S S S S S S S S S S S S S S S S S S S S S S S B6 S B0 S BK S T0 S BQ S TJ TQ TQ T9 P9 TK "
    "B7 PJ BA BA PK B9 HK B9 TA PA B8 B8 HK T7 H0 H0 P8 H0 B8 H0 P8 HQ T8";
inline const char* const kWinLine525252 =
    "S S S S S S S S S S S S S S S S S S S S S S S S S S S S BJ S BQ S H7 S H8 S BQ S H8 B8 P8 HJ T9 HQ "
    "T9 HQ TK P0 TK TA PK TA B7 TJ PA H0 PJ PJ H0 PA H0 B6 PQ PQ B0 P9 BK";

// One run of the game with its files in a folder (the state folder apart):
// the engine, the results and a recording shell that answers the boxes.
struct GameOnDisk {
    GameOnDisk(const QString& folder, const QString& stateFolder)
        : file(QDir(folder).filePath(QStringLiteral("Virsella.hi"))),
          journal(QDir(folder).filePath(QStringLiteral("Virsella.log"))),
          keeper(QDir(stateFolder).filePath(QStringLiteral("deal-in-play"))),
          game(program, shell, clock),
          results(game, file, journal, keeper, shell) {}

    StatisticsFile file;
    Journal journal;
    DealKeeper keeper;
    ProgramState program;
    RecordingShell shell;
    FakeClock clock;
    Game game;
    GameResults results;
};

// The temporary folders a fixture plays in, made before the game that uses them.
struct TemporaryFolders {
    QTemporaryDir dir;
    QTemporaryDir stateDir;  // the user's state folder, apart from the game folder
};

class GameFixture : public ::testing::Test, protected TemporaryFolders, protected GameOnDisk {
protected:
    GameFixture() : GameOnDisk(dir.path(), stateDir.path()) {}

    // As the window does: the engine's call, then what follows it.
    void startDeal(double dealNo) {
        program.DealNo = dealNo;
        results.settle(game.startDeal());
    }
    void stock() { results.settle(game.Main(Game::Mode::Stock, "")); }
    void click(const std::string& code) { results.settle(game.Main(Game::Mode::Card, code)); }
    void play(const std::string& line) {
        std::istringstream words(line);
        for (std::string word; words >> word;) word == "S" ? stock() : click(word);
    }
    const TableState& table() const { return game.table(); }
    std::vector<std::string> piles() const {
        std::vector<std::string> result;
        for (int k = 1; k < table().NextSlot; ++k) result.push_back(table().PileCards[k]);
        return result;
    }
};

}  // namespace virsella::test
