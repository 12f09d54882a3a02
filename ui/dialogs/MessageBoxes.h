// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's message boxes: modal, titled "Пасьянс".

#include <QString>

class QWidget;

namespace virsella::ui {

inline constexpr const char* kBoxTitle = "Пасьянс";

class MessageBoxes {
public:
    // OK alone, information icon.
    static void information(QWidget* owner, const QString& text);
    // Yes and No, question icon, Yes the default (or No, where Yes loses
    // something). True for Yes.
    enum class Default { Yes, No };
    static bool question(QWidget* owner, const QString& text, Default answer = Default::Yes);
};

}  // namespace virsella::ui
