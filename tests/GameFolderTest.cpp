// SPDX-License-Identifier: GPL-3.0-or-later
// The launcher's copying of the data files into the player's game folder: what
// cannot be copied is reported and skipped, and the rest still arrives.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <QTemporaryDir>

#include "GameFolder.h"

namespace fs = std::filesystem;

namespace virsella {
namespace {

void write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

std::string read(const fs::path& path) {
    std::ifstream file(path);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

class GameFolderTest : public ::testing::Test {
protected:
    GameFolderTest() {
        write(data / "Back.gif", "back");
        write(data / "Chimes.wav", "chimes");
        write(data / "help" / "won.png", "won");
        write(data / "Virsella.hi", " 1 \r\n");
    }
    QTemporaryDir temporary;
    fs::path data = fs::path(temporary.path().toStdString()) / "data";
    fs::path folder = fs::path(temporary.path().toStdString()) / "home" / "virsella";
};

TEST_F(GameFolderTest, CopiesWhatIsMissingAndLeavesThePlayersFiles) {
    write(folder / "Back.gif", "mine");
    const FolderPreparation prepared = prepareGameFolder(folder, data);
    EXPECT_FALSE(prepared.failure);
    EXPECT_TRUE(prepared.skipped.empty());
    EXPECT_EQ(read(folder / "Back.gif"), "mine");
    EXPECT_EQ(read(folder / "Chimes.wav"), "chimes");
    EXPECT_EQ(read(folder / "help" / "won.png"), "won");
    EXPECT_FALSE(fs::exists(folder / "Virsella.hi"));
}

TEST_F(GameFolderTest, WhatCannotBeCopiedIsSkippedAndTheRestArrives) {
    write(folder / "help", "a file of the player's where a folder would go");
    const FolderPreparation prepared = prepareGameFolder(folder, data);
    EXPECT_FALSE(prepared.failure) << "the game can still run there";
    ASSERT_EQ(prepared.skipped.size(), 1u);
    EXPECT_NE(prepared.skipped[0].find("help"), std::string::npos) << prepared.skipped[0];
    EXPECT_EQ(read(folder / "help"), "a file of the player's where a folder would go");
    EXPECT_EQ(read(folder / "Back.gif"), "back");
    EXPECT_EQ(read(folder / "Chimes.wav"), "chimes");
}

TEST_F(GameFolderTest, OnlyAFolderThatCannotBeMadeStopsTheStart) {
    write(folder, "a file where the game folder would go");
    EXPECT_TRUE(prepareGameFolder(folder, data).failure);

    const fs::path elsewhere = folder.parent_path() / "other";
    const FolderPreparation noData = prepareGameFolder(elsewhere, data / "gone");
    EXPECT_FALSE(noData.failure);
    EXPECT_EQ(noData.skipped.size(), 1u) << "data that cannot be read is reported";
}

}  // namespace
}  // namespace virsella
