#include "GameResults.h"

#include <algorithm>
#include <string>

#include <QDateTime>

#include "CountText.h"
#include "Game.h"
#include "Messages.h"
#include "MoveRule.h"
#include "ProgramState.h"
#include "Shell.h"
#include "StatisticsFile.h"
#include "solver/Solver.h"

namespace virsella {

GameResults::GameResults(Game& game, StatisticsFile& file, Journal& journal, Messages& messages)
    : game_(game), file_(file), journal_(journal), messages_(messages) {}

void GameResults::settle(Game::Outcome outcome) {
    switch (outcome) {
    case Game::Outcome::Refused: messages_.information(std::string(kIllegalMoveText)); break;
    case Game::Outcome::Won: Win(); break;
    case Game::Outcome::Lost: lose(); break;
    case Game::Outcome::Ignored:
    case Game::Outcome::Changed: break;
    }
}

void GameResults::Win() {
    record(JournalEntry::Result::Won);
    if (game_.program().SoundOn == 1) game_.shell().playSound(Sound::sndWin);
    if (messages_.question(std::string(kWinText))) game_.NewG();
}

void GameResults::lose() {
    countLostGame();
    record(JournalEntry::Result::Lost);
    if (game_.program().SoundOn == 1) game_.shell().playSound(Sound::sndLose);
    if (messages_.question(std::string(kLoseText))) game_.NewG();
}

void GameResults::countLostGame() {
    using Status = StatisticsFile::Update::Status;
    const StatisticsFile::Update update = file_.addOne();
    if (update.status == Status::Unreadable)
        // Written over, a count the game cannot read could only come out smaller.
        tell(QStringLiteral("Проигрыш не записан в статистику: файл \"%1\" не читается (%2). Файл оставлен как был.")
                 .arg(file_.path(), update.reason));
    else if (update.status == Status::Failed)
        // A count that silently stops growing would mislead the player.
        tell(QStringLiteral("Не удалось записать статистику в файл \"%1\":\n%2").arg(file_.path(), update.reason));
}

void GameResults::Hi_Click() {
    using Status = StatisticsFile::Count::Status;
    const StatisticsFile::Count count = file_.read();
    if (count.status == Status::Unreadable) {
        tell(QStringLiteral("Не удалось прочитать статистику из файла \"%1\": %2.").arg(file_.path(), count.reason));
        return;
    }
    // A missing or empty file means no game has been lost yet.
    const std::string countText = count.text.empty() ? "0" : count.text;
    messages_.information(statisticsText(countText));
}

void GameResults::abandon() {
    // A deal left before its first click was never played.
    if (game_.program().InPlay == 1 && !game_.steps().empty()) record(JournalEntry::Result::Abandoned);
}

void GameResults::noteHelp(unsigned help) { restoreHelps(helps() | help); }

unsigned GameResults::helps() const { return helpsDeal_ == game_.dealSerial() ? helps_ : 0; }

void GameResults::restoreHelps(unsigned helps) {
    helps_ = helps;
    helpsDeal_ = game_.dealSerial();
}

void GameResults::record(JournalEntry::Result result) {
    JournalEntry entry;
    entry.when = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
    const std::string& title = game_.program().DealNoText;
    entry.deal = title.substr(std::min(title.find_first_not_of(' '), title.size()));
    entry.result = result;
    for (const std::string& step : game_.steps()) ++(step == "S" ? entry.stockClicks : entry.moves);
    entry.helps = helps();
    // A few milliseconds at most, once a deal.
    entry.winnable = Solver::solveDeck(game_.program().Deck).winnable;
    const auto failure = journal_.append(entry);
    if (!failure || journalFailureTold_) return;
    journalFailureTold_ = true;
    // Later deals are still offered to the journal; only the telling is once a run.
    tell(QStringLiteral("Не удалось записать партию в журнал \"%1\": %2. Игра продолжается; "
                        "до конца этого запуска об этом больше не будет сказано.")
             .arg(journal_.path(), *failure));
}

void GameResults::tell(const QString& text) { messages_.information(text.toStdString()); }

std::string GameResults::statisticsText(std::string_view countText) {
    std::string text(kStatisticsStart);
    text += displayCount(countText);
    text += ' ';
    text += timesWord(countText);
    return text;
}

}  // namespace virsella
