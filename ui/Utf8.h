// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The engine's texts are UTF-8 in std::string; the windows show QString.

#include <QString>
#include <string_view>

namespace virsella::ui {

inline QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace virsella::ui
