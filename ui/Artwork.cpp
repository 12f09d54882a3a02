#include "Artwork.h"

#include <QFileInfo>

namespace virsella::ui {

QPixmap Artwork::scaledResource(const QString& path, qreal devicePixelRatio) {
    if (devicePixelRatio > 1.0) {
        QString sharp = path;
        sharp.insert(sharp.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
        QPixmap pixmap(sharp);
        if (!pixmap.isNull()) {
            pixmap.setDevicePixelRatio(2.0);
            return pixmap;
        }
    }
    return QPixmap(path);
}

QString Artwork::cardFace(const QString& code) {
    return QStringLiteral(":/cards/%1_%2.png").arg(code.at(0)).arg(code.at(1));
}

QString Artwork::builtInBack() { return QStringLiteral(":/back.png"); }

QIcon Artwork::windowIcon() {
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/heart32.png"), QSize(32, 32));
    icon.addFile(QStringLiteral(":/icons/heart16.png"), QSize(16, 16));
    return icon;
}

QIcon Artwork::iconFrame(int frame) {
    // QIcon picks loopN@2x.png by itself on high-density displays.
    return QIcon(QStringLiteral(":/icons/loop%1.png").arg(frame));
}

QIcon Artwork::aboutIcon() {
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/about32.png"), QSize(32, 32));
    icon.addFile(QStringLiteral(":/icons/about16.png"), QSize(16, 16));
    return icon;
}

QPixmap Artwork::beaconCell(int cell) {
    static const QPixmap strip(QStringLiteral(":/beacon.png"));
    return strip.copy(cell * 60, 0, 60, 45);
}

}  // namespace virsella::ui
