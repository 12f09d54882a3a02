// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four sound effects, synthesised: 16-bit PCM mono at 44.1 kHz, faded in and
// out, peaks well below full scale.

#include <QByteArray>
#include <QString>

namespace artgen {

// "Whoosh.wav", "Chimes.wav", "Applause.wav" or "Glass.wav" as a whole RIFF file.
QByteArray synthesiseWave(const QString& name);

}  // namespace artgen
