// SPDX-License-Identifier: GPL-3.0-or-later
// virsella-cli: the game's engine from the command line. Every number goes
// through the game's own rule for a typed deal number, so it decides exactly
// the decks the game deals.

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iomanip>
#include <iostream>
#include <optional>
#include <string_view>

#include "DealGenerator.h"
#include "DealNumber.h"
#include "solver/Solver.h"

namespace {

// The whole numbers a range may hold: those the game accepts (-60 is deal 3600).
constexpr long kRangeFirst = -60;
constexpr long kRangeLast = 3600;

// The usage on `out`: standard output when asked for (--help), standard error
// after a wrong argument.
int usage(std::ostream& out = std::cerr, int status = 2) {
    out << "usage: virsella-cli deal NUMBER      print the deck order of a deal number\n"
                 "       virsella-cli solve NUMBER     decide whether a deal can be won, with a winning line\n"
                 "       virsella-cli solve FROM TO    decide every whole deal number from FROM to TO\n"
                 "       virsella-cli winnable FROM TO list the winnable whole deal numbers from FROM to TO\n"
                 "A NUMBER is read as the deal dialog reads it: blanks are ignored, a sign, a point and\n"
                 "an exponent are allowed; 525.252 and 31.13 stay, a number below 1 is squared (-60 is\n"
                 "deal 3600), above 3600 it is refused, else its whole part counts. Unlike the dialog,\n"
                 "which takes the number at the start of its text (0 when there is none), the tool\n"
                 "refuses a text that is not a number from start to end (\"12x\", \"abc\", \"nan\").\n"
                 "FROM and TO are whole numbers from -60 to 3600, FROM not above TO.\n"
                 "       virsella-cli --help           this text (also -h)\n";
    return status;
}

// A number as the deal dialog reads it, when the text is nothing else.
std::optional<double> parseNumber(std::string_view text) {
    const virsella::TextNumber number = virsella::readNumber(text);
    if (!number.whole) return std::nullopt;
    return number.value;
}

std::string numberText(double value) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, error == std::errc() ? end : buffer);
}

// The deal the game makes of a number, or nothing (said on standard error).
std::optional<double> dealArgument(const char* text) {
    const auto number = parseNumber(text);
    if (!number) {
        std::cerr << "virsella-cli: not a number: " << text << '\n';
        return std::nullopt;
    }
    const virsella::DealEntry entry = virsella::evaluateDealNumber(*number);
    if (!entry.accepted) {
        std::cerr << "virsella-cli: the game turns down " << text << ": above 3600 (a number below 1 counts squared)\n";
        return std::nullopt;
    }
    return entry.dealNo;
}

struct Range {
    long from = 0;
    long to = 0;
};

std::optional<Range> rangeArguments(const char* fromText, const char* toText) {
    const auto from = parseNumber(fromText);
    const auto to = parseNumber(toText);
    const auto whole = [](const std::optional<double>& n) {
        return n && *n == std::trunc(*n) && *n >= kRangeFirst && *n <= kRangeLast;
    };
    if (!whole(from) || !whole(to) || *to < *from) {
        std::cerr << "virsella-cli: a range is two whole numbers from " << kRangeFirst << " to " << kRangeLast
                  << ", the smaller first\n";
        return std::nullopt;
    }
    return Range{static_cast<long>(*from), static_cast<long>(*to)};
}

// What every command ends with: its output must have been written whole.
int finish() {
    std::cout.flush();
    if (std::cout && std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
    std::cerr << "virsella-cli: cannot write the output: " << std::strerror(errno) << '\n';
    return 1;
}

int dealCommand(int argc, char** argv) {
    if (argc != 3) return usage();
    const auto dealNo = dealArgument(argv[2]);
    if (!dealNo) return 2;
    virsella::DealGenerator generator;
    std::cout << generator.deckOrder(*dealNo) << '\n';
    return finish();
}

// One line per deal: the number, "won" or "lost", the positions visited, and
// for a winnable deal its winning line.
void printSolution(double dealNo, const virsella::Solution& solution) {
    std::cout << numberText(dealNo) << ' ' << (solution.winnable ? "won" : "lost") << ' ' << solution.states;
    for (const std::string& step : solution.line) std::cout << ' ' << step;
    std::cout << '\n';
}

int solveCommand(int argc, char** argv) {
    if (argc != 3 && argc != 4) return usage();
    Range range;  // 0 to 0: one pass for a single deal
    std::optional<double> single;
    if (argc == 3) {
        single = dealArgument(argv[2]);
        if (!single) return 2;
    } else if (const auto given = rangeArguments(argv[2], argv[3])) {
        range = *given;
    } else {
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    virsella::DealGenerator generator;
    long winnable = 0;
    long deals = 0;
    for (long n = range.from; n <= range.to && std::cout; ++n) {
        const double dealNo = single ? *single : virsella::evaluateDealNumber(static_cast<double>(n)).dealNo;
        const virsella::Solution solution = virsella::Solver::solveDeck(generator.deckOrder(dealNo));
        printSolution(dealNo, solution);
        winnable += solution.winnable ? 1 : 0;
        ++deals;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << "winnable " << winnable << " of " << deals << ", " << std::fixed << std::setprecision(2) << seconds
              << " s\n";
    return finish();
}

// The winnable deals of a range, one a line: the list the game ships.
int winnableCommand(int argc, char** argv) {
    if (argc != 4) return usage();
    const auto range = rangeArguments(argv[2], argv[3]);
    if (!range) return 2;
    virsella::DealGenerator generator;
    for (long n = range->from; n <= range->to && std::cout; ++n) {
        const double dealNo = virsella::evaluateDealNumber(static_cast<double>(n)).dealNo;
        if (virsella::Solver::solveDeck(generator.deckOrder(dealNo)).winnable) std::cout << numberText(dealNo) << '\n';
    }
    return finish();
}

struct Command {
    std::string_view name;
    int (*run)(int, char**);
};

constexpr Command kCommands[] = {
    {"deal", dealCommand},
    {"solve", solveCommand},
    {"winnable", winnableCommand},
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        usage(std::cout, 0);
        std::cout.flush();
        return std::cout ? 0 : 1;
    }
    for (const Command& command : kCommands)
        if (command.name == argv[1]) return command.run(argc, argv);
    return usage();
}
