#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include "DealGenerator.h"

namespace virsella {
namespace {

struct CliRun {
    std::string output;
    int status = -1;
};

CliRun runCli(const std::string& arguments) {
    CliRun run;
    const std::string command = std::string(VIRSELLA_CLI) + " " + arguments + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    std::array<char, 256> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe) != nullptr) run.output += buffer.data();
    run.status = pclose(pipe);
    return run;
}

TEST(Cli, DealPrintsTheEnginesDeck) {
    for (const char* number : {"0", "1", "13", "31", "31.13", "525.252", "1998", "3600", "-7", "1e3"}) {
        const CliRun run = runCli(std::string("deal ") + number);
        EXPECT_EQ(run.status, 0) << number;
        EXPECT_EQ(run.output, DealGenerator().deckOrder(std::stod(number)) + "\n") << number;
    }
}

TEST(Cli, BadArgumentsFail) {
    for (const char* arguments : {"", "deal", "deal abc", "deal 12x", "deal 1 2", "shuffle 1"}) {
        const CliRun run = runCli(arguments);
        EXPECT_NE(run.status, 0) << arguments;
        EXPECT_EQ(run.output, "") << arguments;
    }
}

}  // namespace
}  // namespace virsella
