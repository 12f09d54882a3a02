// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The images built into the program, each at 1x and, where drawn, 2x.

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace virsella::ui {

class Artwork {
public:
    // Resource paths of a card code's face ("B6"), in the classic colours or
    // the four-colour deck's (diamonds blue, clubs green), and of the built-in back.
    static QString cardFace(const QString& code, bool fourColour = false);
    static QString builtInBack();
    static QIcon windowIcon();
    // Frame 0..3 of the turning heart.
    static QIcon iconFrame(int frame);
    static QIcon aboutIcon();
    // Cell 0..15 of the about box's beacon strip, 60 by 45 pixels, or as many
    // device pixels as given, from a master at least that fine.
    static QPixmap beaconCell(int cell, const QSize& devicePixels = {});

    // The coarsest master of a picture (":/cards/B_6.png", its @2x or @4x)
    // that is at least as wide as the screen pixels it fills, else the finest.
    static QPixmap masterFor(const QString& path, const QSize& devicePixels);
    // A built-in picture: a face's 1x master from the pixels the build stored
    // for it (":/raw/cards/B_6.argb", no decoding), anything else from its file.
    static QPixmap load(const QString& path);
};

}  // namespace virsella::ui
