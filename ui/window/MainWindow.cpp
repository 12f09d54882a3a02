// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainWindow.h"

#include "MenuTable.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QWindow>

#include "DisplayFlush.h"
#include "ModalFocus.h"
#include "ProgramState.h"
#include "StatusLine.h"
#include "ViewSwitches.h"
#include "WindowScale.h"
#include "SpelledOnPurpose.h"
#include "Utf8.h"
#include "WindowTitle.h"
#include "settings/Preferences.h"
#include "dialogs/AboutBox.h"
#include "dialogs/AnalysisDialog.h"
#include "dialogs/BackChooser.h"
#include "dialogs/DealDialog.h"
#include "dialogs/JournalDialog.h"
#include "dialogs/MessageBoxes.h"
#include "dialogs/WindowMessages.h"
#include "dialogs/WinnableDealsDialog.h"
#include "help/HelpWindow.h"
#include "play/Play.h"
#include "play/WinnableDeals.h"
#include "speech/Announcer.h"
#include "speech/ActiveWindow.h"
#include "speech/Narrator.h"
#include "table/Artwork.h"
#include "table/CardTable.h"
#include "table/PictureBox.h"

namespace virsella::ui {

MainWindow::MainWindow(ProgramState& program, Clock& clock, QWidget* parent)
    : QMainWindow(parent), program_(program) {
    setObjectName(QStringLiteral("frmMain"));

    table_ = new CardTable;
    // Enlarged beyond the screen, the table scrolls rather than being cut off.
    scrollArea_ = new QScrollArea(this);
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setWidgetResizable(true);
    scrollArea_->setWidget(table_);
    setCentralWidget(scrollArea_);
    connect(table_, &CardTable::markMoved, this, [this](QWidget* picture) { scrollArea_->ensureWidgetVisible(picture, 8, 8); });

    // As the window loads: the sound players are bound (Play), the icon and the card back start afresh.
    boxes_ = std::make_unique<WindowMessages>(*this);
    play_ = new Play(program_, clock, *table_, *boxes_, *this);
    statusLine_ = new StatusLine(*play_, this);
    setStatusBar(statusLine_);
    scale_ = std::make_unique<WindowScale>(*this, *table_, *scrollArea_, [this](int percent) {
        for (const MenuRow& row : menuRows())
            if (row.kind == MenuRow::Kind::Choice && row.choice == percent) action(row.command)->setChecked(true);
    });
    program_.IconFrame = 0;
    program_.BackChoice = 0;
    connect(play_, &Play::titleChanged, this, [this](const QString& title) {
        setWindowTitle(title);
        // A screen reader calls the window by its title as far as it stays
        // the same through a deal: a reader that speaks every change of the
        // window's name would read the title out at every card, beside the
        // words of the step that say what changed.
        const QString name = fromUtf8(program_.HasDealt == 1 ? dealTitle(program_.DealNoText) : std::string(kCaptionAtLoad));
        if (accessibleName() != name) setAccessibleName(name);
    });
    connect(play_, &Play::changed, this, [this] {
        updateCommands();
        if (play_->inPlay() && !iconTimer_.isActive()) iconTimer_.start();
    });
    connect(play_, &Play::analysed, this, &MainWindow::showAnalysis);

    // What a screen reader hears of the deal, and of the mark when it has to be said in words.
    announcer_ = new Announcer(*this);
    ActiveWindow::install(*this);
    connect(play_, &Play::happened, this, [this](const Happening& happening) {
        announcer_->say(Narrator::tell(happening, play_->game()));
    });
    table_->setSpeak([this](const QString& words) { announcer_->say(words); });
    connect(table_, &CardTable::focusLost, announcer_, &Announcer::hold);
    connect(table_, &CardTable::focusSettled, announcer_, &Announcer::flush);
    // A box keeps the keyboard while it waits, wherever the desktop puts the focus.
    new ModalFocus(this);
    // The desktop's key to the menu bar.
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, this, [this] { menuBar()->setActiveAction(menuBar()->actions().constFirst()); });

