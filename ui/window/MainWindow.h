// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// frmMain: the game's main window. It holds the menus, the table in its scroll
// area, the line below it and the turning icon, and it opens the dialogs; the
// deal itself is Play's, the table's size WindowScale's. Every command starts
// with Play::begin().

#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <optional>
#include <vector>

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
// The commands of the menus (MenuTable.h); declared here without their values.
enum class Command : int;
class Play;
class StatusLine;
class WindowMessages;
class WindowScale;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(ProgramState& program, Clock& clock, QWidget* parent = nullptr);
    ~MainWindow() override;

    CardTable* table() const { return table_; }
    Announcer* announcer() const { return announcer_; }
    Play* play() const { return play_; }
    StatusLine* statusLine() const { return statusLine_; }
    QAction* action(Command command) const;
    // 100 (the game's own size), 150 or 200: the table, the window and the
    // dialogs grow by that much. Preferences::kFit: the table fills the window
    // as the player sizes it, never below its own size; the dialogs keep theirs.
    void setScalePercent(int percent);
    // A switch of the Вид menu (ViewSwitches) on or off, with its check mark.
    void setSwitch(Command command, bool on);
    // The player's choices kept from the last run.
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
    double dialogScale() const;
    // A deal nobody ended, left by a kill, a crash or a power failure: the
    // player is asked whether to go on with it.
    void offerInterruptedDeal();
    // F6: what lies on the table, and whether it can come out when the line below says so.
    void sayPosition();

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
    void Switch_Click(Command command);
    // A choice the settings file could not keep: told once a run.
    void tellUnkept(const std::optional<QString>& reason);
    void Journal_Click();
    void Timer1_Timer();

    ProgramState& program_;
    CardTable* table_ = nullptr;
    QScrollArea* scrollArea_ = nullptr;
    std::unique_ptr<WindowMessages> boxes_;
    std::unique_ptr<WindowScale> scale_;
    Play* play_ = nullptr;
    StatusLine* statusLine_ = nullptr;
    Announcer* announcer_ = nullptr;
    QPointer<HelpWindow> help_;
    QTimer iconTimer_;
    std::vector<QAction*> actions_;  // by Command
    QActionGroup* scales_ = nullptr;
    bool shown_ = false;
    bool settingsTold_ = false;
};

}  // namespace virsella::ui
