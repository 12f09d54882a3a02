#pragma once
// frmMain: the game's main window. It turns every click and command into a call
// of the engine, and it is the engine's shell: pictures, title, sounds, boxes.

#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <functional>

#include "AnalysisDialog.h"
#include "DealAnalysis.h"
#include "Game.h"
#include "GameResults.h"
#include "HelpWindow.h"
#include "Journal.h"
#include "Shell.h"
#include "Solver.h"
#include "StatisticsFile.h"

class QAction;
class QScrollArea;

namespace virsella::ui {

class CardTable;
class DemoPlayer;
class BackgroundTask;
class SoundBoard;

class MainWindow : public QMainWindow, public Shell {
    Q_OBJECT
public:
    MainWindow(ProgramState& program, Clock& clock, QWidget* parent = nullptr);
    ~MainWindow() override;

    CardTable* table() const { return table_; }
    // 100 (the game's own size), 150 or 200: the table, the window and the
    // dialogs grow by that much.
    void setScalePercent(int percent);
    SoundBoard* sounds() const { return sounds_; }
    Game& game() { return game_; }
    QAction* action(const QString& name) const;
    QTimer* iconTimer() { return &iconTimer_; }
    HelpWindow* helpWindow() const { return help_; }
    BackgroundTask* solverTask() const { return solverTask_; }
    DemoPlayer* demo() const { return demo_; }

    // Shell
    void moveCard(std::string_view code, int left, int top) override;
    void cardToFront(std::string_view code) override;
    void cardToBack(std::string_view code) override;
    void showBack() override;
    void hideBack() override;
    void backToFront() override;
    void setTitle(const std::string& title) override;
    void stateChanged() override;
    void playSound(Sound sound) override;
    void information(const std::string& text) override;
    bool question(const std::string& text) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct MenuEntry;
    void buildMenus();
    bool confirmAbandon();
    void openHelp(const QString& fileName);

    void New_Click();
    void ChangeR_Click();
    void Hi_Click();
    void ChDesk_Click();
    void mnuSound_Click(bool checked);
    void Exit_Click();
    void Help_Click();
    void Story_Click();
    void mnuAbout_Click();
    void Undo_Click();
    void Hint_Click();
    void Demo_Click();
    void Winnable_Click();
    void Scale_Click(int percent);
    void Analysis_Click();
    void showAnalysis(const DealAnalysis& analysis, AnalysisDialog::Stand stand);
    void Journal_Click();
    void Timer1_Timer();

    // Every call of the engine from a click goes through here: whatever was being
    // worked out or shown for the old position is dropped first.
    void act(std::int16_t GO, const std::string& code);
    void runEngine(const std::function<void()>& call);
    // Commands that cannot act are greyed out, and back as soon as they can.
    void updateCommands();
    // What the keyboard mark and a screen reader may reach on the table now.
    void updateTargets();
    void forgetPosition();
    void askSolver(bool demo);
    void solved(const Solution& solution);

    ProgramState& program_;
    Game game_;
    StatisticsFile statistics_;
    Journal journal_;
    GameResults results_;
    CardTable* table_ = nullptr;
    QScrollArea* scrollArea_ = nullptr;
    unsigned markedDeal_ = 0;
    SoundBoard* sounds_ = nullptr;
    QPointer<HelpWindow> help_;
    QTimer iconTimer_;
    bool soundsOpened_ = false;
    BackgroundTask* solverTask_ = nullptr;
    DemoPlayer* demo_ = nullptr;
    bool solvingForDemo_ = false;
    struct {
        QAction* undo = nullptr;
        QAction* hint = nullptr;
        QAction* demo = nullptr;
        QAction* analysis = nullptr;
    } commands_;
};

}  // namespace virsella::ui
