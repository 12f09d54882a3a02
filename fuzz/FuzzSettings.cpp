// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file's reader and writer on any text: reading never fails; a
// choice saved reads back as saved; every other value reads as it did; and
// the save changes only the one line (or adds it, with its section where there
// was none), every other line standing as it stood.

#include <QByteArray>
#include <QList>
#include <array>
#include <cstdint>
#include <cstdlib>

#include "settings/SettingsText.h"

namespace {

constexpr std::array<const char*, 7> kKeys = {"scale", "fourColour", "smoothMoves", "statusLine",
                                              "quietRefusal", "fullScreen", "x"};
constexpr std::array<const char*, 6> kValues = {"100", "150", "200", "0", "true", "false"};

// The lines after the byte-order mark, which stands for nothing.
QList<QByteArray> linesOf(QByteArray text) {
    if (text.startsWith("\xEF\xBB\xBF")) text.remove(0, 3);
    QList<QByteArray> lines = text.split('\n');
    if (text.endsWith('\n') || text.isEmpty()) lines.removeLast();
    return lines;
}

bool added(const QByteArray& line, const QByteArray& setting) {
    QByteArray bare = line;
    if (bare.endsWith('\r')) bare.chop(1);
    return bare == setting || bare == "[table]" || bare.isEmpty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const QByteArray key = kKeys[data[0] % kKeys.size()];
    const QByteArray value = kValues[(data[0] / kKeys.size()) % kValues.size()];
    const QByteArray text(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));

    const QByteArray after = virsella::ui::withSetting(text, "table", key, value);
    if (virsella::ui::settingOf(after, "table", key) != value) std::abort();
    for (const char* other : kKeys)
        if (other != key && virsella::ui::settingOf(after, "table", other) != virsella::ui::settingOf(text, "table", other))
            std::abort();
    if (text.startsWith("\xEF\xBB\xBF") != after.startsWith("\xEF\xBB\xBF")) std::abort();

    const QList<QByteArray> before = linesOf(text);
    const QList<QByteArray> now = linesOf(after);
    const QByteArray setting = key + '=' + value;
    if (virsella::ui::settingOf(text, "table", key)) {
        // Changed in its place: one line differs, the others are the same.
        if (before.size() != now.size()) std::abort();
        int changed = 0;
        for (qsizetype i = 0; i < before.size(); ++i) changed += before[i] != now[i];
        if (changed > 1) std::abort();
    } else {
        // Added: the old lines in their order, with at most three new ones among them.
        qsizetype old = 0;
        int inserted = 0;
        for (const QByteArray& line : now) {
            if (old < before.size() && line == before[old])
                ++old;
            else if (added(line, setting))
                ++inserted;
            else
                std::abort();
        }
        if (old != before.size() || inserted > 3) std::abort();
    }
    return 0;
}
