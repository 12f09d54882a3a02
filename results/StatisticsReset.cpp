// SPDX-License-Identifier: GPL-3.0-or-later
#include "StatisticsReset.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <limits>
#include <optional>
#include <string>
#include <type_traits>

#include "CountText.h"
#include "FileAccess.h"

namespace virsella {

namespace {

constexpr qint64 kWhole = std::numeric_limits<qint64>::max();

// The game's two files, by the names the game gives them (links or not).
struct Files {
    QString journal;
    QString count;

    QString beside(const QString& path, const QString& name) const { return QFileInfo(path).path() + QLatin1Char('/') + name; }
    // The plan of a reset under way, beside the count.
    QString plan() const { return beside(count, FileAccess::stagedName(QFileInfo(count).fileName(), QStringLiteral("reset"))); }
};

// What a reset under way will do; written before anything else.
struct Plan {
    QString letters;      // six letters or digits, in the name of every hidden file of this reset
    QString countKept;    // the dated name the count is kept under, "" when it is not kept
    QString journalKept;  // ... and the journal
    qint64 journalSize = 0;                           // the journal's length as planned
    std::optional<FileAccess::Identity> journalFile;  // which file the journal was, if there was one

    QString suffix() const { return QStringLiteral("reset-") + letters; }
    // The old file, kept but not yet named: beside the name it will have.
    QString hidden(const Files& files, const QString& path, const QString& kept) const {
        return files.beside(path, FileAccess::stagedName(kept, suffix()));
    }
    // The new count, staged beside the count (or the file its link leads to).
    QString stagedCount(const Files& files) const { return FileAccess::stagedNameFor(files.count, suffix()); }

    QByteArray text() const {
        const auto name = [](const QString& kept) { return kept.isEmpty() ? QByteArray("-") : kept.toUtf8(); };
        QByteArray text = "virsella reset 1\nletters " + letters.toLatin1() + "\ncount " + name(countKept) + "\njournal " +
                          name(journalKept) + "\njournal-size " + QByteArray::number(journalSize) + "\njournal-file ";
        text += journalFile ? QByteArray::number(journalFile->device) + ' ' + QByteArray::number(journalFile->file) : "-";
        return text + '\n';
    }

    // Nothing but what text() writes for these files: never a path, never another name.
    static std::optional<Plan> parse(const QByteArray& text, const Files& files) {
        const QList<QByteArray> lines = text.split('\n');
        if (lines.size() != 7 || lines[0] != "virsella reset 1" || !lines[6].isEmpty()) return std::nullopt;
        const auto field = [&](int line, const QByteArray& name) -> std::optional<QByteArray> {
            if (!lines[line].startsWith(name + ' ')) return std::nullopt;
            return lines[line].mid(name.size() + 1);
        };
        const auto kept = [&](int line, const QByteArray& name, const QString& path) -> std::optional<QString> {
            const auto value = field(line, name);
            if (!value) return std::nullopt;
            if (*value == "-") return QString();
            const QFileInfo file(path);
            const QRegularExpression dated(QStringLiteral("^%1-\\d{4}-\\d{2}-\\d{2}(-[1-9]\\d{0,5})?\\.%2$")
                                               .arg(QRegularExpression::escape(file.completeBaseName()),
                                                    QRegularExpression::escape(file.suffix())));
            const QString decoded = QString::fromUtf8(*value);
            if (!dated.match(decoded).hasMatch()) return std::nullopt;
            return decoded;
        };
        Plan plan;
        const auto letters = field(1, "letters");
        const auto count = kept(2, "count", files.count);
        const auto journal = kept(3, "journal", files.journal);
        const auto size = field(4, "journal-size");
        const auto file = field(5, "journal-file");
        if (!letters || !QRegularExpression(QStringLiteral("^[A-Za-z0-9]{6}$")).match(QString::fromLatin1(*letters)).hasMatch() ||
            !count || !journal || !size || !file)
            return std::nullopt;
        plan.letters = QString::fromLatin1(*letters);
        plan.countKept = *count;
        plan.journalKept = *journal;
        const auto number = [](const QByteArray& digits, auto& value) {
            bool ok = !digits.isEmpty() && digits.size() <= 19 && (digits == "0" || digits[0] != '0');
            for (const char c : digits) ok = ok && c >= '0' && c <= '9';
            if (ok) value = static_cast<std::remove_reference_t<decltype(value)>>(digits.toULongLong(&ok));
            return ok;
        };
        if (!number(*size, plan.journalSize) || plan.journalSize < 0) return std::nullopt;
        if (*file != "-") {
            const QList<QByteArray> numbers = file->split(' ');
            FileAccess::Identity identity;
            if (numbers.size() != 2 || !number(numbers[0], identity.device) || !number(numbers[1], identity.file))
                return std::nullopt;
            plan.journalFile = identity;
        }
        return plan;
    }
};

QString randomLetters() {
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString letters;
    for (int i = 0; i < 6; ++i) letters += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(62)]);
    return letters;
}

