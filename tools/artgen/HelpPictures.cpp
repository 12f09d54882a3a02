// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpPictures.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QStringList>

#include "CardBacks.h"
#include "CardFaces.h"

namespace artgen {

namespace {

// A row of piles on the green table: each entry is the top card's code, or
// "*" for the stock's back; at 1x, or 2x for a dense screen.
QImage row(const QStringList& tops, int scale) {
    const int gap = 8 * scale;
    QImage image(gap + static_cast<int>(tops.size()) * (72 * scale + gap), 96 * scale + 2 * gap, QImage::Format_RGB32);
    image.fill(QColor(0, 128, 0));
    QPainter p(&image);
    for (int i = 0; i < tops.size(); ++i) {
        const QImage card = tops[i] == "*" ? builtInBack(scale) : cardFace(tops[i], scale);
        p.drawImage(gap + i * (72 * scale + gap), gap, card);
    }
    return image;
}

}  // namespace

void writeHelpPictures(const QString& folder, bool& failed) {
    QDir().mkpath(folder);
    const struct {
        const char* name;
        QStringList tops;
    } pictures[] = {
        {"move-before", {"H7", "B0", "T7", "P9"}},
        {"move-after", {"B0", "T7", "P9"}},
        {"suit-match", {"HK", "P6", "H8"}},
        {"won", {"TA", "H6"}},
    };
    for (const auto& picture : pictures) {
        if (!row(picture.tops, 1).save(folder + "/" + picture.name + ".png", "PNG")) failed = true;
        if (!row(picture.tops, 2).save(folder + "/" + picture.name + "@2x.png", "PNG")) failed = true;
    }
}

}  // namespace artgen
