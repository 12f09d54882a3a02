// SPDX-License-Identifier: GPL-3.0-or-later
#include "GifWriter.h"

#include <QHash>
#include <QVector>

namespace artgen {

namespace {

class BitWriter {
public:
    void write(int code, int width) {
        buffer_ |= static_cast<quint32>(code) << bits_;
        bits_ += width;
        while (bits_ >= 8) {
            bytes_.append(static_cast<char>(buffer_ & 0xFF));
            buffer_ >>= 8;
            bits_ -= 8;
        }
    }
    QByteArray finish() {
        if (bits_ > 0) bytes_.append(static_cast<char>(buffer_ & 0xFF));
        return bytes_;
    }

private:
    QByteArray bytes_;
    quint32 buffer_ = 0;
    int bits_ = 0;
};

QByteArray lzw(const QVector<uchar>& indices, int minCodeSize) {
    const int clear = 1 << minCodeSize;
    const int end = clear + 1;
    BitWriter out;
    QHash<quint32, int> table;  // (prefix code << 8 | next index) -> code
    int next = end + 1;
    int width = minCodeSize + 1;
    out.write(clear, width);
    int prefix = indices.isEmpty() ? -1 : indices[0];
    for (int i = 1; i < indices.size(); ++i) {
        const quint32 key = (static_cast<quint32>(prefix) << 8) | indices[i];
        const auto found = table.constFind(key);
        if (found != table.constEnd()) {
            prefix = *found;
            continue;
        }
        out.write(prefix, width);
        if (next < 4096) {
            table.insert(key, next++);
            if (next > (1 << width) && width < 12) ++width;
        } else {
            out.write(clear, width);
            table.clear();
            next = end + 1;
            width = minCodeSize + 1;
        }
        prefix = indices[i];
    }
    if (prefix >= 0) out.write(prefix, width);
    out.write(end, width);
    return out.finish();
}

void putShort(QByteArray& out, int value) {
    out.append(static_cast<char>(value & 0xFF));
    out.append(static_cast<char>((value >> 8) & 0xFF));
}

}  // namespace

QByteArray encodeGif(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    QVector<QRgb> palette;
    QHash<QRgb, uchar> indexOf;
    QVector<uchar> indices;
    indices.reserve(image.width() * image.height());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb rgb = image.pixel(x, y) | 0xFF000000u;
            auto found = indexOf.constFind(rgb);
            if (found == indexOf.constEnd()) {
                if (palette.size() == 256) return {};
                found = indexOf.insert(rgb, static_cast<uchar>(palette.size()));
                palette.append(rgb);
            }
            indices.append(*found);
        }
    int bits = 1;
    while ((1 << bits) < palette.size()) ++bits;
    palette.resize(1 << bits);

    QByteArray out("GIF89a");
    putShort(out, image.width());
    putShort(out, image.height());
    out.append(static_cast<char>(0x80 | ((bits - 1) << 4) | (bits - 1)));  // global palette
    out.append('\0');  // background colour index
    out.append('\0');  // pixel aspect ratio
    for (const QRgb rgb : palette) {
        out.append(static_cast<char>(qRed(rgb)));
        out.append(static_cast<char>(qGreen(rgb)));
        out.append(static_cast<char>(qBlue(rgb)));
    }
    out.append(',');
    putShort(out, 0);
    putShort(out, 0);
    putShort(out, image.width());
    putShort(out, image.height());
    out.append('\0');
    const int minCodeSize = std::max(2, bits);
    out.append(static_cast<char>(minCodeSize));
    const QByteArray data = lzw(indices, minCodeSize);
    for (int i = 0; i < data.size(); i += 255) {
        const QByteArray block = data.mid(i, 255);
        out.append(static_cast<char>(block.size()));
        out.append(block);
    }
    out.append('\0');
    out.append(';');
    return out;
}

}  // namespace artgen