bool hasContents(const QString& path) {
    const FileAccess::Read file = FileAccess::read(path, kWhole, FileAccess::Part::Nothing);
    return file.ok() && file.size > 0;
}

// Every hidden file of the plan gone, and the plan itself: nothing has changed.
void takeBack(const Files& files, const Plan& plan) {
    FileAccess::removeStaged(files.count, plan.stagedCount(files));
    if (!plan.countKept.isEmpty()) QFile::remove(plan.hidden(files, files.count, plan.countKept));
    if (!plan.journalKept.isEmpty()) QFile::remove(plan.hidden(files, files.journal, plan.journalKept));
    QFile::remove(files.plan());
}

// With the new count in place: the old files under their dated names, the
// journal afresh with any lines appended since the plan, the plan gone. Each
// part is done only if it is not done yet, so a start after a kill anywhere
// in it finishes it. Gives the dated names now there.
QStringList goOn(const Files& files, const Plan& plan, const StatisticsReset::Observer& observe) {
    QStringList kept;
    for (const auto& [path, name] : {std::pair{files.journal, plan.journalKept}, std::pair{files.count, plan.countKept}}) {
        if (name.isEmpty()) continue;
        const QString hidden = plan.hidden(files, path, name);
        if (FileAccess::exists(hidden)) FileAccess::renameToNew(hidden, files.beside(path, name));
        if (FileAccess::exists(files.beside(path, name))) kept << name;
    }
    if (observe) observe(StatisticsReset::Step::OldNamed);
    if (plan.journalFile && FileAccess::identity(files.journal) == plan.journalFile) {
        // Still the old journal. Lines another window appended once the count
        // was in place belong to the new one; the kept journal ends where the
        // old one did, also where it is a second name of the same file.
        const FileAccess::Read now = FileAccess::read(files.journal, kWhole, FileAccess::Part::Nothing);
        const qint64 since = now.ok() ? std::max<qint64>(0, now.size - plan.journalSize) : 0;
        const QByteArray added = since > 0 ? FileAccess::read(files.journal, since, FileAccess::Part::Tail).bytes : QByteArray();
        const QString keptJournal = files.beside(files.journal, plan.journalKept);
        const FileAccess::Read old = FileAccess::read(files.journal, plan.journalSize, FileAccess::Part::Head);
        bool keptWhole = old.ok() && old.bytes.size() == plan.journalSize;
        if (keptWhole && !plan.journalKept.isEmpty()) {
            if (FileAccess::identity(keptJournal) == plan.journalFile) {
                // A second name of the journal: cut to what was kept, as a file of its own.
                if (since > 0) keptWhole = !FileAccess::replace(keptJournal, old.bytes, FileAccess::Links::Refuse);
            } else {
                const FileAccess::Read copy = FileAccess::read(keptJournal, plan.journalSize);
                keptWhole = copy.ok() && copy.bytes == old.bytes;
            }
        } else if (plan.journalKept.isEmpty()) {
            keptWhole = plan.journalSize == 0;
        }
        // The journal starts afresh only once its old lines are kept whole;
        // else it stays as it is, and the next start tries again.
        if (!keptWhole || FileAccess::replace(files.journal, added)) return kept;
    } else if (!plan.journalFile && !FileAccess::exists(files.journal)) {
        FileAccess::replace(files.journal, QByteArray());
    }
    if (observe) observe(StatisticsReset::Step::JournalInPlace);
    QFile::remove(files.plan());
    return kept;
}

