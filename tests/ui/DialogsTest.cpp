// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLabel>
#include <QTimer>

#include "WindowFixture.h"
#include "dialogs/AboutBox.h"
#include "dialogs/BackChooser.h"
#include "window/MenuTable.h"

namespace virsella::test {
namespace {

class DialogsTest : public WindowFixture {
protected:
    void openChooser(std::function<void(ui::BackChooser*)> steps) {
        answerer.then([steps](QWidget* modal) { steps(qobject_cast<ui::BackChooser*>(modal)); });
        window->action(ui::Command::ChDesk)->trigger();
        settle();
    }
    static void clickBack(ui::BackChooser* chooser, int choice) {
        QTest::mouseClick(chooser->back(choice), Qt::LeftButton, {}, QPoint(20, 20));
    }
    QImage stockImage() const { return table()->stock()->pixmap().toImage(); }
    const QStringList kBackFiles = {"Back.gif", "Back1.jpg", "Back2.jpg", "Back3.jpg", "Back4.jpg", "Back5.jpg"};
};

TEST_F(DialogsTest, ChooserMarksOneBackAndOkAppliesIt) {
    copyData(kBackFiles);
    startDeal(1998);
    const QImage builtIn = stockImage();
    openChooser([](ui::BackChooser* chooser) {
        ASSERT_NE(chooser, nullptr);
        EXPECT_EQ(chooser->windowTitle(), "Выбор рубашки");
        EXPECT_EQ(chooser->size(), QSize(318, 298));
        EXPECT_EQ(chooser->focusWidget(), chooser->cancelButton());
        for (int choice = 1; choice <= 6; ++choice) {
            EXPECT_FALSE(chooser->isMarked(choice));
            EXPECT_EQ(chooser->back(choice)->pixmap().size(), QSize(72, 96)) << choice;
        }
        clickBack(chooser, 3);
        clickBack(chooser, 5);
        for (int choice = 1; choice <= 6; ++choice) EXPECT_EQ(chooser->isMarked(choice), choice == 5) << choice;
        // A click on the frame's border chooses nothing.
        QTest::mouseClick(chooser->frame(2), Qt::LeftButton, {}, QPoint(3, 3));
        EXPECT_FALSE(chooser->isMarked(2));
        chooser->okButton()->click();
    });
    EXPECT_EQ(program.BackChoice, 5);
    EXPECT_EQ(stockImage(), QImage("Back4.jpg").convertToFormat(stockImage().format()));
    EXPECT_NE(stockImage(), builtIn);
    EXPECT_EQ(window->play()->game().table().NextSlot, 4) << "the deal goes on";

    // Opening again: nothing is marked.
    openChooser([](ui::BackChooser* chooser) {
        for (int choice = 1; choice <= 6; ++choice) EXPECT_FALSE(chooser->isMarked(choice));
        chooser->cancelButton()->click();
    });
}

TEST_F(DialogsTest, CancelKeepsTheChoiceForALaterOk) {
    copyData(kBackFiles);
    const QImage builtIn = stockImage();
    openChooser([](ui::BackChooser* chooser) { chooser->okButton()->click(); });  // nothing chosen yet
    EXPECT_EQ(stockImage(), builtIn);
    openChooser([](ui::BackChooser* chooser) {
        clickBack(chooser, 2);
        chooser->cancelButton()->click();
    });
    EXPECT_EQ(stockImage(), builtIn);
    EXPECT_EQ(program.BackChoice, 2);
    openChooser([](ui::BackChooser* chooser) { chooser->okButton()->click(); });
    EXPECT_EQ(stockImage(), QImage("Back1.jpg").convertToFormat(stockImage().format()));
}

TEST_F(DialogsTest, MissingBackFilesShowEmptyBoxesAndKeepTheStock) {
    copyData({"Back.gif"});
    const QImage builtIn = stockImage();
    openChooser([](ui::BackChooser* chooser) {
        EXPECT_FALSE(chooser->back(1)->pixmap().isNull());
        for (int choice = 2; choice <= 6; ++choice) EXPECT_TRUE(chooser->back(choice)->pixmap().isNull());
        clickBack(chooser, 4);
        chooser->okButton()->click();
    });
    EXPECT_EQ(stockImage(), builtIn);
    EXPECT_TRUE(answerer.unexpected().empty());
}

TEST_F(DialogsTest, AboutBoxBeaconOrder) {
    for (int opening = 0; opening < 2; ++opening) {
        std::vector<int> cells;
        answerer.then([&cells](QWidget* modal) {
            auto* about = qobject_cast<ui::AboutBox*>(modal);
            ASSERT_NE(about, nullptr);
            EXPECT_EQ(about->windowTitle(), "О прграмме");
            EXPECT_EQ(about->size(), QSize(309, 203));
            EXPECT_EQ(about->findChild<QLabel*>("Label1")->text(), "Пасьянс \"Вирселлы\"\r\nVersion 2.5");
            EXPECT_EQ(about->timer()->interval(), ui::AboutBox::kTickMilliseconds);
            EXPECT_EQ(about->shownCell(), -1);
            about->timer()->setInterval(1);
            QObject::connect(about->timer(), &QTimer::timeout, about, [about, &cells] {
                cells.push_back(about->shownCell());
                if (cells.size() == 18) {
                    EXPECT_EQ(about->picture()->size(), QSize(60, 45));
                    about->findChild<QPushButton*>("OK")->click();
                }
            });
        });
        window->action(ui::Command::About)->trigger();
        settle();
        const std::vector<int> expected = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 1, 2};
        EXPECT_EQ(cells, expected) << "opening " << opening;
    }
}

}  // namespace
}  // namespace virsella::test
