// SPDX-License-Identifier: GPL-3.0-or-later
#include "TableShell.h"

#include <utility>

#include "Utf8.h"
#include "sound/SoundBoard.h"
#include "table/CardTable.h"

namespace virsella::ui {

TableShell::TableShell(CardTable& table, SoundBoard& sounds, ShowTitle showTitle)
    : table_(table), sounds_(sounds), showTitle_(std::move(showTitle)) {}

void TableShell::moveCard(std::string_view code, int left, int top) { table_.moveCard(fromUtf8(code), left, top); }
void TableShell::cardToFront(std::string_view code) { table_.cardToFront(fromUtf8(code)); }
void TableShell::cardToBack(std::string_view code) { table_.cardToBack(fromUtf8(code)); }
void TableShell::showBack() { table_.setStockVisible(true); }
void TableShell::hideBack() { table_.setStockVisible(false); }
void TableShell::backToFront() { table_.stockToFront(); }
void TableShell::setTitle(const std::string& title) { title_ = fromUtf8(title); }

void TableShell::showTitle() {
    if (title_) showTitle_(*std::exchange(title_, std::nullopt));
}
void TableShell::playSound(Sound sound) { sounds_.play(sound); }

}  // namespace virsella::ui
