#include "StatisticsFile.h"

#include <QFile>
#include <QSaveFile>

#include "CountText.h"

namespace virsella {

namespace {
// More than any count could ever need; a stray huge file is not read whole.
constexpr qint64 kReadLimit = 64 * 1024;
}  // namespace

StatisticsFile::StatisticsFile(QString path) : path_(std::move(path)) {}

std::optional<std::string> StatisticsFile::readCountText() const {
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.read(kReadLimit);
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return firstField(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

std::string StatisticsFile::currentCount() const {
    const auto text = readCountText();
    return text && isWholeNumber(*text) ? *text : std::string("0");
}

std::optional<QString> StatisticsFile::writeCount(const std::string& digits) const {
    QSaveFile file(path_);
    const auto failure = [&file] {
        const QString reason = file.errorString();
        return reason.isEmpty() ? QStringLiteral("неизвестная ошибка") : reason;
    };
    if (!file.open(QIODevice::WriteOnly)) return failure();
    const std::string line = countLine(digits);
    const qint64 size = static_cast<qint64>(line.size());
    if (file.write(line.data(), size) != size || !file.flush()) {
        const QString reason = failure();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit()) return failure();
    return std::nullopt;
}

}  // namespace virsella
