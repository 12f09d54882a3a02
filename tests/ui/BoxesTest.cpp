// The game's boxes keep their short lines as written: the win box's
// congratulation on one line and its question set under it by its blanks, at
// any font; long prose still wraps.

#include <QApplication>
#include <QLabel>
#include <QScreen>

#include "SpelledOnPurpose.h"
#include "WindowFixture.h"
#include "dialogs/MessageBoxes.h"

namespace virsella::test {
namespace {

class BoxesTest : public WindowFixture {
protected:
    // The box's text label as the box stands on the screen, then Yes or OK.
    QLabel* open(const QString& text) {
        QLabel* shown = nullptr;
        int boxWidth = 0;
        answerer.then([&](QWidget* box) {
            shown = box->findChild<QLabel*>("qt_msgbox_label");
            labelWidth = shown->width();
            boxWidth = box->width();
            labelFont = shown->font();
            qobject_cast<QMessageBox*>(box)->buttons().front()->click();
        });
        ui::MessageBoxes::question(window.get(), text);
        EXPECT_LE(boxWidth, window->screen()->availableGeometry().width());
        return shown;
    }
    int labelWidth = 0;
    QFont labelFont;
};

// Here at the test screen's 800 pixels; desktop_tests holds the same at a
// 14 pt font and at twice the screen scale, on screens wide enough.
TEST_F(BoxesTest, TheWinBoxKeepsItsCongratulationOnOneLine) {
    const QString win = QString::fromUtf8(kWinText.data(), kWinText.size());
    const QString congratulation = win.section(QLatin1Char('\n'), 0, 0);
    for (const double points : {0.0, 11.0}) {
        SCOPED_TRACE(points);
        const QFont before = QApplication::font();
        if (points > 0) {
            QFont large = before;
            large.setPointSizeF(points);
            QApplication::setFont(large);
        }
        open(win);
        QApplication::setFont(before);
        EXPECT_GE(labelWidth, QFontMetrics(labelFont).horizontalAdvance(congratulation)) << "one line, not wrapped";
    }
}

TEST_F(BoxesTest, LongProseStillWraps) {
    const QString prose = QStringLiteral("Не удалось записать партию в журнал ") + QString(200, QLatin1Char('x')) +
                          QStringLiteral(": нет доступа. Игра продолжается.");
    open(prose);
    EXPECT_LT(labelWidth, QFontMetrics(labelFont).horizontalAdvance(prose));
}

}  // namespace
}  // namespace virsella::test
