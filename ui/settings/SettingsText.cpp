#include "SettingsText.h"

#include <QList>

namespace virsella::ui {

namespace {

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

}  // namespace

std::optional<QByteArray> settingOf(const QByteArray& text, const QByteArray& section, const QByteArray& key) {
    QByteArray current;
    for (const QByteArray& line : text.split('\n')) {
        if (const QByteArray opened = sectionOf(line); !opened.isEmpty())
            current = opened;
        else if (current == section && keyOf(line) == key)
            return line.mid(line.indexOf('=') + 1).trimmed();
    }
    return std::nullopt;
}

QByteArray withSetting(const QByteArray& text, const QByteArray& section, const QByteArray& key, const QByteArray& value) {
    const QByteArray setting = key + '=' + value;
    QList<QByteArray> lines = text.split('\n');
    const bool endedLine = text.isEmpty() || text.endsWith('\n');
    if (endedLine) lines.removeLast();  // the empty piece after the last line break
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
            const bool crlf = lines[i].endsWith('\r');
            lines[i] = setting + (crlf ? "\r" : "");
            return lines.join('\n') + (endedLine ? "\n" : "");
        }
        if (!keyOf(lines[i]).isEmpty()) lastInSection = i;  // after its last key, before comments that may head the next
    }
    if (header >= 0) {
        lines.insert(lastInSection + 1, setting);
    } else {
        if (!lines.isEmpty() && !lines.back().trimmed().isEmpty()) lines << QByteArray();
        lines << '[' + section + ']' << setting;
    }
    return lines.join('\n') + '\n';
}

}  // namespace virsella::ui
