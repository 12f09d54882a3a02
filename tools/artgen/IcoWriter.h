// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A Windows icon file holding the heart at several sizes, each as the PNG the
// generator made for the desktop (Windows reads PNG inside an icon since
// Vista), for the executable's resource.

#include <QByteArray>
#include <QList>

namespace artgen {

// The icon of these PNG files' bytes, smallest first; empty when one is no PNG.
QByteArray encodeIco(const QList<QByteArray>& pngs);

}  // namespace artgen
