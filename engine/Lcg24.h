// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The deal generator's pseudo-random source: a full-period 24-bit linear
// congruential generator. Our own, so a deal number names the same deck on
// every run and every platform.

#include <cstdint>

namespace virsella {

class Lcg24 {
public:
    // The state depends on the deal number alone, never on earlier draws.
    void seed(double dealNumber);
    // Integer part of v * 37 for the next drawn value v = x / 2^24, exactly.
    int drawBelow37();
    std::uint32_t state() const { return x_; }

private:
    std::uint32_t x_ = 0;
};

}  // namespace virsella