    buildMenus();
    setWindowTitle(fromUtf8(kCaptionAtLoad));
    setAccessibleName(windowTitle());
    setWindowIcon(Artwork::windowIcon());
    setScalePercent(100);

    iconTimer_.setInterval(500);
    iconTimer_.setObjectName(QStringLiteral("Timer1"));
    connect(&iconTimer_, &QTimer::timeout, this, &MainWindow::Timer1_Timer);
    // The keyboard plays the table from the start.
    table_->setFocus();
}

MainWindow::~MainWindow() = default;

QAction* MainWindow::action(Command command) const { return actions_.at(static_cast<std::size_t>(command)); }

void MainWindow::buildMenus() {
    using Kind = MenuRow::Kind;
    QMenu* menu = nullptr;
    QMenu* submenu = nullptr;
    scales_ = new QActionGroup(this);
    actions_.assign(kCommandCount, nullptr);
    for (const MenuRow& row : menuRows()) {
        const QString name = QString::fromLatin1(row.name);
        const QString caption = QString::fromUtf8(row.caption);
        QMenu* parent = row.level == 2 ? submenu : menu;
        QAction* action = nullptr;
        switch (row.kind) {
        case Kind::Menu:
            menu = menuBar()->addMenu(caption);
            menu->setObjectName(name);
            action = menu->menuAction();
            break;
        case Kind::Submenu:
            submenu = parent->addMenu(caption);
            submenu->setObjectName(name);
            action = submenu->menuAction();
            break;
        case Kind::Separator:
            action = parent->addSeparator();
            break;
        case Kind::Plain:
        case Kind::Toggle:
        case Kind::Choice:
            action = parent->addAction(caption);
            action->setShortcuts(row.shortcuts());
            action->setCheckable(row.kind != Kind::Plain);
            if (row.kind == Kind::Choice) scales_->addAction(action);
            connect(action, &QAction::triggered, this, [this, command = row.command] { run(command); });
            actions_[static_cast<std::size_t>(row.command)] = action;
            break;
        }
        action->setObjectName(name);
    }
    updateCommands();
}

void MainWindow::run(Command command) {
    play_->begin();
    switch (command) {
    case Command::New: New_Click(); break;
    case Command::ChangeR: ChangeR_Click(); break;
    case Command::Hi: play_->Hi_Click(); break;
    case Command::ChDesk: ChDesk_Click(); break;
    case Command::Sound: mnuSound_Click(); break;
    case Command::Exit: Exit_Click(); break;
    case Command::Undo: play_->undo(); break;
    case Command::Redo: play_->redo(); break;
    case Command::Replay: Replay_Click(); break;
    case Command::WinnableGame: WinnableGame_Click(); break;
    case Command::Hint: play_->hint(); break;
    case Command::Demo: play_->demo(); break;
    case Command::Position: sayPosition(); break;
    case Command::Winnable: Winnable_Click(); break;
    case Command::Analysis: play_->analyse(); break;
    case Command::Journal: Journal_Click(); break;
    case Command::Scale100:
    case Command::Scale150:
    case Command::Scale200:
    case Command::ScaleFit: Scale_Click(rowOf(command).choice); break;
#define VIRSELLA_SWITCH_CASE(name) case Command::name:
    VIRSELLA_VIEW_SWITCHES(VIRSELLA_SWITCH_CASE) Switch_Click(command); break;
#undef VIRSELLA_SWITCH_CASE
    case Command::Count: break;
    case Command::Help: openHelp(QStringLiteral("Game.html")); break;
    case Command::Story: openHelp(QStringLiteral("Histr.html")); break;
    case Command::About: mnuAbout_Click(); break;
    }
}

bool MainWindow::confirmAbandon() {
    return program_.InPlay != 1 || MessageBoxes::question(this, fromUtf8(kConfirmAbandonText));
}

