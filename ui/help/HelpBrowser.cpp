#include "HelpBrowser.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QTextDocument>
#include <QUrl>

#include "FileAccess.h"

namespace virsella::ui {

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent) {}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    if (!name.isLocalFile()) return QTextBrowser::loadResource(type, name);
    const FileAccess::Read file = FileAccess::read(name.toLocalFile(), kDocumentLimit);
    // Never an empty answer or an undecodable picture: the document would then
    // open the file itself, unchecked.
    if (type != QTextDocument::ImageResource) return QVariant(file.ok() ? file.bytes : QByteArray(" "));
    QImage image;
    if (file.ok()) {
        QBuffer buffer;
        buffer.setData(file.bytes);
        QImageReader reader(&buffer);
        reader.setAllocationLimit(kPixelMegabytes);
        image = reader.read();
    }
    if (image.isNull()) {
        image = QImage(1, 1, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
    }
    return image;
}

}  // namespace virsella::ui
