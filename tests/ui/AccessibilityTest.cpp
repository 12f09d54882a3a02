// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds on the table, through Qt's accessibility
// interface: every top card and the stock as a named, focusable button, nothing
// covered or still in the stock, and the focus reported as keys move the mark.

#include <QAccessible>

#include "CardNames.h"
#include "GameFixture.h"
#include "WindowFixture.h"

namespace virsella::test {
namespace {

class AccessibilityTest : public WindowFixture {
protected:
    AccessibilityTest() {
        table()->setAccessibilityReport([this](QAccessibleEvent* event) {
            if (event->type() == QAccessible::Focus) focused.push_back(event->object());
        });
    }
    QAccessibleInterface* tableInterface() const { return QAccessible::queryAccessibleInterface(table()); }
    const TableState& state() const { return window->play()->game().table(); }
    void press(Qt::Key k) { QTest::keyClick(table(), k); }

    // Walks the tree: one button per pile in slot order, then the stock.
    void expectTheTreeMatchesTheTable() {
        QAccessibleInterface* tree = tableInterface();
        const int piles = state().NextSlot - 1;
        const bool stock = table()->stock()->isVisible();
        ASSERT_EQ(tree->childCount(), piles + (stock ? 1 : 0));
        for (int k = 1; k <= piles; ++k) {
            QAccessibleInterface* child = tree->child(k - 1);
            ASSERT_NE(child, nullptr);
            EXPECT_EQ(child->role(), QAccessible::Button);
            EXPECT_EQ(child->text(QAccessible::Name).toStdString(), cardName(state().topCard(k)));
            EXPECT_EQ(child->object(), card(QString::fromStdString(state().topCard(k))));
            EXPECT_TRUE(child->state().focusable);
            EXPECT_FALSE(child->state().invisible);
            EXPECT_EQ(tree->indexOfChild(child), k - 1);
            EXPECT_EQ(child->parent()->object(), table());
            // Every card under it is not offered.
            const std::string& pile = state().PileCards[static_cast<std::size_t>(k)];
            for (std::size_t i = 0; i + 1 < pile.size(); ++i) {
                QAccessibleInterface* covered =
                    QAccessible::queryAccessibleInterface(card(QString::fromStdString(codeOfSymbol(pile[i]))));
                EXPECT_TRUE(covered->state().invisible) << codeOfSymbol(pile[i]);
                EXPECT_EQ(tree->indexOfChild(covered), -1);
            }
        }
        if (stock) {
            QAccessibleInterface* back = tree->child(piles);
            EXPECT_EQ(back->role(), QAccessible::Button);
            EXPECT_EQ(back->object(), table()->stock());
            EXPECT_EQ(back->text(QAccessible::Name).toStdString(), stockName(kCardCount + 1 - state().DeckPos));
            for (int i = state().DeckPos; i <= kCardCount; ++i) {
                const QString inStock = QString::fromStdString(codeOfSymbol(program.Deck[static_cast<std::size_t>(i - 1)]));
                EXPECT_TRUE(QAccessible::queryAccessibleInterface(card(inStock))->state().invisible);
            }
        }
    }

    std::vector<QObject*> focused;
};

TEST(CardNames, InRussianWords) {
    struct Case {
        const char* code;
        const char* name;
    };
    const Case cases[] = {{"PQ", "дама пик"},   {"B0", "десятка бубен"}, {"H6", "шестёрка червей"},
                          {"TA", "туз треф"},   {"BJ", "валет бубен"},   {"P8", "восьмёрка пик"},
                          {"HK", "король червей"}, {"X1", ""}};
    for (const Case& c : cases) EXPECT_EQ(cardName(c.code), c.name) << c.code;
    EXPECT_EQ(stockName(12), "Колода, осталось 12 карт");
    EXPECT_EQ(stockName(21), "Колода, осталось 21 карта");
    EXPECT_EQ(stockName(33), "Колода, осталось 33 карты");
    EXPECT_EQ(stockName(0), "Колода пуста: щелчок по ней подводит итог расклада");
}

TEST_F(AccessibilityTest, TheTreeOfADealInPlay) {
    QAccessibleInterface* tree = tableInterface();
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->text(QAccessible::Name), "Стол");
    EXPECT_EQ(tree->childCount(), 0) << "before the first deal a click acts on nothing";

    startDeal(13);
    expectTheTreeMatchesTheTable();
    // Into the deal with moves, so that piles cover cards.
    std::istringstream line(kWinLine13);
    std::string step;
    for (int i = 0; i < 31 && line >> step; ++i) step == "S" ? clickStock() : clickCard(QString::fromStdString(step));
    ASSERT_EQ(state().NextSlot - 1, 30) << "two piles were merged";
    expectTheTreeMatchesTheTable();

    // Pressing a button through the interface is a click.
    const int dealt = state().DeckPos;
    QAccessibleInterface* back = tree->child(tree->childCount() - 1);
    ASSERT_TRUE(back->actionInterface() != nullptr);
    back->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(state().DeckPos, dealt + 1);
    expectTheTreeMatchesTheTable();
}

TEST_F(AccessibilityTest, FocusFollowsTheMarkAndIsReported) {
    startDeal(1998);
    ASSERT_TRUE(table()->hasFocus());
    QAccessibleInterface* tree = tableInterface();
    ASSERT_NE(tree->focusChild(), nullptr);
    EXPECT_EQ(tree->focusChild()->object(), table()->stock());
    EXPECT_TRUE(tree->focusChild()->state().focused);
    EXPECT_TRUE(focused.empty()) << "a new deal is told in words, not by moving the focus";

    for (const Qt::Key k : {Qt::Key_Left, Qt::Key_Left, Qt::Key_Home}) {
        focused.clear();
        press(k);
        ui::PictureBox* marked = table()->keyboardMarked();
        ASSERT_EQ(focused.size(), 1u) << k;
        EXPECT_EQ(focused.back(), marked);
        EXPECT_EQ(tree->focusChild()->object(), marked);
        EXPECT_TRUE(tree->focusChild()->state().focused);
        const auto at = static_cast<std::size_t>(table()->offered().indexOf(marked));
        EXPECT_EQ(tree->focusChild()->text(QAccessible::Name).toStdString(), cardName(state().topCard(static_cast<int>(at) + 1)));
    }
    // A key that does not move the mark reports nothing new.
    focused.clear();
    press(Qt::Key_Left);
    EXPECT_TRUE(focused.empty());
    // Only the focused child says so.
    for (int i = 0; i < tree->childCount(); ++i)
        EXPECT_EQ(tree->child(i)->state().focused, tree->child(i)->object() == table()->keyboardMarked()) << i;
}

}  // namespace
}  // namespace virsella::test
