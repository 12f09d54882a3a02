#include "GameResults.h"

#include <string>

#include "CountText.h"
#include "Game.h"
#include "ProgramState.h"
#include "Shell.h"
#include "StatisticsFile.h"

namespace virsella {

GameResults::GameResults(Game& game, StatisticsFile& file) : game_(game), file_(file) {}

void GameResults::Win() {
    game_.program().InPlay = 0;
    game_.shell().hideBack();
    if (game_.program().SoundOn == 1) game_.shell().playSound(Sound::sndWin);
    if (game_.shell().question(std::string(kWinText))) game_.NewG();
}

void GameResults::lose() {
    game_.program().InPlay = 0;
    game_.shell().hideBack();
    countLostGame();
    if (game_.program().SoundOn == 1) game_.shell().playSound(Sound::sndLose);
    if (game_.shell().question(std::string(kLoseText))) game_.NewG();
}

void GameResults::countLostGame() {
    const auto failure = file_.writeCount(incrementDecimal(file_.currentCount()));
    if (!failure) return;
    // A count that silently stops growing would mislead the player.
    const QString text =
        QStringLiteral("Не удалось записать статистику в файл \"%1\":\n%2").arg(file_.path(), *failure);
    game_.shell().information(text.toStdString());
}

void GameResults::Hi_Click() {
    // A missing or empty file means no game has been lost yet.
    const std::string countText = file_.readCountText().value_or("");
    game_.shell().information(statisticsText(countText.empty() ? "0" : countText));
}

std::string GameResults::statisticsText(std::string_view countText) {
    std::string text = "За время существования данной версии файла";
    text += "\n\r\r";
    text += "            пасьянс НЕ сошёлся ";
    text += countText;
    text += ' ';
    text += timesWord(countText);
    return text;
}

}  // namespace virsella
