// SPDX-License-Identifier: GPL-3.0-or-later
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

QImage HelpBrowser::readPicture(const QString& path) const {
    const FileAccess::Read file = FileAccess::read(path, kDocumentLimit);
    if (!file.ok()) return {};
    QBuffer buffer;
    buffer.setData(file.bytes);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(kPixelMegabytes);
    return reader.read();
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    const QUrl url = document()->baseUrl().resolved(name);
    if (!url.isLocalFile()) return QTextEdit::loadResource(type, name);
    const QString path = url.toLocalFile();
    // Never an empty answer or an undecodable picture: the document would then
    // open the file itself, unchecked.
    if (type != QTextDocument::ImageResource) {
        const FileAccess::Read file = FileAccess::read(path, kDocumentLimit);
        return QVariant(file.ok() ? file.bytes : QByteArray(" "));
    }
    QImage image;
    // On a dense screen the picture's master drawn at twice the size
    // ("won@2x.png" beside "won.png"), shown at the size of the other.
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (devicePixelRatioF() > 1.0 && dot > path.lastIndexOf(QLatin1Char('/')) && !path.contains(QLatin1String("@2x."))) {
        image = readPicture(path.left(dot) + QStringLiteral("@2x") + path.mid(dot));
        if (!image.isNull()) image.setDevicePixelRatio(2.0);
    }
    if (image.isNull()) image = readPicture(path);
    if (image.isNull()) {
        image = QImage(1, 1, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
    }
    return image;
}

}  // namespace virsella::ui
