// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The deal dialog's number font: a comic hand where one is installed, else the
// interface's own font. Chosen by the families that are there, never by a style
// hint: asked for a "fantasy" face, fontconfig answers with a symbol font.

#include <QFont>
#include <QStringList>

namespace virsella::ui {

class EntryFont {
public:
    static constexpr int kPointSize = 12;

    // The family to use among the installed families that write Latin text
    // (symbol fonts are not among them); "" for the interface's font.
    static QString family(const QStringList& latinFamilies);
    // The font for this system, at 12 points.
    static QFont font();
};

}  // namespace virsella::ui
