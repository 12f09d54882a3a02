#pragma once
// frmMain: the game's main window. It holds the menus, the table in its scroll
// area and the turning icon, and it opens the dialogs; the deal itself is
// Play's. Every command starts with Play::begin().

#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <array>
#include <memory>

#include "MenuTable.h"
#include "help/HelpWindow.h"
#include "solver/DealAnalysis.h"

class QAction;
class QActionGroup;
class QScrollArea;

namespace virsella {
class Clock;
struct ProgramState;
}  // namespace virsella

namespace virsella::ui {

class Announcer;
class CardTable;
class Play;
class WindowMessages;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(ProgramState& program, Clock& clock, QWidget* parent = nullptr);
    ~MainWindow() override;

    CardTable* table() const { return table_; }
    Announcer* announcer() const { return announcer_; }
    Play* play() const { return play_; }
    QAction* action(Command command) const { return actions_[static_cast<std::size_t>(command)]; }
    // 100 (the game's own size), 150 or 200: the table, the window and the
    // dialogs grow by that much. Preferences::kFit: the table fills the window
    // as the player sizes it, never below its own size; the dialogs keep theirs.
    void setScalePercent(int percent);
    // The four-colour deck on the table, with its check mark.
    void setFourColour(bool on);
    // Cards that glide to their places, with its check mark.
    void setSmoothMoves(bool on);
    // The player's choices kept from the last run: the scale and the deck.
    void applyPreferences();
    QTimer* iconTimer() { return &iconTimer_; }
    HelpWindow* helpWindow() const { return help_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildMenus();
    // Where a command of the menus or their keys arrives.
    void run(Command command);
    bool confirmAbandon();
    void openHelp(const QString& fileName);
    // Commands that cannot act are greyed out, and back as soon as they can.
    void updateCommands();
    void showAnalysis(const DealAnalysis& analysis, DealStand stand);
    void fitTable();
    // The table at a scale, without choosing it: the window grows to fit it.
    void showScale(int percent);
    QSize windowSizeAt(int percent) const;
    // What the desktop's frame adds to the window.
    QSize frameExtent() const;
    // The scale the player chose, or the largest below it that the screen
    // holds, for this run only; `mayGrow`: back up to the choice where it fits.
    void fitScreen(bool mayGrow);
    double dialogScale() const;
    // A deal nobody ended, left by a kill, a crash or a power failure: the
    // player is asked whether to go on with it.
    void offerInterruptedDeal();

    void New_Click();
    void Replay_Click();
    void WinnableGame_Click();
    void ChangeR_Click();
    void ChDesk_Click();
    void mnuSound_Click();
    void Exit_Click();
    void mnuAbout_Click();
    void Winnable_Click();
    void Scale_Click(int percent);
    void Journal_Click();
    void Timer1_Timer();

    ProgramState& program_;
    CardTable* table_ = nullptr;
    QScrollArea* scrollArea_ = nullptr;
    std::unique_ptr<WindowMessages> boxes_;
    Play* play_ = nullptr;
    Announcer* announcer_ = nullptr;
    QPointer<HelpWindow> help_;
    QTimer iconTimer_;
    std::array<QAction*, kCommandCount> actions_{};
    QActionGroup* scales_ = nullptr;
    bool shown_ = false;
    bool fitting_ = false;
    int chosenPercent_ = 100;  // the player's choice
    int shownPercent_ = 100;   // what the table shows
    bool fittingScreen_ = false;  // a remembered choice, or one made on another screen: the screen may step it down
};

}  // namespace virsella::ui
