#pragma once

// Shared by the scorers: the credits after a win.

#include "rules/HeldSum.h"

#include <cstdint>

namespace rules::detail {

// Credits + Bet x multiplier.
constexpr std::int32_t Pay(std::int32_t credits, std::int16_t bet, std::int32_t multiplier)
{
    return AddHeld(credits, std::int64_t{bet} * multiplier);
}

}  // namespace rules::detail
