// SPDX-License-Identifier: GPL-3.0-or-later
// Every image and sound the game uses: present, decodable, of the right size and
// format; and the generator makes the committed files again (pictures within a
// rasteriser's rounding, every other file byte for byte).

#include <gtest/gtest.h>

#include <QDir>
#include <QResource>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>
#include <algorithm>
#include <cstdlib>
#include <set>

#include "table/Artwork.h"

namespace virsella::test {
namespace {

const QString kData = QStringLiteral(VIRSELLA_DATA_DIR);

QSize imageSize(const QString& path, QByteArray* format = nullptr) {
    QImageReader reader(path);
    if (format != nullptr) *format = reader.format();
    const QImage image = reader.read();
    return image.isNull() ? QSize() : image.size();
}

TEST(Assets, CardFacesAtEveryScaleInBothDecks) {
    for (const bool fourColour : {false, true})
        for (const char* suit : {"B", "H", "T", "P"})
            for (const char* rank : {"6", "7", "8", "9", "0", "J", "Q", "K", "A"}) {
                const QString face = ui::Artwork::cardFace(QString(suit) + rank, fourColour);
                const QString name = face.left(face.size() - 4);
                const int width = QString(suit) == "B" && QString(rank) == "8" ? 71 : 72;
                EXPECT_EQ(imageSize(name + ".png"), QSize(width, 96)) << name.toStdString();
                EXPECT_EQ(imageSize(name + "@2x.png"), QSize(2 * width, 192)) << name.toStdString();
                EXPECT_EQ(imageSize(name + "@4x.png"), QSize(4 * width, 384)) << name.toStdString();
                // Only diamonds and clubs change colour.
                EXPECT_EQ(face == ui::Artwork::cardFace(QString(suit) + rank), !fourColour || QString("HP").contains(suit));
            }
}

// Every jack, queen and king is dressed as a figure of its own, in both decks:
// twelve robes of twelve colours (sampled on the left shoulder).
// The faces' 1x pixels the build stores for the first paint are the PNG
// masters' own, pixel for pixel, in both decks.
TEST(Assets, TheStoredFacesAreTheMastersPixelForPixel) {
    int faces = 0;
    for (const QString& deck : {QStringLiteral("cards"), QStringLiteral("cards4")})
        for (const QString& name : QDir(":/" + deck).entryList({"?_?.png"})) {
            const QString path = ":/" + deck + "/" + name;
            ASSERT_TRUE(QResource(":/raw/" + deck + "/" + name.left(3) + ".argb").isValid()) << path.toStdString();
            const QImage stored = ui::Artwork::load(path).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            EXPECT_EQ(stored, QImage(path).convertToFormat(QImage::Format_ARGB32_Premultiplied)) << path.toStdString();
            ++faces;
        }
    EXPECT_EQ(faces, 36 + 18);
}

TEST(Assets, TwelveDistinctCourtFigures) {
    for (const bool fourColour : {false, true}) {
        std::set<QRgb> robes;
        for (const char* suit : {"B", "H", "T", "P"})
            for (const char* rank : {"J", "Q", "K"}) {
                const QImage face(ui::Artwork::cardFace(QString(suit) + rank, fourColour));
                ASSERT_FALSE(face.isNull());
                robes.insert(face.pixel(19, 40));
            }
        EXPECT_EQ(robes.size(), 12u) << (fourColour ? "four-colour" : "classic");
    }
}

TEST(Assets, BackIconsAndBeacon) {
    struct Case { const char* path; QSize size; };
    const Case cases[] = {
        {":/back.png", {72, 96}},          {":/back@2x.png", {144, 192}},   {":/icons/heart32.png", {32, 32}},
        {":/icons/heart16.png", {16, 16}}, {":/icons/about32.png", {32, 32}}, {":/icons/about16.png", {16, 16}},
        {":/icons/loop0.png", {16, 16}},   {":/icons/loop1.png", {16, 16}},   {":/icons/loop2.png", {16, 16}},
        {":/icons/loop3.png", {16, 16}},   {":/icons/loop0@2x.png", {32, 32}}, {":/beacon.png", {960, 45}},
    };
    for (const Case& c : cases) EXPECT_EQ(imageSize(c.path), c.size) << c.path;
    // Four different frames of the heart.
    std::set<QByteArray> frames;
    for (int frame = 0; frame < 4; ++frame) {
        QFile file(QStringLiteral(":/icons/loop%1.png").arg(frame));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        frames.insert(file.readAll());
    }
    EXPECT_EQ(frames.size(), 4u);
    // The beacon's strip, drawn at 2x and 4x too, for the about box at 200 % and on dense screens.
    EXPECT_EQ(QImage(":/beacon@2x.png").size(), QSize(1920, 90));
    EXPECT_EQ(QImage(":/beacon@4x.png").size(), QSize(3840, 180));
    // The beacon stands on pure blue, and its cells differ.
    for (int cell = 0; cell < 16; ++cell) {
        const QImage image = ui::Artwork::beaconCell(cell).toImage();
        ASSERT_EQ(image.size(), QSize(60, 45));
        EXPECT_EQ(QColor(image.pixel(0, 0)), QColor(0, 0, 255)) << cell;
        if (cell > 0 && cell < 15) {
            EXPECT_NE(image, ui::Artwork::beaconCell(cell - 1).toImage()) << cell;
        }
    }
}

TEST(Assets, SixDifferentCardBacks) {
    const char* files[] = {"Back.gif", "Back1.jpg", "Back2.jpg", "Back3.jpg", "Back4.jpg", "Back5.jpg"};
    std::vector<QImage> images;
    for (const char* file : files) {
        QByteArray format;
        EXPECT_EQ(imageSize(kData + "/" + file, &format), QSize(72, 96)) << file;
        EXPECT_EQ(format, QString(file).endsWith(".gif") ? QByteArray("gif") : QByteArray("jpeg")) << file;
        images.push_back(QImage(kData + "/" + file).convertToFormat(QImage::Format_RGB32));
    }
    for (std::size_t i = 0; i < images.size(); ++i)
        for (std::size_t j = i + 1; j < images.size(); ++j) EXPECT_NE(images[i], images[j]) << i << " " << j;
}

struct Wave {
    int format = 0, channels = 0, rate = 0, bits = 0;
    std::vector<qint16> samples;
};

Wave readWave(const QString& path) {
    Wave wave;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return wave;
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 44 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") return wave;
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const auto size = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
        const char* body = bytes.constData() + at + 8;
        if (id == "fmt ") {
            wave.format = qFromLittleEndian<quint16>(body);
            wave.channels = qFromLittleEndian<quint16>(body + 2);
            wave.rate = static_cast<int>(qFromLittleEndian<quint32>(body + 4));
            wave.bits = qFromLittleEndian<quint16>(body + 14);
        } else if (id == "data") {
            for (quint32 i = 0; i + 1 < size && at + 8 + i + 1 < bytes.size(); i += 2)
                wave.samples.push_back(qFromLittleEndian<qint16>(body + i));
        }
        at += 8 + size + (size % 2);
    }
    return wave;
}

TEST(Assets, WaveFiles) {
    struct Case { const char* file; double shortest, longest; };
    const Case cases[] = {{"Whoosh.wav", 0.1, 0.3}, {"Chimes.wav", 0.1, 0.4}, {"Applause.wav", 1.5, 2.5}, {"Glass.wav", 0.7, 1.3}};
    for (const Case& c : cases) {
        const Wave wave = readWave(kData + "/" + c.file);
        EXPECT_EQ(wave.format, 1) << c.file;
        EXPECT_EQ(wave.bits, 16) << c.file;
        EXPECT_EQ(wave.rate, 44100) << c.file;
        ASSERT_GE(wave.channels, 1) << c.file;
        ASSERT_FALSE(wave.samples.empty()) << c.file;
        const double seconds = static_cast<double>(wave.samples.size()) / wave.channels / wave.rate;
        EXPECT_GE(seconds, c.shortest) << c.file;
        EXPECT_LE(seconds, c.longest) << c.file;
        int peak = 0;
        for (qint16 s : wave.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_LT(peak, 32000) << c.file << ": below full scale";
        EXPECT_GT(peak, 8000) << c.file << ": loud enough to hear";
        // Faded in and out: no click at either end.
        EXPECT_LT(std::abs(wave.samples.front()), 300) << c.file;
        EXPECT_LT(std::abs(wave.samples.back()), 300) << c.file;
    }
}

TEST(Assets, HelpDocumentsAndTheirPictures) {
    for (const char* name : {"Game.html", "Histr.html"}) {
        QFile file(kData + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        const QString html = QString::fromUtf8(file.readAll());
        EXPECT_TRUE(html.contains("<title>")) << name;
        const QRegularExpression image(QStringLiteral("<img src=\"([^\"]+)\""));
        for (auto match = image.globalMatch(html); match.hasNext();) {
            const QString source = match.next().captured(1);
            const QSize size = imageSize(kData + "/" + source);
            EXPECT_FALSE(size.isEmpty()) << name << ": " << source.toStdString();
            // Drawn again at twice the size for a dense screen.
            const QString dense = QString(source).replace(QStringLiteral(".png"), QStringLiteral("@2x.png"));
            EXPECT_EQ(imageSize(kData + "/" + dense), size * 2) << dense.toStdString();
        }
    }
}

// How far a picture made again lies from the committed one: the largest
// difference of any channel, alpha included, in levels of 255.
int largestDifference(const QImage& made, const QImage& committed) {
    if (made.isNull() || made.size() != committed.size()) return 255;
    const QImage a = made.convertToFormat(QImage::Format_ARGB32);
    const QImage b = committed.convertToFormat(QImage::Format_ARGB32);
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            for (const int shift : {0, 8, 16, 24})
                largest = std::max(largest, std::abs(int((rowA[x] >> shift) & 0xff) - int((rowB[x] >> shift) & 0xff)));
    }
    return largest;
}

// The generator makes every committed asset again. Pictures are compared by
// their pixels: Qt rasterises gradients and edges with code it picks for the
// processor, and image encoders change between releases, so a level or two
// here and there is no fault; a changed drawing moves pixels much further.
// Every other file (sounds, lists) is compared byte for byte.
constexpr int kRasteriserLevels = 4;

TEST(Assets, GeneratorMakesTheCommittedFilesAgain) {
    QTemporaryDir root;
    QProcess generator;
    generator.start(QStringLiteral(VIRSELLA_ARTGEN), {root.path()});
    ASSERT_TRUE(generator.waitForFinished(120000));
    ASSERT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();
    int pictures = 0, others = 0;
    for (QDirIterator it(root.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString made = it.next();
        const QString relative = QDir(root.path()).relativeFilePath(made);
        const QString committed = QStringLiteral(VIRSELLA_SOURCE_DIR "/") + relative;
        if (QRegularExpression(QStringLiteral("\\.(png|jpg|gif)$")).match(relative).hasMatch()) {
            EXPECT_LE(largestDifference(QImage(made), QImage(committed)), kRasteriserLevels)
                << relative.toStdString() << " is drawn differently from the committed file";
            ++pictures;
            continue;
        }
        QFile a(made), b(committed);
        ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly)) << relative.toStdString();
        EXPECT_TRUE(a.readAll() == b.readAll()) << relative.toStdString() << " differs from the committed file";
        ++others;
    }
    EXPECT_GT(pictures, 80);
    EXPECT_GT(others, 3);
}

// The comparison tells a rasteriser's level from a changed drawing.
TEST(Assets, APictureDrawnDifferentlyIsCaught) {
    QImage committed(16, 16, QImage::Format_ARGB32);
    committed.fill(QColor(200, 30, 40));
    QImage rounded = committed;
    rounded.setPixelColor(3, 4, QColor(201, 29, 40));
    QImage moved = committed;
    moved.setPixelColor(3, 4, QColor(0, 128, 0));
    QImage faded = committed;
    faded.setPixelColor(3, 4, QColor(200, 30, 40, 200));
    EXPECT_LE(largestDifference(rounded, committed), kRasteriserLevels);
    EXPECT_GT(largestDifference(moved, committed), kRasteriserLevels);
    EXPECT_GT(largestDifference(faded, committed), kRasteriserLevels);
    EXPECT_GT(largestDifference(committed.scaled(16, 15), committed), kRasteriserLevels);
}

}  // namespace
}  // namespace virsella::test
