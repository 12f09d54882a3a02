// SPDX-License-Identifier: GPL-3.0-or-later
// The whole analysis of a deal's history, timed over many deals and recorded
// random histories (played to the end, and cut off in the middle):
//   bench-analysis [DEALS]        (run on one core by bench/after-the-deal.sh)
// Prints the median, the 99th percentile and the slowest time; the goal is at
// most 50 ms for any deal.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "Clock.h"
#include "DealGenerator.h"
#include "Game.h"
#include "ProgramState.h"
#include "Shell.h"
#include "solver/DealAnalysis.h"
#include "solver/Solver.h"

int main(int argc, char** argv) {
    const int deals = argc > 1 ? std::atoi(argv[1]) : 3601;
    std::mt19937 random(2026);
    std::vector<double> times;
    double slowest = 0;
    int slowestDeal = 0;
    for (int d = 0; d < deals; ++d) {
        const int dealNumber = deals >= 3601 ? d : static_cast<int>(random() % 3601);
        // A winnable deal, where the analysis has the most to do, gets many histories.
        const bool winnable =
            virsella::Solver::solveDeck(virsella::DealGenerator().deckOrder(dealNumber)).winnable;
        for (int history = 0; history < (winnable ? 40 : 2); ++history) {
            const bool toTheEnd = history % 2 == 0;
            virsella::ProgramState program;
            virsella::Shell shell;
            virsella::SystemClock clock;  // unused: every deal number is given
            virsella::Game game(program, shell, clock);
            program.DealNo = dealNumber;
            game.startDeal();
            const int length = toTheEnd ? 1000 : static_cast<int>(random() % 40);
            for (int step = 0; step < length && program.InPlay == 1; ++step) {
                const auto choices = virsella::DealAnalyser::possibleSteps(game.table());
                const std::string& chosen = choices[random() % choices.size()];
                game.takeStep(chosen);
            }
            const auto start = std::chrono::steady_clock::now();
            const virsella::DealAnalysis analysis = virsella::DealAnalyser::analyse(
                program.Deck, game.tablesBefore(), game.steps(), game.table(), program.InPlay != 1);
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            times.push_back(ms);
            if (ms > slowest) slowest = ms, slowestDeal = dealNumber;
            (void)analysis;
        }
    }
    std::sort(times.begin(), times.end());
    std::printf("analyses: %zu (every deal number: a random history played to the end and one cut short; "
                "40 of each kind for a winnable deal)\n",
                times.size());
    std::printf("median %.2f ms, 99th percentile %.2f ms, slowest %.2f ms (deal %d); goal at most 50 ms\n",
                times[times.size() / 2], times[times.size() * 99 / 100], slowest, slowestDeal);
    return slowest <= 50 ? 0 : 1;
}
