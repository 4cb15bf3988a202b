#pragma once

// Shared by the scorers: the credits after a win.

#include <algorithm>
#include <cstdint>
#include <limits>

namespace rules::detail {

// Credits + Bet x multiplier, in 64 bits and held within int32.
constexpr std::int32_t Pay(std::int32_t credits, std::int16_t bet, std::int32_t multiplier)
{
    const std::int64_t sum = std::int64_t{credits} + std::int64_t{bet} * multiplier;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace rules::detail
