// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real main window, shown offscreen, run from a temporary game folder.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sstream>

#include "Cards.h"
#include "FakeClock.h"
#include "ModalAnswerer.h"
#include "ProgramState.h"
#include "QtPrinters.h"
#include "play/Play.h"
#include "table/CardTable.h"
#include "table/PictureBox.h"
#include "table/Twips.h"
#include "window/MainWindow.h"

namespace virsella::test {

class WindowFixture : public ::testing::Test {
protected:
    WindowFixture() {
        previousFolder_ = QDir::currentPath();
        QDir::setCurrent(folder.path());
        window = std::make_unique<ui::MainWindow>(program, clock);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    ~WindowFixture() override {
        window.reset();
        QDir::setCurrent(previousFolder_);
    }

    // Copies data files of the game into the game folder.
    void copyData(const QStringList& names) {
        for (const QString& name : names)
            ASSERT_TRUE(QFile::copy(QStringLiteral(VIRSELLA_DATA_DIR "/") + name, folder.filePath(name))) << name.toStdString();
    }

    ui::CardTable* table() const { return window->table(); }
    ui::PictureBox* card(const QString& code) const { return table()->card(code); }

    // A click where a player would click: on whatever picture is drawn at that
    // point of the table.
    void clickTableAt(QPoint point) {
        QWidget* target = table()->childAt(point);
        if (target == nullptr) target = table();
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(table(), point));
    }
    void clickSlot(int slot) { clickTableAt(ui::pxPoint(slotLeft(slot), slotTop(slot)) + QPoint(30, 40)); }
    void clickStock() { clickTableAt(ui::pxPoint(kStockLeft, kStockTop) + QPoint(30, 40)); }
    // Clicks the card picture at its own place (it must be uppermost there).
    void clickCard(const QString& code) { clickTableAt(card(code)->pos() + QPoint(30, 40)); }
    // A key pressed in the main window, which is active again once a box has closed.
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window.get(), k, modifiers);
    }

    // "S" clicks the stock, a card code clicks that card.
    void play(const std::string& line) {
        std::istringstream words(line);
        for (std::string word; words >> word;)
            word == "S" ? clickStock() : clickCard(QString::fromStdString(word));
    }
    // Waits until every expected modal window has been answered.
    void settle() { EXPECT_TRUE(QTest::qWaitFor([this] { return answerer.done(); }, 5000)); }

    void startDeal(double dealNo) {
        program.DealNo = dealNo;
        window->play()->startDeal();
    }

    QTemporaryDir folder;
    ProgramState program;
    FakeClock clock;
    ModalAnswerer answerer;
    std::unique_ptr<ui::MainWindow> window;

private:
    QString previousFolder_;
};

}  // namespace virsella::test
