// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "DealGenerator.h"
#include "solver/Solver.h"

namespace virsella {
namespace {

struct CliRun {
    std::string output;
    int status = -1;
};

// Runs the program with a time limit, so a run that would never end fails.
CliRun runCli(const std::string& arguments, const std::string& output = "") {
    CliRun run;
    const std::string command = "timeout 60 " + std::string(VIRSELLA_CLI) + " " + arguments + " 2>/dev/null" + output;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    std::array<char, 256> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe) != nullptr) run.output += buffer.data();
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string firstWord(const std::string& line) { return line.substr(0, line.find(' ')); }

// Each number is read as the deal dialog reads it: the deck printed is the one
// the game deals for that entry.
TEST(Cli, DealPrintsTheDeckTheGameDeals) {
    struct Case {
        const char* number;
        double dealt;
    };
    const Case cases[] = {{"0", 0},      {"1", 1},     {"13", 13},       {"31", 31},   {"31.13", 31.13},
                          {"525.252", 525.252}, {"1998", 1998}, {"3600", 3600}, {"-7", 49},   {"1e3", 1000},
                          {"-60", 3600}, {"0.5", 0},   {"-0", 0},        {"25.9", 25}, {"-1.5", 2},
                          {"+7", 7},     {"  7", 7},   {"7 ", 7},        {"1 2", 12},  {"+31.13", 31.13}};
    for (const Case& c : cases) {
        const CliRun run = runCli(std::string("deal '") + c.number + "'");
        EXPECT_EQ(run.status, 0) << c.number;
        EXPECT_EQ(run.output, DealGenerator().deckOrder(c.dealt) + "\n") << c.number;
    }
}

TEST(Cli, SolveDecidesTheDealTheGameDealsAndARangeStartsAtFrom) {
    const CliRun single = runCli("solve -60");
    EXPECT_EQ(single.status, 0);
    EXPECT_EQ(firstWord(single.output), "3600");

    const CliRun zero = runCli("solve -0 0");
    EXPECT_EQ(zero.status, 0);
    EXPECT_EQ(firstWord(zero.output), "0") << zero.output;
    EXPECT_NE(zero.output.find("winnable 0 of 1,"), std::string::npos) << zero.output;

    const CliRun range = runCli("solve 40 42");
    EXPECT_EQ(range.status, 0);
    EXPECT_EQ(firstWord(range.output), "40") << range.output;
    EXPECT_NE(range.output.find(" of 3,"), std::string::npos) << range.output;

    // Deal 13 can be won.
    const CliRun won = runCli("winnable 13 13");
    EXPECT_EQ(won.status, 0);
    EXPECT_EQ(won.output, "13\n");
}

// Refused with exit code 2 and nothing on standard output; none runs for ever.
TEST(Cli, WhatTheGameWouldNotDealIsRefused) {
    for (const char* arguments :
         {"", "deal", "deal abc", "deal 12x", "deal 1 2", "shuffle 1", "deal nan", "deal inf", "deal -inf",
          "deal 3601", "deal -61", "deal 1e16", "solve nan", "solve 3600.5", "solve 0 inf", "winnable -inf 0",
          "solve 1e16 1e16", "winnable 1e16 1e16", "winnable 40.5 41", "solve 3 2", "solve -61 0", "solve 0 3601",
          "winnable 0 nan", "--helpme", "-h 1", "deal --help", "--HELP"}) {
        const CliRun run = runCli(arguments);
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_EQ(run.output, "") << arguments;
    }
}

// Asked for, the usage is the output, as command-line tools give it.
TEST(Cli, HelpIsTheUsageOnStandardOutput) {
    for (const char* arguments : {"--help", "-h"}) {
        const CliRun run = runCli(arguments);
        EXPECT_EQ(run.status, 0) << arguments;
        EXPECT_EQ(run.output.rfind("usage: virsella-cli deal NUMBER", 0), 0u) << run.output;
        EXPECT_NE(run.output.find("--help"), std::string::npos);
    }
}

TEST(Cli, AFailedWriteOfTheOutputFails) {
    for (const char* arguments : {"deal 1", "solve 13", "solve 0 100", "winnable 0 3600", "--help"}) {
        const CliRun run = runCli(arguments, " >/dev/full");
        EXPECT_EQ(run.status, 1) << arguments;
    }
}

}  // namespace
}  // namespace virsella
