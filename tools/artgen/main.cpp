// SPDX-License-Identifier: GPL-3.0-or-later
// Makes all of the game's artwork, sounds and help pictures anew:
//   virsella-artgen REPOSITORY_ROOT

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstring>

#include "CardBacks.h"
#include "CardFaces.h"
#include "GifWriter.h"
#include "HelpPictures.h"
#include "IcoWriter.h"
#include "Icons.h"
#include "WaveSynth.h"

namespace {

const char* const kSuits = "BHTP";
const char* const kRanks = "67890JQKA";
// The suits whose colour the four-colour deck changes: diamonds blue, clubs green.
const char* const kFourColourSuits = "BT";

bool failed = false;

void save(const QImage& image, const QString& path, const char* format = "PNG", int quality = -1) {
    QDir().mkpath(QFileInfo(path).path());
    if (!image.save(path, format, quality)) {
        std::fprintf(stderr, "virsella-artgen: cannot write %s\n", qPrintable(path));
        failed = true;
    }
}

void saveBytes(const QByteArray& bytes, const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "virsella-artgen: cannot write %s\n", qPrintable(path));
        failed = true;
    }
}

// Both scales of an image: name.png and name@2x.png.
template <typename Make>
void saveBoth(const QString& pathWithoutSuffix, Make make) {
    save(make(1), pathWithoutSuffix + ".png");
    save(make(2), pathWithoutSuffix + "@2x.png");
}

// A picture of the table: also name@4x.png, for big cards on a dense screen.
template <typename Make>
void saveTablePicture(const QString& pathWithoutSuffix, Make make) {
    saveBoth(pathWithoutSuffix, make);
    save(make(4), pathWithoutSuffix + "@4x.png");
}

QImage contactSheet(int scale) {
    const int gap = 6;
    const int cellW = 72 + gap, cellH = 96 + gap;
    const int width = gap + 9 * cellW;
    // Four rows of faces, the two suits the four-colour deck recolours, the backs and icons.
    const int height = gap + 7 * cellH + 16 + 45 + 2 * gap;
    QImage sheet(width * scale, height * scale, QImage::Format_RGB32);
    sheet.fill(QColor(0, 128, 0));
    QPainter p(&sheet);
    p.scale(scale, scale);
    for (int s = 0; s < 4; ++s)
        for (int r = 0; r < 9; ++r) {
            const QString code = QString(QLatin1Char(kSuits[s])) + QLatin1Char(kRanks[r]);
            p.drawImage(QRectF(gap + r * cellW, gap + s * cellH, code == "B8" ? 71 : 72, 96),
                        artgen::cardFace(code, scale));
        }
    for (int s = 0; s < 2; ++s)
        for (int r = 0; r < 9; ++r) {
            const QString code = QString(QLatin1Char(kFourColourSuits[s])) + QLatin1Char(kRanks[r]);
            p.drawImage(QRectF(gap + r * cellW, gap + (4 + s) * cellH, code == "B8" ? 71 : 72, 96),
                        artgen::cardFace(code, scale, artgen::Palette::FourColour));
        }
    const int row = gap + 6 * cellH;
    p.drawImage(QRectF(gap, row, 72, 96), artgen::builtInBack(scale));
    for (int choice = 1; choice <= 6; ++choice)
        p.drawImage(QRectF(gap + choice * cellW, row, 72, 96), artgen::chooserBack(choice));
    int x = gap + 7 * cellW;
    p.drawImage(QRectF(x, row, 32, 32), artgen::heartIcon(32 * scale));
    p.drawImage(QRectF(x + 36, row, 32, 32), artgen::aboutIcon(32 * scale));
    for (int frame = 0; frame < 4; ++frame)
        p.drawImage(QRectF(x + frame * 20, row + 40, 16, 16), artgen::heartFrame(frame, scale));
    p.drawImage(QRectF(x, row + 64, 16, 16), artgen::heartIcon(16 * scale));
    p.drawImage(QRectF(x + 20, row + 64, 16, 16), artgen::aboutIcon(16 * scale));
    // The beacon's first eleven cells at their own size: a strip scaled by a
    // fraction would be sampled differently by each Qt release.
    p.drawImage(QPointF(gap, row + cellH + 16), artgen::beaconStrip().copy(0, 0, 11 * 60, 45));
    return sheet;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The Windows build's icon, from the desktop icon's PNG files.
    if (argc >= 4 && std::strcmp(argv[1], "--windows-icon") == 0) {
        QList<QByteArray> pngs;
        for (int i = 3; i < argc; ++i) {
            QFile png(QString::fromLocal8Bit(argv[i]));
            if (!png.open(QIODevice::ReadOnly)) return 1;
            pngs << png.readAll();
        }
        const QByteArray icon = artgen::encodeIco(pngs);
        if (icon.isEmpty()) return 1;
        saveBytes(icon, QString::fromLocal8Bit(argv[2]));
        return failed ? 1 : 0;
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: virsella-artgen REPOSITORY_ROOT\n"
                             "       virsella-artgen --windows-icon OUTPUT.ico PNG...\n");
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    const QString assets = root.filePath("assets");
    const QString data = root.filePath("data");

    for (const char* s = kSuits; *s; ++s)
        for (const char* r = kRanks; *r; ++r) {
            const QString code = QString(QLatin1Char(*s)) + QLatin1Char(*r);
            const QString name = QString(QLatin1Char(*s)) + QLatin1Char('_') + QLatin1Char(*r);
            saveTablePicture(assets + "/cards/" + name, [&](int scale) { return artgen::cardFace(code, scale); });
            if (std::strchr(kFourColourSuits, *s) != nullptr)
                saveTablePicture(assets + "/cards4/" + name, [&](int scale) {
                    return artgen::cardFace(code, scale, artgen::Palette::FourColour);
                });
        }
    saveTablePicture(assets + "/back", [](int scale) { return artgen::builtInBack(scale); });
    save(artgen::heartIcon(32), assets + "/icons/heart32.png");
    save(artgen::heartIcon(16), assets + "/icons/heart16.png");
    for (int frame = 0; frame < 4; ++frame)
        saveBoth(assets + QStringLiteral("/icons/loop%1").arg(frame),
                 [frame](int scale) { return artgen::heartFrame(frame, scale); });
    save(artgen::aboutIcon(32), assets + "/icons/about32.png");
    save(artgen::aboutIcon(16), assets + "/icons/about16.png");
    // The about box grows with the game's scale: its beacon is drawn at 2x and 4x too.
    saveTablePicture(assets + "/beacon", [](int scale) { return artgen::beaconStrip(scale); });

    saveBytes(artgen::encodeGif(artgen::chooserBack(1)), data + "/Back.gif");
    for (int choice = 2; choice <= 6; ++choice)
        save(artgen::chooserBack(choice), data + QStringLiteral("/Back%1.jpg").arg(choice - 1), "JPEG", 92);
    for (const char* wave : {"Whoosh.wav", "Chimes.wav", "Applause.wav", "Glass.wav"})
        saveBytes(artgen::synthesiseWave(QString::fromLatin1(wave)), data + "/" + wave);
    artgen::writeHelpPictures(data + "/help", failed);

    // The desktop icon in the sizes of the hicolor theme.
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        save(artgen::heartIcon(size), root.filePath(QStringLiteral("packaging/icons/%1.png").arg(size)));

    save(contactSheet(1), root.filePath("docs/contact-sheet.png"));
    save(contactSheet(2), root.filePath("docs/contact-sheet@2x.png"));
    return failed ? 1 : 0;
}
