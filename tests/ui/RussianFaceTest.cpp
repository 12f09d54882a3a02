// SPDX-License-Identifier: GPL-3.0-or-later
// The game speaks Russian in every word and draws every glyph: the deal
// dialog's font, Qt's own texts, and the buttons of the game's boxes.

#include <QFontDatabase>
#include <QFontInfo>
#include <QLineEdit>
#include <QMenu>
#include <QRawFont>
#include <QTextBrowser>
#include <QTranslator>

#include "GameFixture.h"
#include "WindowFixture.h"
#include "app/Translations.h"
#include "dialogs/DealDialog.h"
#include "dialogs/EntryFont.h"

namespace virsella::test {
namespace {

TEST(EntryFont, ChoosesAComicHandOnlyWhenOneIsInstalled) {
    struct Case {
        QStringList installed;
        QString chosen;
    };
    const Case cases[] = {
        {{"DejaVu Sans", "Comic Neue", "Comic Sans MS"}, "Comic Sans MS"},
        {{"DejaVu Sans", "comic neue"}, "comic neue"},
        {{"DejaVu Sans", "Comic Neue Light"}, ""},
        {{"DejaVu Sans", "D050000L", "Standard Symbols PS"}, ""},
        {{}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ui::EntryFont::family(c.installed), c.chosen) << c.installed.join(',').toStdString();
}

class RussianFaceTest : public WindowFixture {
protected:
    // The box texts of a refusal, a confirmation, a lost and a won deal.
    std::vector<SeenBox> everyKindOfBox() {
        answerer.clear();
        startDeal(13);
        answerer.press(QMessageBox::Ok);
        clickSlot(1);
        settle();
        answerer.press(QMessageBox::No);
        key(Qt::Key_F2);
        settle();
        answerer.press(QMessageBox::No);
        play(kWinLine13);
        clickStock();
        settle();
        startDeal(1998);
        answerer.press(QMessageBox::No);
        for (int i = 0; i < 29; ++i) clickStock();
        settle();
        return answerer.boxes();
    }

    static QStringList languageOf(const QList<QAction*>& actions) {
        QStringList texts;
        for (QAction* action : actions)
            if (!action->isSeparator()) texts << action->text();
        return texts;
    }
};

TEST_F(RussianFaceTest, DealDialogDrawsDigitsAndLettersInATextFont) {
    const QStringList latin = QFontDatabase::families(QFontDatabase::Latin);
    ASSERT_FALSE(ui::EntryFont::family(latin).isEmpty()) << "the setup installs fonts-comic-neue";
    QFont entryFont;
    answerer.then([&entryFont](QWidget* dialog) {
        entryFont = dialog->findChild<QLineEdit*>("RSKL")->font();
        dialog->close();
    });
    key(Qt::Key_F3);
    settle();
    EXPECT_EQ(entryFont.pointSize(), 12);
    const QString resolved = QFontInfo(entryFont).family();
    EXPECT_EQ(resolved, ui::EntryFont::family(latin));
    EXPECT_TRUE(QFontDatabase::writingSystems(resolved).contains(QFontDatabase::Latin)) << resolved.toStdString();

    // Digits and the signs of a number come from the chosen face itself.
    const QRawFont face = QRawFont::fromFont(entryFont, QFontDatabase::Latin);
    for (const QChar c : QStringLiteral("0123456789.,-+eE"))
        EXPECT_TRUE(face.supportsCharacter(c)) << QString(c).toStdString();
    // Russian letters from a face that writes Cyrillic, never a symbol font.
    const QRawFont cyrillic = QRawFont::fromFont(entryFont, QFontDatabase::Cyrillic);
    EXPECT_TRUE(QFontDatabase::writingSystems(cyrillic.familyName()).contains(QFontDatabase::Cyrillic))
        << cyrillic.familyName().toStdString();
    for (const QChar c : QStringLiteral("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя"))
        EXPECT_TRUE(cyrillic.supportsCharacter(c)) << QString(c).toStdString();
}

TEST_F(RussianFaceTest, BoxesSayDaAndNetWithOrWithoutQtsTranslation) {
    // Put back whatever happens below.
    const std::shared_ptr<void> reinstall(nullptr, [](void*) {
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) QCoreApplication::installTranslator(translator);
    });
    for (const bool translated : {true, false}) {
        if (!translated)
            for (QTranslator* translator : qApp->findChildren<QTranslator*>()) QCoreApplication::removeTranslator(translator);
        const std::vector<SeenBox> boxes = everyKindOfBox();
        ASSERT_EQ(boxes.size(), 4u);
        EXPECT_EQ(boxes[0].text, "Этот ход недопустим!");
        EXPECT_EQ(boxes[0].buttonTexts, QStringList{"OK"});
        for (std::size_t i = 1; i < boxes.size(); ++i)
            EXPECT_EQ(boxes[i].buttonTexts, QStringList({"&Да", "&Нет"})) << boxes[i].text.toStdString();
        EXPECT_TRUE(answerer.unexpected().empty());
    }
}

TEST_F(RussianFaceTest, TextBoxesAndHelpSpeakRussian) {
    ASSERT_FALSE(qApp->findChildren<QTranslator*>().isEmpty()) << "the setup installs qt6-translations-l10n";
    ui::DealDialog dialog(program, window.get());
    std::unique_ptr<QMenu> entryMenu(dialog.entry()->createStandardContextMenu());
    const QStringList entryTexts = languageOf(entryMenu->actions());
    EXPECT_TRUE(entryTexts.contains("&Отменить действие\tCtrl+Z")) << entryTexts.join('|').toStdString();
    EXPECT_TRUE(entryTexts.contains("Выделить всё\tCtrl+A")) << entryTexts.join('|').toStdString();

    ui::HelpWindow help(window.get());
    std::unique_ptr<QMenu> helpMenu(help.browser()->createStandardContextMenu());
    for (const QString& text : languageOf(helpMenu->actions()))
        EXPECT_TRUE(text.contains(QRegularExpression("[А-Яа-я]"))) << text.toStdString();
}

TEST(Translations, AMissingFileIsNoFailure) {
    EXPECT_FALSE(ui::Translations::install(*QCoreApplication::instance(), QStringLiteral("/nonexistent")));
}

}  // namespace
}  // namespace virsella::test
