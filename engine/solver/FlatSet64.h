// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A set of 64-bit keys (never ~0) with open addressing: the solver's memory of
// lost positions, much lighter than a node-based set.

#include <cstdint>
#include <vector>

namespace virsella {

class FlatSet64 {
public:
    FlatSet64() : slots_(1u << 12, kEmpty) {}

    bool contains(std::uint64_t key) const {
        for (std::size_t i = index(key);; i = (i + 1) & (slots_.size() - 1)) {
            if (slots_[i] == key) return true;
            if (slots_[i] == kEmpty) return false;
        }
    }
    void insert(std::uint64_t key) {
        if (2 * (size_ + 1) > slots_.size()) grow();
        place(key);
    }
    std::size_t size() const { return size_; }

private:
    static constexpr std::uint64_t kEmpty = ~std::uint64_t{0};

    std::size_t index(std::uint64_t key) const {
        key ^= key >> 31;
        key *= 0x9E3779B97F4A7C15ull;
        key ^= key >> 29;
        return static_cast<std::size_t>(key) & (slots_.size() - 1);
    }
    void place(std::uint64_t key) {
        for (std::size_t i = index(key);; i = (i + 1) & (slots_.size() - 1)) {
            if (slots_[i] == key) return;
            if (slots_[i] == kEmpty) {
                slots_[i] = key;
                ++size_;
                return;
            }
        }
    }
    void grow() {
        std::vector<std::uint64_t> old(slots_.size() * 2, kEmpty);
        old.swap(slots_);
        size_ = 0;
        for (std::uint64_t key : old)
            if (key != kEmpty) place(key);
    }

    std::vector<std::uint64_t> slots_;
    std::size_t size_ = 0;
};

}  // namespace virsella
