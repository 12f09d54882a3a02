// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenFit.h"

namespace virsella::ui {

int ScreenFit::largest(int chosen, const QSize& available, const QSize& frame, const WindowSize& windowSize) {
    if (chosen <= 100) return chosen;
    for (const int percent : {200, 150}) {
        if (percent > chosen) continue;
        const QSize framed = windowSize(percent) + frame;
        if (framed.width() <= available.width() && framed.height() <= available.height()) return percent;
    }
    return 100;
}

QSize ScreenFit::likelyFrame(int titleHeight) { return {2 * 4, titleHeight + 2 * 4}; }

}  // namespace virsella::ui
