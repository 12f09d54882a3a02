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
// "*" for the stock's back.
QImage row(const QStringList& tops) {
    const int gap = 8;
    QImage image(gap + static_cast<int>(tops.size()) * (72 + gap), 96 + 2 * gap, QImage::Format_RGB32);
    image.fill(QColor(0, 128, 0));
    QPainter p(&image);
    for (int i = 0; i < tops.size(); ++i) {
        const QImage card = tops[i] == "*" ? builtInBack(1) : cardFace(tops[i], 1);
        p.drawImage(gap + i * (72 + gap), gap, card);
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
        {"move-before.png", {"H7", "B0", "T7", "P9"}},
        {"move-after.png", {"B0", "T7", "P9"}},
        {"suit-match.png", {"HK", "P6", "H8"}},
        {"won.png", {"TA", "H6"}},
    };
    for (const auto& picture : pictures)
        if (!row(picture.tops).save(folder + "/" + picture.name, "PNG")) failed = true;
}

}  // namespace artgen
