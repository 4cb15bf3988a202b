#pragma once

// The one rule for the machine's 32-bit sums: money, credits, payouts and the
// statistics counters. A sum is formed in 64 bits and held at the int32
// limits, so a purse, a credit total or a counter that reaches the top stays
// there: nothing overflows, and nothing wraps round to the other sign.

#include <algorithm>
#include <cstdint>
#include <limits>

namespace rules {

// a + b, held within int32. b may be any product of two 32-bit values.
constexpr std::int32_t AddHeld(std::int32_t a, std::int64_t b)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{a} + b,
                                                              std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace rules
