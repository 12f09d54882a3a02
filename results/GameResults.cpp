// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameResults.h"

#include <algorithm>
#include <string>

#include <QDateTime>
#include <QElapsedTimer>
#include <QRandomGenerator>

#include "CountText.h"
#include "DealGenerator.h"
#include "DealNumber.h"
#include "Game.h"
#include "KeptDeal.h"
#include "Messages.h"
#include "MoveRule.h"
#include "ProgramState.h"
#include "Shell.h"
#include "StatisticsFile.h"
#include "StatisticsReset.h"
#include "solver/Solver.h"

namespace virsella {

namespace {

std::string now() { return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString(); }

// The deck of a kept deal's number, as the game deals it.
std::string deckOf(const KeptDeal& deal) {
    return DealGenerator().deckOrder(evaluateDealEntry(deal.number).dealNo);
}

}  // namespace

GameResults::GameResults(Game& game, StatisticsFile& file, Journal& journal, DealKeeper& keeper, Messages& messages)
    : game_(game), file_(file), journal_(journal), keeper_(keeper), messages_(messages), now_([] {
          static QElapsedTimer clock = [] {
              QElapsedTimer started;
              started.start();
              return started;
          }();
          return clock.elapsed();
      }) {}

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
    endDeal(JournalEntry::Result::Won);
    if (game_.program().SoundOn == 1) game_.shell().playSound(Sound::sndWin);
    if (messages_.question(std::string(kWinText))) game_.NewG();
}

void GameResults::lose() {
    endDeal(JournalEntry::Result::Lost);
    if (game_.program().SoundOn == 1) game_.shell().playSound(Sound::sndLose);
    if (messages_.question(std::string(kLoseText))) game_.NewG();
}

void GameResults::endDeal(JournalEntry::Result result) {
    KeptDeal ended = dealInPlay();
    stoppedAt_ = ended.seconds;
    stoppedDeal_ = game_.dealSerial();
    ended.end = DealEnd{result, std::nullopt, now(), std::nullopt};
    // Worked out before any lock is taken: a few milliseconds of the solver.
    const JournalEntry entry = entryOf(ended, game_.program().Deck);
    if (result == JournalEntry::Result::Lost && countLostGame(ended, entry)) {
        keeper_.forget();
        return;
    }
    // Won, abandoned, or a loss whose count could not be read: nothing to count later.
    keeper_.keep(ended);
    record(entry);
    keeper_.forget();
}

bool GameResults::countLostGame(KeptDeal& ended, const JournalEntry& entry) {
    using Status = StatisticsFile::Update::Status;
    // Under the count's lock, with the raised count staged beside it: the
    // kept deal names the staged file, then the deal is journaled, then the
    // count is put in place. A start after a kill at any point knows what was
    // done: the staged file is there until the count is raised, and the
    // journal line carries the deal's id.
    // The staged file bears the deal's id, so a start finds it even where
    // this window keeps no deal (another window keeps its own).
    bool journaled = false;
    const StatisticsFile::Update update = file_.addOne(
        [&](const std::string&, const QString& staged) {
            ended.end->staged = staged.toStdString();
            keeper_.keep(ended);
            record(entry);
            journaled = true;
            return true;
        },
        StatisticsFile::lossSuffix(ended.id));
    if (update.status == Status::Unreadable)
        // Written over, a count the game cannot read could only come out smaller.
        tell(QStringLiteral("Проигрыш не записан в статистику: файл \"%1\" не читается (%2). Файл оставлен как был.")
                 .arg(file_.path(), update.reason));
    else if (update.status == Status::Failed)
        // A count that silently stops growing would mislead the player.
        tell(QStringLiteral("Не удалось записать статистику в файл \"%1\":\n%2").arg(file_.path(), update.reason));
    if (journaled) return true;
    ended.end->staged.reset();
    return false;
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
    if (game_.program().InPlay == 1 && !game_.steps().empty()) endDeal(JournalEntry::Result::Abandoned);
}

KeptDeal GameResults::dealInPlay() const {
    const std::string& title = game_.program().DealNoText;
    KeptDeal deal;
    deal.number = title.substr(std::min(title.find_first_not_of(' '), title.size()));
    deal.helps = helps();
    deal.steps = game_.steps();
    deal.seconds = secondsPlayed();
    deal.id = dealId();
    return deal;
}

std::string GameResults::dealId() const {
    // Each deal its own, drawn when it is first asked for; a deal put back keeps its own.
    if (idDeal_ != game_.dealSerial() || id_.empty()) {
        idDeal_ = game_.dealSerial();
        id_ = QString::number(QRandomGenerator::system()->generate64(), 16).rightJustified(16, QLatin1Char('0')).toStdString();
    }
    return id_;
}

void GameResults::continueEnded() {
    if (stoppedDeal_ != game_.dealSerial()) return;
    // Its journal line is written: what is played from here ends with a line
    // of its own, under an id of its own, its clock going on from its end.
    stoppedDeal_ = 0;
    restoreSeconds(stoppedAt_);
    id_.clear();
}

void GameResults::restoreId(const std::string& id) {
    idDeal_ = game_.dealSerial();
    id_ = id;
}

int GameResults::secondsPlayed() const {
    if (timedDeal_ != game_.dealSerial()) return 0;
    // Once the deal has ended its clock stands at what its journal line says.
    if (stoppedDeal_ == game_.dealSerial()) return stoppedAt_;
    return secondsBefore_ + static_cast<int>((now_() - firstStepAt_) / 1000);
}