// A reset that a kill cut short: taken back until its count was in place,
// finished after. Under both locks.
void recoverLocked(const Files& files) {
    const FileAccess::Read text = FileAccess::read(files.plan(), 4096);
    if (text.status == FileAccess::Read::Status::Missing) {
        // A new count staged before its plan was written.
        for (const QString& name : FileAccess::stagedFiles(files.count, QStringLiteral("reset-[A-Za-z0-9]{6}")))
            FileAccess::removeStaged(files.count, name);
        return;
    }
    if (!text.ok()) return;  // not a file the game made: left alone
    const std::optional<Plan> plan = Plan::parse(text.bytes, files);
    if (!plan) {
        QFile::remove(files.plan());
        return;
    }
    if (FileAccess::isStaged(files.count, plan->stagedCount(files)))
        takeBack(files, *plan);
    else
        goOn(files, *plan, {});
}

// Whether a reset may have been cut short: looked at without any lock, which
// would make the game's files where there are none.
bool mayBeUnfinished(const Files& files) {
    return FileAccess::exists(files.plan()) || !FileAccess::stagedFiles(files.count, QStringLiteral("reset-[A-Za-z0-9]{6}")).isEmpty();
}

}  // namespace

QString StatisticsReset::keptName(const QString& fileName, const QDate& day, int number) {
    const QFileInfo info(fileName);
    QString name = info.completeBaseName() + QLatin1Char('-') + day.toString(QStringLiteral("yyyy-MM-dd"));
    if (number > 1) name += QStringLiteral("-%1").arg(number);
    return name + QLatin1Char('.') + info.suffix();
}

void StatisticsReset::recover(const QString& journalPath, const QString& countPath) {
    const Files files{journalPath, countPath};
    if (!mayBeUnfinished(files)) return;
    FileAccess::whileLocked(countPath, [&]() -> std::optional<QString> {
        return FileAccess::whileLocked(journalPath, [&]() -> std::optional<QString> {
            recoverLocked(files);
            return std::nullopt;
        });
    });
}

StatisticsReset::Result StatisticsReset::reset(const QString& journalPath, const QString& countPath, const QDate& today,
                                               const Observer& observe) {
    const Files files{journalPath, countPath};
    const auto step = [&](Step reached) {
        if (observe) observe(reached);
    };
    Result result;
    const auto failure = FileAccess::whileLocked(countPath, [&]() -> std::optional<QString> {
        return FileAccess::whileLocked(journalPath, [&]() -> std::optional<QString> {
            recoverLocked(files);
            // The first number of the day whose names are both free.
            const QString journalName = QFileInfo(journalPath).fileName();
            const QString countName = QFileInfo(countPath).fileName();
            int number = 1;
            while (FileAccess::exists(files.beside(journalPath, keptName(journalName, today, number))) ||
                   FileAccess::exists(files.beside(countPath, keptName(countName, today, number))))
                ++number;
            Plan plan;
            plan.letters = randomLetters();
            if (hasContents(journalPath)) plan.journalKept = keptName(journalName, today, number);
            if (hasContents(countPath)) plan.countKept = keptName(countName, today, number);
            const FileAccess::Read journal = FileAccess::read(journalPath, kWhole, FileAccess::Part::Nothing);
            if (journal.ok()) {
                plan.journalSize = journal.size;
                plan.journalFile = FileAccess::identity(journalPath);
            }
            // The new count is staged before the plan names it, so a plan
            // without its staged count means the count is in place.
            const std::string zero = countLine("0");
            FileAccess::Staged count;
            if (auto failed = FileAccess::stage(countPath, QByteArray(zero.data(), static_cast<qsizetype>(zero.size())), count,
                                                plan.suffix()))
                return failed;
            step(Step::CountStaged);
            if (auto failed = FileAccess::replace(files.plan(), plan.text(), FileAccess::Links::Refuse)) {
                FileAccess::discard(count);
                return failed;
            }
            step(Step::Planned);
            for (const auto& [path, name] : {std::pair{journalPath, plan.journalKept}, std::pair{countPath, plan.countKept}}) {
                if (name.isEmpty()) continue;
                if (auto failed = FileAccess::keepAs(path, plan.hidden(files, path, name), kWhole)) {
                    takeBack(files, plan);
                    return failed;
                }
            }
            step(Step::OldKept);
            if (auto failed = FileAccess::commit(count, FileAccess::Failure::KeepStaged)) {
                takeBack(files, plan);
                return failed;
            }
            step(Step::CountInPlace);
            result.kept = goOn(files, plan, observe);
            return std::nullopt;
        });
    });
    result.done = !failure;
    if (failure) {
        result.reason = *failure;
        result.kept.clear();
    }
    return result;
}

}  // namespace virsella
