// SPDX-License-Identifier: GPL-3.0-or-later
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
    browser_->setAccessibleName(QStringLiteral("Текст справки"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    setFocusProxy(browser_);
}

std::optional<QString> HelpWindow::showDocument(const QString& fileName) {
    const FileAccess::Read file = FileAccess::read(fileName, HelpBrowser::kDocumentLimit, FileAccess::Part::Nothing);
    if (file.status == FileAccess::Read::Status::Missing)
        return QStringLiteral("Не найден файл справки \"%1\".").arg(fileName);
    if (!file.ok()) return QStringLiteral("Файл справки \"%1\" не открыт: %2.").arg(fileName, file.reason);
    if (const auto failure = browser_->showDocument(fileName))
        return QStringLiteral("Файл справки \"%1\" не открыт: %2.").arg(fileName, *failure);
    setWindowTitle(browser_->documentTitle().isEmpty() ? QStringLiteral("Справка") : browser_->documentTitle());
    browser_->setFocus();
    return std::nullopt;
}

QTextEdit* HelpWindow::browser() const { return browser_; }

}  // namespace virsella::ui
