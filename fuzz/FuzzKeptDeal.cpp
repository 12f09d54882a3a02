// SPDX-License-Identifier: GPL-3.0-or-later
// The kept deal's reader on any text: it never fails on what it reads, a deal
// it accepts is one the game could have written (written anew, it reads back
// the same), and a deal it would offer to put back is dealt under a number the
// deal dialog deals.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "DealNumber.h"
#include "KeptDeal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto deal = virsella::DealKeeper::parse(text);
    if (!deal) return 0;

    if (deal->helps > 15 || deal->seconds < 0 || deal->number.empty()) std::abort();
    if (deal->end && deal->end->countBefore) {
        if (deal->end->result != virsella::JournalEntry::Result::Lost || deal->end->countBefore->empty()) std::abort();
        for (const char c : *deal->end->countBefore)
            if (c < '0' || c > '9') std::abort();
    }
    // A staged count is a name beside the count, never a path.
    if (deal->end && deal->end->staged &&
        (deal->end->result != virsella::JournalEntry::Result::Lost || deal->end->staged->find('/') != std::string::npos))
        std::abort();
    if (deal->end && deal->endUnreadable) std::abort();
    // Written anew it reads back the same, less a damaged end it was read without.
    virsella::KeptDeal read = *deal;
    read.endUnreadable = false;
    const std::string written = virsella::DealKeeper::format(read);
    const auto again = virsella::DealKeeper::parse(written);
    if (!again || !(*again == read) || virsella::DealKeeper::format(*again) != written) std::abort();
    (void)virsella::endReplays(*deal);

    if (const auto number = virsella::replayableNumber(*deal)) {
        if (!std::isfinite(*number)) std::abort();
        const virsella::DealEntry entry = virsella::evaluateDealEntry(deal->number);
        if (!entry.accepted || entry.dealNo != *number) std::abort();
    }
    return 0;
}
