// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real main window with every word it says to a screen reader caught where
// it goes to the bridge.

#include <QAccessible>

#include "WindowFixture.h"
#include "speech/Announcer.h"

namespace virsella::test {

class SpeakingWindowFixture : public WindowFixture {
protected:
    SpeakingWindowFixture() {
        window->announcer()->setReport([this](QAccessibleEvent* event) {
            if (const QString words = ui::Announcer::wordsOf(event); !words.isEmpty()) said.push_back(words);
        });
        // Words are said once the table has the keyboard and its mark is told.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !window->announcer()->holding(); }, 5000));
    }
    // The words said since the last call.
    QStringList take() { return std::exchange(said, {}); }

    QStringList said;
};

}  // namespace virsella::test
