#include "MainWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QWindow>

#include "DisplayFlush.h"
#include "ProgramState.h"
#include "ScreenFit.h"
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

    // Form_Load: the sound players are bound (Play), the icon and the card back start afresh.
    boxes_ = std::make_unique<WindowMessages>(*this);
    play_ = new Play(program_, clock, *table_, *boxes_, *this);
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

void MainWindow::buildMenus() {
    using Kind = MenuRow::Kind;
    QMenu* menu = nullptr;
    QMenu* submenu = nullptr;
    scales_ = new QActionGroup(this);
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
    case Command::Position: announcer_->say(Narrator::position(play_->game())); break;
    case Command::Winnable: Winnable_Click(); break;
    case Command::Analysis: play_->analyse(); break;
    case Command::Journal: Journal_Click(); break;
    case Command::Scale100:
    case Command::Scale150:
    case Command::Scale200:
    case Command::ScaleFit: Scale_Click(rowOf(command).choice); break;
    case Command::FourColour:
        setFourColour(action(command)->isChecked());
        Preferences::setFourColour(action(command)->isChecked());
        break;
    case Command::SmoothMoves:
        setSmoothMoves(action(command)->isChecked());
        Preferences::setSmoothMoves(action(command)->isChecked());
        break;
    case Command::Help: openHelp(QStringLiteral("Game.html")); break;
    case Command::Story: openHelp(QStringLiteral("Histr.html")); break;
    case Command::About: mnuAbout_Click(); break;
    }
}

bool MainWindow::confirmAbandon() {
    return program_.InPlay != 1 || MessageBoxes::question(this, fromUtf8(kConfirmAbandonText));
}

void MainWindow::setScalePercent(int percent) {
    chosenPercent_ = percent;
    // Chosen here and now, it stands: a window larger than the screen scrolls.
    fittingScreen_ = false;
    showScale(percent);
}

void MainWindow::showScale(int percent) {
    shownPercent_ = percent;
    for (const MenuRow& row : menuRows())
        if (row.kind == MenuRow::Kind::Choice && row.choice == percent) action(row.command)->setChecked(true);
    fitting_ = percent == Preferences::kFit;
    table_->setCentred(fitting_);
    if (fitting_) {
        fitTable();
        return;
    }
    table_->setScale(percent / 100.0);
    // The window fits the table, as far as the screen allows.
    QSize size = windowSizeAt(percent);
    if (percent != 100) {
        if (const QScreen* screen = this->screen()) size = size.boundedTo(screen->availableGeometry().size() - frameExtent());
    }
    resize(size);
}

QSize MainWindow::windowSizeAt(int percent) const {
    return CardTable::tableSize(percent / 100.0) + QSize(0, menuBar()->sizeHint().height());
}

QSize MainWindow::frameExtent() const {
    const QSize framed = frameGeometry().size() - geometry().size();
    // Not framed yet: as a desktop is likely to frame it.
    return framed.isEmpty() ? ScreenFit::likelyFrame(fontMetrics().height() + 16) : framed;
}

void MainWindow::fitScreen(bool mayGrow) {
    const QScreen* screen = this->screen();
    if (!fittingScreen_ || chosenPercent_ == Preferences::kFit || screen == nullptr) return;
    const int fits = ScreenFit::largest(chosenPercent_, screen->availableGeometry().size(), frameExtent(),
                                        [this](int percent) { return windowSizeAt(percent); });
    // For this run only: the player's choice stays as it was chosen.
    if (fits < shownPercent_ || (mayGrow && fits > shownPercent_)) showScale(fits);
}

void MainWindow::fitTable() {
    // Proportions kept, never below the game's own size.
    const QSize room = scrollArea_->viewport()->size();
    const QSize own = CardTable::tableSize(1.0);
    const double scale = std::max(1.0, std::min(double(room.width()) / own.width(), double(room.height()) / own.height()));
    // Every step of a drag comes here; the cards are laid anew only when their size changes.
    if (scale != table_->scale()) table_->setScale(scale);
    // Larger, it fills the window exactly; at its own size, a smaller window scrolls.
    table_->setMinimumSize(scale > 1.0 ? QSize(0, 0) : CardTable::reachSize(1.0));
}

double MainWindow::dialogScale() const { return fitting_ ? 1.0 : table_->scale(); }

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (fitting_) fitTable();
}

void MainWindow::applyPreferences() {
    Preferences::removeStaleTemporaries();
    setScalePercent(Preferences::scalePercent());
    // A scale remembered from a larger screen steps down until the window fits this one.
    fittingScreen_ = true;
    fitScreen(false);
    setFourColour(Preferences::fourColour());
    setSmoothMoves(Preferences::smoothMoves());
}

void MainWindow::setSmoothMoves(bool on) {
    action(Command::SmoothMoves)->setChecked(on);
    table_->setSmoothMoves(on);
}

void MainWindow::setFourColour(bool on) {
    action(Command::FourColour)->setChecked(on);
    table_->setFourColour(on);
}

void MainWindow::Scale_Click(int percent) {
    setScalePercent(percent);
    Preferences::setScalePercent(percent);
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
    // The desktop has framed the window, or it stands on another screen now.
    fitScreen(false);
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shown_) return;
    shown_ = true;
    // Moved to another screen: the scale chosen where it fits, the largest that fits where not.
    connect(windowHandle(), &QWindow::screenChanged, this, [this] {
        fittingScreen_ = true;
        fitScreen(true);
    });
    QTimer::singleShot(0, this, [this] { fitScreen(false); });
    // Once the window stands, so the question has it as its owner.
    QTimer::singleShot(0, this, &MainWindow::offerInterruptedDeal);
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
    JournalDialog dialog(play_->readJournal(), this, dialogScale());
    dialog.exec();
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
