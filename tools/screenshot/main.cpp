// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the game's windows offscreen into PNG files (the four-colour deck in
// in-play-four-colour.png; the status line with a card dragged over the pile
// it would be laid on in status-line.png; the win box in win-box.png; the
// window with a dark palette in dark.png):
//   virsella-screenshot OUTPUT_FOLDER [SCALE]
// Run it from a game folder (for the card backs of the chooser).

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QEventLoop>
#include <QLineEdit>
#include <QMouseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>
#include <cstdio>

#include "Clock.h"
#include "ProgramState.h"
#include "app/Translations.h"
#include "dialogs/AboutBox.h"
#include "dialogs/BackChooser.h"
#include "SpelledOnPurpose.h"
#include "dialogs/DealDialog.h"
#include "dialogs/MessageBoxes.h"
#include "help/HelpWindow.h"
#include "play/Play.h"
#include "table/CardTable.h"
#include "table/PictureBox.h"
#include "window/MainWindow.h"
#include "window/MenuTable.h"

namespace {

bool save(QWidget& widget, const QDir& folder, const QString& name) {
    widget.show();
    QApplication::processEvents();
    const bool saved = widget.grab().save(folder.filePath(name));
    if (!saved) std::fprintf(stderr, "virsella-screenshot: cannot write %s\n", qPrintable(folder.filePath(name)));
    return saved;
}

// The window with one of its menus open, as the player sees it.
bool saveWithMenu(virsella::ui::MainWindow& window, const QString& menuName, const QDir& folder, const QString& name) {
    auto* menu = window.findChild<QMenu*>(menuName);
    if (menu == nullptr) return false;
    const QRect item = window.menuBar()->actionGeometry(menu->menuAction());
    window.menuBar()->setActiveAction(menu->menuAction());
    QApplication::processEvents();
    QPixmap shot = window.grab();
    {
        QPainter painter(&shot);
        const QPoint at = window.menuBar()->mapTo(&window, item.bottomLeft());
        painter.drawPixmap(at, menu->grab());
    }
    menu->hide();
    const bool saved = shot.save(folder.filePath(name));
    if (!saved) std::fprintf(stderr, "virsella-screenshot: cannot write %s\n", qPrintable(folder.filePath(name)));
    return saved;
}

// Plays deal 13 a little way: some cards dealt, two piles merged.
void playSome(virsella::ProgramState& program, virsella::ui::Play& play) {
    program.DealNo = 13;
    play.startDeal();
    for (int i = 0; i < 28; ++i) play.click(virsella::Game::Mode::Stock, "");
    for (const char* step : {"H8", "S", "H8", "S", "T0", "S", "T0", "S", "T0", "S", "T8", "H7", "TJ", "BK"})
        play.click(std::string_view(step) == "S" ? virsella::Game::Mode::Stock : virsella::Game::Mode::Card,
                   std::string_view(step) == "S" ? "" : step);
}

// A card that may move, held by the mouse over its left neighbour: the real
// press and moves, through the table's own handling.
void dragOverNeighbour(virsella::ui::CardTable& table) {
    for (const virsella::ui::TableTarget& target : table.targets()) {
        if (!target.movable) continue;
        virsella::ui::PictureBox* card = table.pictureOf(target);
        const QPoint grip(card->width() / 2, card->height() / 3);
        const QPoint to = card->mapTo(&table, grip) - QPoint(card->width() * 3 / 4, -card->height() / 6);
        QMouseEvent press(QEvent::MouseButtonPress, grip, card->mapToGlobal(grip), Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(card, &press);
        for (int step = 1; step <= 4; ++step) {
            const QPoint at = card->mapFrom(&table, card->mapTo(&table, grip) + (to - card->mapTo(&table, grip)) * step / 4);
            QMouseEvent move(QEvent::MouseMove, at, card->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, {});
            QApplication::sendEvent(card, &move);
        }
        return;
    }
}

void wait(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc >= 3) qputenv("QT_SCALE_FACTOR", argv[2]);
    // The player's own kept deal is never offered to the tool.
    QTemporaryDir data;
    qputenv("XDG_STATE_HOME", QFile::encodeName(data.path()));
    QApplication app(argc, argv);
    virsella::ui::Translations::install(app);
    if (argc < 2) {
        std::fprintf(stderr, "usage: virsella-screenshot OUTPUT_FOLDER [SCALE]\n");
        return 2;
    }
    QDir folder(QString::fromLocal8Bit(argv[1]));
    folder.mkpath(QStringLiteral("."));

    virsella::ProgramState program;
    virsella::SystemClock clock;
    virsella::ui::MainWindow window(program, clock);
    bool ok = save(window, folder, QStringLiteral("opening.png"));
    playSome(program, *window.play());
    ok = save(window, folder, QStringLiteral("in-play.png")) && ok;
    window.setSwitch(virsella::ui::Command::FourColour, true);
    ok = save(window, folder, QStringLiteral("in-play-four-colour.png")) && ok;
    window.setSwitch(virsella::ui::Command::FourColour, false);
    ok = saveWithMenu(window, QStringLiteral("mnuPlay"), folder, QStringLiteral("menu-play.png")) && ok;
    ok = saveWithMenu(window, QStringLiteral("mnuView"), folder, QStringLiteral("menu-view.png")) && ok;

    window.setSwitch(virsella::ui::Command::StatusLine, true);
    wait(200);  // the verdict, worked out on a thread of its own
    dragOverNeighbour(*window.table());
    ok = save(window, folder, QStringLiteral("status-line.png")) && ok;
    window.table()->settle();
    window.setSwitch(virsella::ui::Command::StatusLine, false);

    // The win box as the game shows it, over the window.
    QTimer::singleShot(300, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            ok = save(*box, folder, QStringLiteral("win-box.png")) && ok;
            box->close();
        }
    });
    virsella::ui::MessageBoxes::question(&window, QString::fromUtf8(virsella::kWinText.data(), virsella::kWinText.size()));

    // A dark palette: the menus follow it, the table keeps its colours.
    const QPalette light = QApplication::palette();
    QPalette dark = light;
    for (const auto role : {QPalette::Window, QPalette::Button, QPalette::Base, QPalette::AlternateBase})
        dark.setColor(role, QColor(45, 45, 48));
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        dark.setColor(role, QColor(225, 225, 225));
    dark.setColor(QPalette::Highlight, QColor(60, 110, 180));
    QApplication::setPalette(dark);
    ok = saveWithMenu(window, QStringLiteral("mnuView"), folder, QStringLiteral("dark.png")) && ok;
    QApplication::setPalette(light);

    virsella::ui::DealDialog deal(program, &window);
    ok = save(deal, folder, QStringLiteral("deal-dialog.png")) && ok;
    deal.hide();

    virsella::ui::BackChooser chooser(program, [](const QPixmap&) {}, &window);
    emit chooser.back(3)->clicked();
    ok = save(chooser, folder, QStringLiteral("back-chooser.png")) && ok;
    chooser.hide();

    virsella::ui::AboutBox about(program, &window);
    about.show();
    QEventLoop wait;
    QTimer::singleShot(100, &wait, &QEventLoop::quit);
    wait.exec();
    ok = save(about, folder, QStringLiteral("about.png")) && ok;
    about.hide();

    virsella::ui::HelpWindow help(&window);
    if (!help.showDocument(QStringLiteral("Game.html"))) ok = save(help, folder, QStringLiteral("help.png")) && ok;
    return ok ? 0 : 1;
}
