#include "HelpBrowser.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QTextDocument>
#include <QUrl>

#include "FileAccess.h"

namespace virsella::ui {

HelpBrowser::HelpBrowser(QWidget* parent) : QTextEdit(parent) {
    setReadOnly(true);
    // A caret that the arrows move: how a screen reader reads by line.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

std::optional<QString> HelpBrowser::showDocument(const QString& path) {
    const FileAccess::Read file = FileAccess::read(path, kDocumentLimit);
    if (!file.ok()) return file.reason;
    document()->setBaseUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    setHtml(QString::fromUtf8(file.bytes));
    moveCursor(QTextCursor::Start);
    return std::nullopt;
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    const QUrl url = document()->baseUrl().resolved(name);
    if (!url.isLocalFile()) return QTextEdit::loadResource(type, name);
    const FileAccess::Read file = FileAccess::read(url.toLocalFile(), kDocumentLimit);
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
