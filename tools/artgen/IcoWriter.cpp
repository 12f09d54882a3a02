// SPDX-License-Identifier: GPL-3.0-or-later
#include "IcoWriter.h"

#include <QtEndian>

namespace artgen {

namespace {

void put16(QByteArray& out, quint16 value) {
    out.append(char(value & 0xff)).append(char(value >> 8));
}

void put32(QByteArray& out, quint32 value) {
    put16(out, quint16(value & 0xffff));
    put16(out, quint16(value >> 16));
}

}  // namespace

QByteArray encodeIco(const QList<QByteArray>& pngs) {
    // ICONDIR, then one ICONDIRENTRY per image, then the images.
    QByteArray out;
    put16(out, 0);
    put16(out, 1);
    put16(out, quint16(pngs.size()));
    quint32 offset = 6 + 16 * quint32(pngs.size());
    for (const QByteArray& png : pngs) {
        if (png.size() < 24 || !png.startsWith("\x89PNG\r\n\x1a\n")) return {};
        const quint32 width = qFromBigEndian<quint32>(png.constData() + 16);
        const quint32 height = qFromBigEndian<quint32>(png.constData() + 20);
        if (width == 0 || width > 256 || height == 0 || height > 256) return {};
        out.append(char(width == 256 ? 0 : width)).append(char(height == 256 ? 0 : height));
        out.append(char(0)).append(char(0));  // no palette, reserved
        put16(out, 1);   // planes
        put16(out, 32);  // bits a pixel
        put32(out, quint32(png.size()));
        put32(out, offset);
        offset += quint32(png.size());
    }
    for (const QByteArray& png : pngs) out.append(png);
    return out;
}

}  // namespace artgen
