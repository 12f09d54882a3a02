#include "MainWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>

#include "AboutBox.h"
#include "AnalysisDialog.h"
#include "Artwork.h"
#include "BackChooser.h"
#include "BackgroundTask.h"
#include "CardNames.h"
#include "CardTable.h"
#include "Cards.h"
#include "DealDialog.h"
#include "DemoPlayer.h"
#include "HelpWindow.h"
#include "JournalDialog.h"
#include "MessageBoxes.h"
#include "PictureBox.h"
#include "Preferences.h"
#include "ProgramState.h"
#include "SoundBoard.h"
#include "Twips.h"
#include "WindowTitle.h"
#include "WinnableDealsDialog.h"

namespace virsella::ui {

namespace {

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

const QString kConfirmText = QStringLiteral("Закончить текущюю игру?");

}  // namespace

// One row of the menu bar: level 0 opens a menu on the bar, 1 an item of it, 2
// an item of the submenu above; "-" is a separator. A level 1 row with neither
// command nor scale opens a submenu; a row with a scale chooses that scale.
struct MainWindow::MenuEntry {
    int level;
    const char* name;
    const char* caption;
    QKeySequence shortcut;
    void (MainWindow::*command)();
    int scalePercent = 0;
};

MainWindow::MainWindow(ProgramState& program, Clock& clock, QWidget* parent)
    : QMainWindow(parent),
      program_(program),
      game_(program, *this, clock),
      results_(game_, statistics_, journal_) {
    setObjectName(QStringLiteral("frmMain"));
    game_.setGameEnd(&results_);

    table_ = new CardTable;
    // Enlarged beyond the screen, the table scrolls rather than being cut off.
    scrollArea_ = new QScrollArea(this);
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setWidgetResizable(true);
    scrollArea_->setWidget(table_);
    setCentralWidget(scrollArea_);
    connect(table_, &CardTable::markMoved, this, [this](QWidget* picture) { scrollArea_->ensureWidgetVisible(picture, 8, 8); });
    connect(table_, &CardTable::cardClicked, this, [this](const QString& code) { act(2, code.toStdString()); });
    connect(table_, &CardTable::stockClicked, this, [this] { act(1, ""); });
    solverTask_ = new BackgroundTask(this);
    demo_ = new DemoPlayer([this](const std::string& step) { act(step == "S" ? 1 : 2, step == "S" ? "" : step); }, this);

    buildMenus();
    setWindowTitle(qs(kCaptionAtLoad));
    setWindowIcon(Artwork::windowIcon());
    setScalePercent(100);

    // Form_Load. The players are bound to their files now; the audio system
    // behind them starts when sound is first switched on.
    sounds_ = new SoundBoard(this);
    program_.IconFrame = 0;
    program_.BackChoice = 0;
    program_.SoundOn = 0;
    // An update killed mid-way leaves its temporary file; clear it away.
    statistics_.removeStaleTemporaries();

    iconTimer_.setInterval(500);
    iconTimer_.setObjectName(QStringLiteral("Timer1"));
    connect(&iconTimer_, &QTimer::timeout, this, &MainWindow::Timer1_Timer);
    // The keyboard plays the table from the start.
    table_->setFocus();
}

MainWindow::~MainWindow() = default;

void MainWindow::buildMenus() {
    static const MenuEntry kMenus[] = {
        {0, "File", "&Игра", {}, nullptr},
        {1, "New", "&Новая игра", QKeySequence(Qt::Key_F2), &MainWindow::New_Click},
        {1, "ChangeR", "&Расклад...", QKeySequence(Qt::Key_F3), &MainWindow::ChangeR_Click},
        {1, "bar4", "-", {}, nullptr},
        {1, "Hi", "С&татистика...", QKeySequence(Qt::Key_F4), &MainWindow::Hi_Click},
        {1, "bar", "-", {}, nullptr},
        {1, "Options", "&Параметры", {}, nullptr},
        {2, "ChDesk", "Руб&ашка...", {}, &MainWindow::ChDesk_Click},
        {2, "mnuSound", "&Звук", {}, nullptr},
        {1, "bar2", "-", {}, nullptr},
        {1, "Exit", "В&ыход", QKeySequence(Qt::Key_F5), &MainWindow::Exit_Click},
        {0, "mnuPlay", "&Ход", {}, nullptr},
        {1, "mnuUndo", "&Отменить ход", QKeySequence(Qt::CTRL | Qt::Key_Z), &MainWindow::Undo_Click},
        {1, "mnuHint", "&Подсказка", QKeySequence(Qt::CTRL | Qt::Key_H), &MainWindow::Hint_Click},
        {1, "mnuDemo", "Показать &решение", {}, &MainWindow::Demo_Click},
        {1, "bar6", "-", {}, nullptr},
        {1, "mnuWinnable", "&Сходящиеся расклады...", {}, &MainWindow::Winnable_Click},
        {1, "bar7", "-", {}, nullptr},
        {1, "mnuAnalysis", "Р&азбор партии", {}, &MainWindow::Analysis_Click},
        {1, "mnuJournal", "Подробная стат&истика...", {}, &MainWindow::Journal_Click},
        {0, "mnuView", "&Вид", {}, nullptr},
        {1, "mnuScale", "&Масштаб", {}, nullptr},
        {2, "mnuScale100", "&100 %", {}, nullptr, 100},
        {2, "mnuScale150", "1&50 %", {}, nullptr, 150},
        {2, "mnuScale200", "&200 %", {}, nullptr, 200},
        {0, "mnuHelp", "&?", {}, nullptr},
        {1, "Help", "&Вызов справки", QKeySequence(Qt::Key_F1), &MainWindow::Help_Click},
        {1, "Story", "&History", {}, &MainWindow::Story_Click},
        {1, "bar3", "-", {}, nullptr},
        {1, "mnuAbout", "&О программе...", {}, &MainWindow::mnuAbout_Click},
    };
    QMenu* menu = nullptr;
    QMenu* submenu = nullptr;
    auto* scales = new QActionGroup(this);
    for (const MenuEntry& entry : kMenus) {
        const QString name = QString::fromLatin1(entry.name);
        const QString caption = QString::fromUtf8(entry.caption);
        if (entry.level == 0) {
            menu = menuBar()->addMenu(caption);
            menu->setObjectName(name);
            menu->menuAction()->setObjectName(name);
            continue;
        }
        QMenu* parentMenu = entry.level == 2 ? submenu : menu;
        QAction* action = nullptr;
        if (caption == QLatin1String("-")) {
            action = parentMenu->addSeparator();
        } else if (entry.level == 1 && entry.command == nullptr && entry.scalePercent == 0) {
            submenu = parentMenu->addMenu(caption);
            submenu->setObjectName(name);
            action = submenu->menuAction();
        } else {
            action = parentMenu->addAction(caption);
            action->setShortcut(entry.shortcut);
            if (entry.command != nullptr) connect(action, &QAction::triggered, this, entry.command);
            if (entry.scalePercent != 0) {
                action->setCheckable(true);
                action->setData(entry.scalePercent);
                scales->addAction(action);
                connect(action, &QAction::triggered, this, [this, percent = entry.scalePercent] { Scale_Click(percent); });
            }
        }
        action->setObjectName(name);
    }
    QAction* sound = action(QStringLiteral("mnuSound"));
    sound->setCheckable(true);
    connect(sound, &QAction::triggered, this, &MainWindow::mnuSound_Click);
    commands_ = {action(QStringLiteral("mnuUndo")), action(QStringLiteral("mnuHint")), action(QStringLiteral("mnuDemo")),
                 action(QStringLiteral("mnuAnalysis"))};
    updateCommands();
}

QAction* MainWindow::action(const QString& name) const {
    for (QAction* candidate : findChildren<QAction*>())
        if (candidate->objectName() == name) return candidate;
    return nullptr;
}

bool MainWindow::confirmAbandon() { return program_.InPlay != 1 || MessageBoxes::question(this, kConfirmText); }

void MainWindow::act(std::int16_t GO, const std::string& code) {
    runEngine([&] { game_.Main(GO, code); });
}

void MainWindow::runEngine(const std::function<void()>& call) {
    forgetPosition();
    call();
}

void MainWindow::stateChanged() {
    updateCommands();
    updateTargets();
}

void MainWindow::updateTargets() {
    QList<CardTable::Target> targets;
    const TableState& table = game_.table();
    for (int k = 1; k < table.NextSlot && k <= kSlotCount; ++k) {
        const std::string code = table.topCard(k);
        if (code.empty()) continue;
        targets.append(CardTable::Target{QString::fromStdString(code), k, qs(cardName(code)),
                        QStringLiteral("место %1, карт в стопке: %2").arg(k).arg(table.PileSize[static_cast<std::size_t>(k)])});
    }
    if (!table_->stock()->isHidden())
        targets.append(CardTable::Target{QString(), CardTable::kStockSlot, qs(stockName(kCardCount + 1 - table.DeckPos)), QString()});
    const bool newDeal = game_.dealSerial() != markedDeal_;
    markedDeal_ = game_.dealSerial();
    table_->setTargets(targets, newDeal);
}

void MainWindow::setScalePercent(int percent) {
    const double scale = percent / 100.0;
    table_->setScale(scale);
    for (QAction* choice : findChildren<QAction*>())
        if (choice->data().toInt() == percent && choice->isCheckable()) choice->setChecked(true);
    // The window fits the table, as far as the screen allows.
    QSize size = table_->tableSize() + QSize(0, menuBar()->sizeHint().height());
    if (percent != 100) {
        if (const QScreen* screen = this->screen()) size = size.boundedTo(screen->availableGeometry().size() - (frameGeometry().size() - geometry().size()));
    }
    resize(size);
}

void MainWindow::Scale_Click(int percent) {
    setScalePercent(percent);
    Preferences::setScalePercent(percent);
}

void MainWindow::updateCommands() {
    const bool inPlay = program_.InPlay == 1;
    commands_.undo->setEnabled(game_.canUndo());
    commands_.hint->setEnabled(inPlay);
    commands_.demo->setEnabled(inPlay);
    // A deal can be analysed while it is played and after it ended, until the next.
    commands_.analysis->setEnabled(program_.HasDealt == 1);
}

void MainWindow::forgetPosition() {
    solverTask_->cancel();
    table_->clearMarks();
}

void MainWindow::New_Click() {
    if (!confirmAbandon()) return;
    demo_->stop();
    results_.abandon();
    runEngine([this] { game_.NewG(); });
}

void MainWindow::ChangeR_Click() {
    if (!confirmAbandon()) return;
    demo_->stop();
    {
        DealDialog dialog(program_, this, table_->scale());
        dialog.exec();
    }
    results_.abandon();
    runEngine([this] { game_.startDeal(); });
}

void MainWindow::Hi_Click() { results_.Hi_Click(); }

void MainWindow::ChDesk_Click() {
    BackChooser chooser(program_, [this](const QPixmap& pixmap) { table_->setStockPixmap(pixmap); }, this,
                        table_->scale());
    chooser.exec();
}

void MainWindow::mnuSound_Click(bool checked) {
    if (checked && !soundsOpened_) {
        sounds_->open();
        soundsOpened_ = true;
    }
    program_.SoundOn = checked ? 1 : 0;
}

void MainWindow::Exit_Click() {
    if (!confirmAbandon()) return;
    close();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Closing ends the program at once: the help window goes too, and with the
    // last window closed the application ends.
    if (help_) help_->close();
    // A deal left in play goes into the journal as abandoned.
    results_.abandon();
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

void MainWindow::Help_Click() { openHelp(QStringLiteral("Game.html")); }
void MainWindow::Story_Click() { openHelp(QStringLiteral("Histr.html")); }

void MainWindow::mnuAbout_Click() {
    AboutBox about(program_, this, table_->scale());
    about.exec();
}

void MainWindow::Undo_Click() {
    demo_->stop();
    runEngine([this] { game_.undo(); });
}

void MainWindow::Hint_Click() { askSolver(false); }
void MainWindow::Demo_Click() { askSolver(true); }

void MainWindow::askSolver(bool demo) {
    if (program_.InPlay != 1) return;
    demo_->stop();
    forgetPosition();
    solvingForDemo_ = demo;
    solverTask_->start<Solution>(
        [table = game_.table(), deck = program_.Deck](const std::atomic<bool>* cancel) {
            return Solver::solvePosition(table, deck, cancel);
        },
        [this](const Solution& solution) { solved(solution); });
}

void MainWindow::solved(const Solution& solution) {
    if (!solution.winnable) {
        MessageBoxes::information(this, QStringLiteral("Этот расклад уже не сойдётся."));
        return;
    }
    if (solvingForDemo_) {
        demo_->play(solution.line);
        return;
    }
    const std::string& first = solution.line.front();
    if (first == "S")
        table_->markStock();
    else
        table_->markCard(QString::fromStdString(first));
}

void MainWindow::Winnable_Click() {
    demo_->stop();
    WinnableDealsDialog dialog(this);
    if (dialog.exec() != QDialog::Accepted || dialog.chosen() < 0) return;
    if (!confirmAbandon()) return;
    results_.abandon();
    program_.DealNo = dialog.chosen();
    runEngine([this] { game_.startDeal(); });
}

void MainWindow::Analysis_Click() {
    if (program_.HasDealt != 1) return;
    demo_->stop();
    forgetPosition();
    const AnalysisDialog::Stand stand = program_.InPlay == 1 ? AnalysisDialog::Stand::InPlay
                                        : game_.table().PileSize[1] + game_.table().PileSize[2] == kCardCount
                                            ? AnalysisDialog::Stand::Won
                                            : AnalysisDialog::Stand::Lost;
    solverTask_->start<DealAnalysis>(
        [deck = program_.Deck, before = game_.tablesBefore(), steps = game_.steps(), now = game_.table(),
         ended = stand != AnalysisDialog::Stand::InPlay](const std::atomic<bool>* cancel) {
            return DealAnalyser::analyse(deck, before, steps, now, ended, cancel);
        },
        [this, stand](const DealAnalysis& analysis) { showAnalysis(analysis, stand); });
}

void MainWindow::showAnalysis(const DealAnalysis& analysis, AnalysisDialog::Stand stand) {
    const QString deal = qs(program_.DealNoText).trimmed();
    AnalysisDialog dialog(analysis, stand, game_.steps().size(), deal, this, table_->scale());
    dialog.exec();
    if (dialog.returnChosen()) runEngine([this, step = analysis.losingStep] { game_.returnToStep(step); });
}

void MainWindow::Journal_Click() {
    JournalDialog dialog(journal_.read(), this, table_->scale());
    dialog.exec();
}

void MainWindow::Timer1_Timer() {
    if (program_.InPlay != 1) {
        // Nothing turns until the next deal, which starts the timer again.
        iconTimer_.stop();
        return;
    }
    setWindowIcon(Artwork::iconFrame(program_.IconFrame));
    ++program_.IconFrame;
    if (program_.IconFrame == 4) program_.IconFrame = 0;
}

void MainWindow::moveCard(std::string_view code, int left, int top) { table_->moveCard(qs(code), left, top); }
void MainWindow::cardToFront(std::string_view code) { table_->cardToFront(qs(code)); }
void MainWindow::cardToBack(std::string_view code) { table_->cardToBack(qs(code)); }

void MainWindow::showBack() {
    table_->setStockVisible(true);
    if (!iconTimer_.isActive()) iconTimer_.start();
}

void MainWindow::hideBack() { table_->setStockVisible(false); }
void MainWindow::backToFront() { table_->stockToFront(); }
void MainWindow::setTitle(const std::string& title) { setWindowTitle(QString::fromStdString(title)); }
void MainWindow::playSound(Sound sound) { sounds_->play(sound); }
void MainWindow::information(const std::string& text) { MessageBoxes::information(this, QString::fromStdString(text)); }
bool MainWindow::question(const std::string& text) { return MessageBoxes::question(this, QString::fromStdString(text)); }

}  // namespace virsella::ui
