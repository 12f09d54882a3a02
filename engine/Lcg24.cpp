// SPDX-License-Identifier: GPL-3.0-or-later
#include "Lcg24.h"

#include <bit>

namespace virsella {

void Lcg24::seed(double dealNumber) {
    const auto h = static_cast<std::uint32_t>(std::bit_cast<std::uint64_t>(dealNumber) >> 32);
    x_ = ((h % 65536u) * 256u) ^ ((h / 256u) & 0xFFFF00u);
}

int Lcg24::drawBelow37() {
    x_ = static_cast<std::uint32_t>((std::uint64_t{x_} * 1140671485u + 12820163u) & 0xFFFFFFu);
    return static_cast<int>((std::uint64_t{37} * x_) >> 24);
}

}  // namespace virsella
