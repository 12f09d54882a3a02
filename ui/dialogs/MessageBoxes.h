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
    // Yes and No, question icon, Yes the default. True for Yes.
    static bool question(QWidget* owner, const QString& text);
};

}  // namespace virsella::ui
