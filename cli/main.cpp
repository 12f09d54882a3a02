// virsella-cli: the game's engine from the command line.

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string_view>

#include "DealGenerator.h"
#include "Solver.h"

namespace {

std::optional<double> parseNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

int usage() {
    std::cerr << "usage: virsella-cli deal NUMBER      print the deck order of a deal number\n"
                 "       virsella-cli solve NUMBER     decide whether a deal can be won, with a winning line\n"
                 "       virsella-cli solve FROM TO    decide every whole deal number from FROM to TO\n"
                 "       virsella-cli winnable FROM TO list the winnable whole deal numbers from FROM to TO\n";
    return 2;
}

std::optional<double> numberArgument(const char* text) {
    const auto number = parseNumber(text);
    if (!number) std::cerr << "virsella-cli: not a number: " << text << '\n';
    return number;
}

int dealCommand(int argc, char** argv) {
    if (argc != 3) return usage();
    const auto number = numberArgument(argv[2]);
    if (!number) return 2;
    virsella::DealGenerator generator;
    std::cout << generator.deckOrder(*number) << '\n';
    return 0;
}

// One line per deal: the number, "won" or "lost", the positions visited, and
// for a winnable deal its winning line.
std::string numberText(double value) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, error == std::errc() ? end : buffer);
}

void printSolution(double dealNo, const virsella::Solution& solution) {
    std::cout << numberText(dealNo) << ' ' << (solution.winnable ? "won" : "lost") << ' ' << solution.states;
    for (const std::string& step : solution.line) std::cout << ' ' << step;
    std::cout << '\n';
}

int solveCommand(int argc, char** argv) {
    if (argc != 3 && argc != 4) return usage();
    const auto from = numberArgument(argv[2]);
    const auto to = argc == 4 ? numberArgument(argv[3]) : from;
    if (!from || !to) return 2;
    if (argc == 4 && (*from != std::trunc(*from) || *to != std::trunc(*to) || *to < *from)) {
        std::cerr << "virsella-cli: a range is two whole numbers, the smaller first\n";
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    virsella::DealGenerator generator;
    long long winnable = 0;
    long long deals = 0;
    for (double dealNo = *from; dealNo <= *to; dealNo += 1) {
        const virsella::Solution solution = virsella::Solver::solveDeck(generator.deckOrder(dealNo));
        printSolution(dealNo, solution);
        winnable += solution.winnable ? 1 : 0;
        ++deals;
        if (argc == 3) break;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("winnable %lld of %lld, %.2f s\n", winnable, deals, seconds);
    return 0;
}

// The winnable whole deal numbers from FROM to TO, one a line: the list the game ships.
int winnableCommand(int argc, char** argv) {
    if (argc != 4) return usage();
    const auto from = numberArgument(argv[2]);
    const auto to = numberArgument(argv[3]);
    if (!from || !to) return 2;
    virsella::DealGenerator generator;
    for (double dealNo = std::trunc(*from); dealNo <= *to; dealNo += 1)
        if (virsella::Solver::solveDeck(generator.deckOrder(dealNo)).winnable) std::cout << numberText(dealNo) << '\n';
    return 0;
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
    for (const Command& command : kCommands)
        if (command.name == argv[1]) return command.run(argc, argv);
    return usage();
}
