#include "HelpWindow.h"

#include <QFileInfo>
#include <QUrl>
#include <QVBoxLayout>

#include "FileAccess.h"
#include "HelpBrowser.h"

namespace virsella::ui {

HelpWindow::HelpWindow(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowFlags(Qt::Window);
    setModal(false);
    resize(640, 560);
    browser_ = new HelpBrowser(this);
    browser_->setOpenExternalLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    connect(browser_, &QTextBrowser::sourceChanged, this,
            [this] { setWindowTitle(browser_->documentTitle().isEmpty() ? QStringLiteral("Справка") : browser_->documentTitle()); });
}

std::optional<QString> HelpWindow::showDocument(const QString& fileName) {
    const FileAccess::Read file = FileAccess::read(fileName, HelpBrowser::kDocumentLimit, FileAccess::Part::Nothing);
    if (file.status == FileAccess::Read::Status::Missing)
        return QStringLiteral("Не найден файл справки \"%1\".").arg(fileName);
    if (!file.ok()) return QStringLiteral("Файл справки \"%1\" не открыт: %2.").arg(fileName, file.reason);
    browser_->setSource(QUrl::fromLocalFile(QFileInfo(fileName).absoluteFilePath()));
    return std::nullopt;
}

QTextBrowser* HelpWindow::browser() const { return browser_; }

}  // namespace virsella::ui
