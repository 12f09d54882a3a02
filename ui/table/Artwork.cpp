// SPDX-License-Identifier: GPL-3.0-or-later
#include "Artwork.h"

#include <QFileInfo>
#include <QImage>
#include <QResource>
#include <cstdint>
#include <cstring>

namespace virsella::ui {

QPixmap Artwork::load(const QString& path) {
    if (path.startsWith(QLatin1String(":/cards")) && !path.contains(QLatin1Char('@'))) {
        QString raw = path;
        raw.replace(0, 2, QStringLiteral(":/raw/"));
        raw.replace(raw.size() - 4, 4, QStringLiteral(".argb"));
        const QResource stored(raw);
        // Stored uncompressed, the pixels are read where the program lies.
        if (stored.isValid() && stored.compressionAlgorithm() == QResource::NoCompression && stored.size() > 8) {
            std::uint32_t size[2] = {};
            std::memcpy(size, stored.data(), sizeof size);
            if (stored.size() == 8 + qint64(size[0]) * size[1] * 4)
                return QPixmap::fromImage(QImage(stored.data() + 8, int(size[0]), int(size[1]), int(size[0]) * 4,
                                                 QImage::Format_ARGB32_Premultiplied));
        }
    }
    return QPixmap(path);
}

QPixmap Artwork::masterFor(const QString& path, const QSize& devicePixels) {
    // The masters: the picture itself, then @2x and @4x where they are drawn.
    QPixmap best = load(path);
    for (const char* suffix : {"@2x", "@4x"}) {
        if (best.isNull() || best.width() >= devicePixels.width()) break;
        QString finer = path;
        finer.insert(finer.lastIndexOf(QLatin1Char('.')), QLatin1String(suffix));
        const QPixmap master(finer);
        if (master.isNull()) break;
        best = master;
    }
    return best;
}

QString Artwork::cardFace(const QString& code, bool fourColour) {
    // Hearts and spades keep their colours in the four-colour deck.
    const bool recoloured = fourColour && (code.at(0) == QLatin1Char('B') || code.at(0) == QLatin1Char('T'));
    return QStringLiteral(":/%1/%2_%3.png").arg(recoloured ? QStringLiteral("cards4") : QStringLiteral("cards")).arg(code.at(0)).arg(code.at(1));
}

QString Artwork::builtInBack() { return QStringLiteral(":/back.png"); }

namespace {
// An icon drawn at 32 and at 16 pixels: ":/icons/<name>32.png" and "...16.png".
QIcon iconInTwoSizes(const QString& name) {
    QIcon icon;
    for (const int size : {32, 16})
        icon.addFile(QStringLiteral(":/icons/%1%2.png").arg(name).arg(size), QSize(size, size));
    return icon;
}
}  // namespace

QIcon Artwork::windowIcon() { return iconInTwoSizes(QStringLiteral("heart")); }

QIcon Artwork::iconFrame(int frame) {
    // QIcon picks loopN@2x.png by itself on high-density displays.
    return QIcon(QStringLiteral(":/icons/loop%1.png").arg(frame));
}

QIcon Artwork::aboutIcon() { return iconInTwoSizes(QStringLiteral("about")); }

QPixmap Artwork::beaconCell(int cell, const QSize& devicePixels) {
    // The strip's masters are decoded once: QPixmap keeps them in its cache.
    const QSize wanted = devicePixels.isEmpty() ? QSize(60, 45) : devicePixels;
    const QPixmap strip = masterFor(QStringLiteral(":/beacon.png"), QSize(wanted.width() * 16, wanted.height()));
    const int factor = std::max(1, static_cast<int>(strip.width() / 960));
    const QPixmap picture = strip.copy(cell * 60 * factor, 0, 60 * factor, 45 * factor);
    return picture.size() == wanted ? picture : picture.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace virsella::ui
