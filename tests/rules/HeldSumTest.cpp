#include "rules/HeldSum.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t least = std::numeric_limits<std::int32_t>::min();
// The largest products of two 32-bit values, either sign.
constexpr std::int64_t hugePlus = std::int64_t{least} * least;
constexpr std::int64_t hugeMinus = std::int64_t{least} * most;

static_assert(rules::AddHeld(most, 1) == most, "usable in constant expressions");

TEST(AddHeld, HoldsAtBothLimitsAndIsExactBetween)
{
    const struct {
        std::int32_t a;
        std::int64_t b;
        std::int32_t sum;
    } cases[] = {
        {0, 0, 0},
        {500, -15, 485},
        {-7, 7, 0},
        {most - 1, 1, most},       // reaches the top exactly
        {most, 0, most},
        {most, 1, most},           // one past the top stays there
        {most, most, most},
        {most, -1, most - 1},      // and comes down from it again
        {least + 1, -1, least},
        {least, -1, least},
        {least, least, least},
        {most, least, -1},
        {least, most, -1},
        {0, std::int64_t{most} + 1, most},
        {0, std::int64_t{least} - 1, least},
        {least, hugePlus, most},
        {most, hugeMinus, least},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rules::AddHeld(c.a, c.b), c.sum) << c.a << " + " << c.b;
}

}  // namespace
