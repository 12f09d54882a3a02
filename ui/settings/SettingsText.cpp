// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsText.h"

#include <QList>

namespace virsella::ui {

namespace {

const QByteArray kByteOrderMark = "\xEF\xBB\xBF";

// The section a "[name]" line opens, or nothing for any other line.
QByteArray sectionOf(const QByteArray& line) {
    const QByteArray trimmed = line.trimmed();
    return trimmed.startsWith('[') && trimmed.endsWith(']') ? trimmed.mid(1, trimmed.size() - 2).trimmed() : QByteArray();
}

// The key of a "key=value" line, or nothing for a comment or any other line.
QByteArray keyOf(const QByteArray& line) {
    const QByteArray trimmed = line.trimmed();
    if (trimmed.startsWith(';') || trimmed.startsWith('#')) return {};
    const qsizetype equals = trimmed.indexOf('=');
    return equals > 0 ? trimmed.left(equals).trimmed() : QByteArray();
}

// Where a comment after a value begins: at the blanks before a ';' or '#'
// that follows a blank; the line's end when there is none.
qsizetype commentStart(const QByteArray& line, qsizetype from) {
    for (qsizetype i = from + 1; i < line.size(); ++i) {
        if ((line[i] == ';' || line[i] == '#') && (line[i - 1] == ' ' || line[i - 1] == '\t')) {
            qsizetype start = i;
            while (start > from && (line[start - 1] == ' ' || line[start - 1] == '\t')) --start;
            return start;
        }
    }
    return line.size();
}

// The text without its byte-order mark, which stands for nothing.
QByteArray withoutMark(const QByteArray& text) { return text.startsWith(kByteOrderMark) ? text.mid(3) : text; }

}  // namespace

std::optional<QByteArray> settingOf(const QByteArray& text, const QByteArray& section, const QByteArray& key) {
    QByteArray current;
    for (QByteArray line : withoutMark(text).split('\n')) {
        if (line.endsWith('\r')) line.chop(1);
        if (const QByteArray opened = sectionOf(line); !opened.isEmpty()) {
            current = opened;
        } else if (current == section && keyOf(line) == key) {
            const qsizetype value = line.indexOf('=') + 1;
            return line.mid(value, commentStart(line, value) - value).trimmed();
        }
    }
    return std::nullopt;
}

QByteArray withSetting(const QByteArray& text, const QByteArray& section, const QByteArray& key, const QByteArray& value) {
    const QByteArray mark = text.startsWith(kByteOrderMark) ? kByteOrderMark : QByteArray();
    const QByteArray body = withoutMark(text);
    QList<QByteArray> lines = body.split('\n');
    const bool endedLine = body.isEmpty() || body.endsWith('\n');
    if (endedLine) lines.removeLast();  // the empty piece after the last line break
    // A file whose lines end in CR LF gets its new lines so too.
    const QByteArray end = body.contains("\r\n") ? "\r" : "";
    QByteArray current;
    qsizetype header = -1, lastInSection = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray opened = sectionOf(lines[i]);
        if (!opened.isEmpty()) {
            current = opened;
            if (current == section && header < 0) header = lastInSection = i;
            continue;
        }
        if (current != section) continue;
        if (keyOf(lines[i]) == key) {
            QByteArray line = lines[i];
            const bool crlf = line.endsWith('\r');
            if (crlf) line.chop(1);
            // The player's comment after the value stays.
            const QByteArray comment = line.mid(commentStart(line, line.indexOf('=') + 1));
            lines[i] = key + '=' + value + comment + (crlf ? "\r" : "");
            return mark + lines.join('\n') + (endedLine ? "\n" : "");
        }
        if (!keyOf(lines[i]).isEmpty()) lastInSection = i;  // after its last key, before comments that may head the next
    }
    const QByteArray setting = key + '=' + value + end;
    if (header >= 0) {
        lines.insert(lastInSection + 1, setting);
    } else {
        if (!lines.isEmpty() && !lines.back().trimmed().isEmpty()) lines << end;
        lines << '[' + section + ']' + end << setting;
    }
    return mark + lines.join('\n') + '\n';
}

}  // namespace virsella::ui
