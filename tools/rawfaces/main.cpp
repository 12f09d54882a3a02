// SPDX-License-Identifier: GPL-3.0-or-later
// Turns the card faces' 1x masters into pixels the game maps without decoding:
// for each PNG given, OUTPUT_FOLDER/<its folder>/<its name>.argb holds its width
// and height (two 32-bit numbers in the machine's order) and then its pixels,
// premultiplied ARGB, 32 bits each, row by row. The build stores them in the
// program uncompressed; the PNGs stay the masters.
//   virsella-rawfaces OUTPUT_FOLDER ASSETS_FOLDER FILE...   (FILE relative to ASSETS_FOLDER)

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <cstdint>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: virsella-rawfaces OUTPUT_FOLDER ASSETS_FOLDER FILE...\n");
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    const QDir assets(QString::fromLocal8Bit(argv[2]));
    for (int i = 3; i < argc; ++i) {
        const QString name = QString::fromLocal8Bit(argv[i]);
        QImage image(assets.filePath(name));
        if (image.isNull()) {
            std::fprintf(stderr, "virsella-rawfaces: cannot read %s\n", argv[i]);
            return 1;
        }
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QString target = output.filePath(QFileInfo(name).path() + QLatin1Char('/') + QFileInfo(name).completeBaseName() +
                                               QStringLiteral(".argb"));
        QDir().mkpath(QFileInfo(target).path());
        QFile file(target);
        const std::uint32_t size[2] = {static_cast<std::uint32_t>(image.width()), static_cast<std::uint32_t>(image.height())};
        bool written = file.open(QIODevice::WriteOnly) &&
                       file.write(reinterpret_cast<const char*>(size), sizeof size) == sizeof size;
        for (int y = 0; written && y < image.height(); ++y)
            written = file.write(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4) == image.width() * 4;
        if (!written) {
            std::fprintf(stderr, "virsella-rawfaces: cannot write %s\n", qPrintable(target));
            return 1;
        }
    }
    return 0;
}
