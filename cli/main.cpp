// virsella-cli: the game's engine from the command line.

#include <charconv>
#include <cstring>
#include <iostream>
#include <optional>
#include <string_view>

#include "DealGenerator.h"

namespace {

std::optional<double> parseNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

int usage() {
    std::cerr << "usage: virsella-cli deal NUMBER    print the deck order of a deal number\n";
    return 2;
}

int dealCommand(int argc, char** argv) {
    if (argc != 3) return usage();
    const auto number = parseNumber(argv[2]);
    if (!number) {
        std::cerr << "virsella-cli: not a number: " << argv[2] << '\n';
        return 2;
    }
    virsella::DealGenerator generator;
    std::cout << generator.deckOrder(*number) << '\n';
    return 0;
}

struct Command {
    std::string_view name;
    int (*run)(int, char**);
};

constexpr Command kCommands[] = {
    {"deal", dealCommand},
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    for (const Command& command : kCommands)
        if (command.name == argv[1]) return command.run(argc, argv);
    return usage();
}