void MainWindow::setScalePercent(int percent) { scale_->choose(percent); }

double MainWindow::dialogScale() const { return scale_->dialogScale(); }

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    scale_->resized();
}

void MainWindow::applyPreferences() {
    Preferences::removeStaleTemporaries();
    const Preferences::Choices choices = Preferences::read();
    for (const ViewSwitch& view : viewSwitches()) setSwitch(view.command, choices.on(view.key, view.onByDefault));
    // A scale remembered from a larger screen steps down until the window fits this one.
    scale_->remember(choices.scalePercent);
}

void MainWindow::setSwitch(Command command, bool on) {
    action(command)->setChecked(on);
    if (const ViewSwitch* view = viewSwitch(command)) {
        SwitchTargets targets{*this, *table_, *play_, *statusLine_, *scale_};
        view->apply(targets, on);
    }
}

// A switch reads its check mark, which the menu has just turned over.
void MainWindow::Switch_Click(Command command) {
    const bool on = action(command)->isChecked();
    setSwitch(command, on);
    if (const ViewSwitch* view = viewSwitch(command)) tellUnkept(Preferences::setSwitch(view->key, on));
}

void MainWindow::Scale_Click(int percent) {
    setScalePercent(percent);
    tellUnkept(Preferences::setScalePercent(percent));
}

void MainWindow::tellUnkept(const std::optional<QString>& reason) {
    // Once a run: the choices hold all the same, until the game ends.
    if (!reason || settingsTold_) return;
    settingsTold_ = true;
    MessageBoxes::information(this, QStringLiteral("Выбор действует до конца этого запуска, но в файле настроек \"%1\" "
                                                   "не сохранён: %2. Файл оставлен как был.")
                                        .arg(Preferences::filePath(), *reason));
}

void MainWindow::sayPosition() {
    QString words = Narrator::position(play_->game());
    if (statusLine_->isOn() && play_->hasDealt())
        words += QStringLiteral(" Расклад ") + DealVerdict::words(statusLine_->verdict()->standNow(play_->game())) +
                 QLatin1Char('.');
    announcer_->say(words);
}

void MainWindow::updateCommands() {
    action(Command::Undo)->setEnabled(play_->canUndo());
    action(Command::Redo)->setEnabled(play_->canRedo());
    action(Command::Replay)->setEnabled(play_->hasDealt());
    action(Command::Hint)->setEnabled(play_->inPlay());
    action(Command::Demo)->setEnabled(play_->inPlay());
    // A deal can be analysed while it is played and after it ended, until the next.
    action(Command::Analysis)->setEnabled(play_->hasDealt());
}

void MainWindow::New_Click() {
    if (!confirmAbandon()) return;
    play_->NewG();
}

void MainWindow::Replay_Click() {
    if (!play_->hasDealt() || !confirmAbandon()) return;
    // DealNo still names the deal on the table: the same deck from its opening cards.
    play_->startDeal();
}

void MainWindow::WinnableGame_Click() {
    if (!confirmAbandon()) return;
    program_.DealNo = WinnableDeals::pickOtherThan(play_->hasDealt() ? program_.DealNo : -1);
    play_->startDeal();
}

void MainWindow::ChangeR_Click() {
    if (!confirmAbandon()) return;
    {
        DealDialog dialog(program_, this, dialogScale());
        dialog.exec();
    }
    play_->startDeal();
}

void MainWindow::ChDesk_Click() {
    BackChooser chooser(program_, [this](const QPixmap& pixmap) { table_->setStockPixmap(pixmap); }, this,
                        dialogScale());
    chooser.exec();
}

// The switch reads its check mark, which the menu has just turned over.
void MainWindow::mnuSound_Click() { play_->setSoundOn(action(Command::Sound)->isChecked()); }