void GameResults::restoreSeconds(int seconds) {
    timedDeal_ = game_.dealSerial();
    firstStepAt_ = now_();
    secondsBefore_ = seconds;
}

void GameResults::keepInPlay() {
    // The deal's clock starts with its first step.
    if (timedDeal_ != game_.dealSerial() && !game_.steps().empty()) restoreSeconds(0);
    if (game_.program().InPlay == 1 && !game_.steps().empty())
        // Failing to keep it costs nothing now; the player is not troubled with it.
        keeper_.keep(dealInPlay());
    else
        keeper_.forget();
}

std::optional<KeptDeal> GameResults::takeInterrupted() {
    // A statistics reset a kill cut short is finished or taken back first.
    StatisticsReset::recover(journal_.path(), file_.path());
    const DealKeeper::Found found = keeper_.read();
    std::optional<KeptDeal> offered;
    bool endLeft = false;
    if (!found.deal) {
        // Nothing the game could put back: put aside.
        if (found.unusable) {
            keeper_.adopt();
            keeper_.forget();
        }
    } else {
        KeptDeal deal = *found.deal;
        // An end is honoured only when the steps played again end so; a damaged
        // or false one is left out, the deal kept, and the player told.
        if (deal.endUnreadable || (deal.end && !endReplays(deal))) {
            deal.end.reset();
            tell(QStringLiteral("Конец прерванной партии не прочитан или не сходится с её ходами и не учтён."));
        }
        if (deal.end) {
            endLeft = !finishEnded(deal);
        } else if (deal.steps.empty() || journaled(deal) || !replayableNumber(deal)) {
            // Never played, ended already (its journal line is there), or nothing the game could put back.
            keeper_.adopt();
            keeper_.forget();
        } else {
            offered = deal;
        }
    }
    // An end left for the next start keeps its staged count, and the count
    // could not be had: nothing more is done with it now.
    if (!endLeft) {
        // Losses of windows that kept no deal, cut short by a kill.
        const Journal::Reading journal = journal_.read();
        file_.finishLosses([&](const std::string& id) {
            return std::any_of(journal.entries.begin(), journal.entries.end(),
                               [&](const JournalEntry& entry) { return entry.id == id; });
        });
        file_.removeStaleTemporaries();
    }
    keeper_.removeStaleTemporaries();
    return offered;
}

bool GameResults::journaled(const KeptDeal& deal) const {
    const Journal::Reading journal = journal_.read();
    return std::any_of(journal.entries.begin(), journal.entries.end(), [&](const JournalEntry& entry) {
        // By the deal's id; files of earlier versions have none, and their end's time says.
        if (!deal.id.empty()) return entry.id == deal.id;
        return deal.end && entry.when == deal.end->when && entry.deal == deal.number && entry.result == deal.end->result;
    });
}

bool GameResults::finishEnded(const KeptDeal& deal) {
    const DealEnd& end = *deal.end;
    if (end.result == JournalEntry::Result::Lost && (end.staged || end.countBefore)) {
        const StatisticsFile::Update update =
            end.staged ? file_.finishStaged(QString::fromStdString(*end.staged))
                       // Earlier versions: raised already when it is no longer what it was just before.
                       : file_.addOne([&](const std::string& current, const QString&) { return current == *end.countBefore; });
        if (update.status == StatisticsFile::Update::Status::Failed ||
            update.status == StatisticsFile::Update::Status::Unreadable) {
            // Kept until the count is raised: the next start tries again.
            tell(QStringLiteral("Не удалось записать статистику в файл \"%1\":\n%2\nПроигрыш будет записан при следующем "
                                "запуске.")
                     .arg(file_.path(), update.reason));
            keeper_.leave();
            return false;
        }
    }
    keeper_.adopt();
    if (!journaled(deal)) record(entryOf(deal, deckOf(deal)));
    keeper_.forget();
    return true;
}

void GameResults::abandonKept(const KeptDeal& deal) {
    keeper_.adopt();
    if (deal.steps.empty()) {
        keeper_.forget();
        return;
    }
    KeptDeal ended = deal;
    ended.end = DealEnd{JournalEntry::Result::Abandoned, std::nullopt, now(), std::nullopt};
    keeper_.keep(ended);
    finishEnded(ended);
}

void GameResults::noteHelp(unsigned help) { restoreHelps(helps() | help); }

unsigned GameResults::helps() const { return helpsDeal_ == game_.dealSerial() ? helps_ : 0; }

void GameResults::restoreHelps(unsigned helps) {
    helps_ = helps;
    helpsDeal_ = game_.dealSerial();
}

JournalEntry GameResults::entryOf(const KeptDeal& deal, const std::string& deck) {
    JournalEntry entry;
    entry.id = deal.id;
    entry.when = deal.end->when;
    entry.deal = deal.number;
    entry.result = deal.end->result;
    for (const std::string& step : deal.steps) ++(step == "S" ? entry.stockClicks : entry.moves);
    entry.helps = deal.helps;
    entry.seconds = deal.seconds;
    // A few milliseconds at most, once a deal.
    entry.winnable = Solver::solveDeck(deck).winnable;
    return entry;
}

void GameResults::record(const JournalEntry& entry) {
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
