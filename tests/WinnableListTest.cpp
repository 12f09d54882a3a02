// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "DealGenerator.h"
#include "solver/Solver.h"

namespace virsella {
namespace {

// The list of winnable deals the game ships is exactly what the solver finds.
TEST(WinnableList, MatchesTheSolver) {
    std::ifstream file(VIRSELLA_ASSETS_DIR "/winnable.txt");
    ASSERT_TRUE(file.good());
    std::vector<int> shipped;
    for (std::string line; std::getline(file, line);) shipped.push_back(std::stoi(line));
    std::vector<int> solved;
    DealGenerator generator;
    for (int dealNo = 0; dealNo <= 3600; ++dealNo)
        if (Solver::solveDeck(generator.deckOrder(dealNo)).winnable) solved.push_back(dealNo);
    EXPECT_EQ(shipped, solved);
}

}  // namespace
}  // namespace virsella