void MainWindow::Exit_Click() {
    if (!confirmAbandon()) return;
    close();
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    scale_->moved();
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shown_) return;
    shown_ = true;
    // Moved to another screen: the scale chosen where it fits, the largest that fits where not.
    connect(windowHandle(), &QWindow::screenChanged, this, [this] { scale_->screenChanged(); });
    QTimer::singleShot(0, this, [this] { scale_->moved(); });
    // Once the window stands, so the question has it as its owner.
    QTimer::singleShot(0, this, [this] {
        // A settings file the game could not take is told once, and left as it is.
        if (const auto problem = Preferences::problem(); problem && !settingsTold_) {
            settingsTold_ = true;
            MessageBoxes::information(this, QStringLiteral("Файл настроек \"%1\" не прочитан: %2. Игра начинает с настроек "
                                                           "по умолчанию и оставляет файл как был.")
                                                .arg(Preferences::filePath(), *problem));
        }
        offerInterruptedDeal();
    });
}

void MainWindow::offerInterruptedDeal() {
    const auto deal = play_->interruptedDeal();
    if (!deal) return;
    if (!MessageBoxes::question(this, QStringLiteral("Продолжить прерванную партию?")))
        play_->declineInterrupted(*deal);
    else if (!play_->resume(*deal))
        MessageBoxes::information(this, QStringLiteral("Прерванную партию не удалось восстановить."));
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Closing ends the program at once: the help window goes too, and with the
    // last window closed the application ends.
    if (help_) help_->close();
    // A deal left in play goes into the journal as abandoned.
    play_->leave();
    event->accept();
}

void MainWindow::openHelp(const QString& fileName) {
    if (!help_) help_ = new HelpWindow(this);
    if (const auto problem = help_->showDocument(fileName)) {
        MessageBoxes::information(this, *problem);
        return;
    }
    help_->show();
    help_->raise();
    help_->activateWindow();
}

void MainWindow::mnuAbout_Click() {
    AboutBox about(program_, this, dialogScale());
    about.exec();
}

void MainWindow::Winnable_Click() {
    WinnableDealsDialog dialog(this);
    if (dialog.exec() != QDialog::Accepted || dialog.chosen() < 0) return;
    if (!confirmAbandon()) return;
    program_.DealNo = dialog.chosen();
    play_->startDeal();
}

void MainWindow::showAnalysis(const DealAnalysis& analysis, DealStand stand) {
    const QString deal = fromUtf8(program_.DealNoText).trimmed();
    AnalysisDialog dialog(analysis, stand, play_->game().steps().size(), deal, this, dialogScale());
    dialog.exec();
    if (dialog.returnChosen()) play_->returnToStep(analysis.losingStep);
}

void MainWindow::Journal_Click() {
    {
        JournalDialog dialog(play_->readJournal(), this, dialogScale());
        if (dialog.exec() != JournalDialog::kResetAsked) return;
    }
    if (!MessageBoxes::question(this,
                                QStringLiteral("Начать статистику заново? Прежний журнал и счёт проигрышей останутся "
                                               "в папке игры под именами с сегодняшней датой."),
                                MessageBoxes::Default::No))
        return;
    const StatisticsReset::Result reset = play_->resetStatistics();
    if (!reset.done)
        MessageBoxes::information(this, QStringLiteral("Статистику не удалось начать заново: %1. Файлы оставлены как были.")
                                            .arg(reset.reason));
    else if (reset.kept.isEmpty())
        MessageBoxes::information(this, QStringLiteral("Статистика начата заново."));
    else
        MessageBoxes::information(this, QStringLiteral("Статистика начата заново. Прежние записи сохранены в файлах:\n") +
                                            reset.kept.join(QLatin1Char('\n')));
}

void MainWindow::Timer1_Timer() {
    if (program_.InPlay != 1) {
        // Nothing turns until the next deal, which starts the timer again.
        iconTimer_.stop();
        return;
    }
    setWindowIcon(Artwork::iconFrame(program_.IconFrame));
    flushDisplay(*this);
    ++program_.IconFrame;
    if (program_.IconFrame == 4) program_.IconFrame = 0;
}

}  // namespace virsella::ui
