/*
 * Checks that reseeding with an unchanged time does not repeat values and that draws stay from 0
 * up to but not including 1.
 */
#include "platform/RandomGenerator.h"

#include <gtest/gtest.h>

#include <set>

TEST(RandomGenerator, ReseedWithinOneClockTickStillGivesNewValues)
{
    // Dealing reseeds before every card, often many times within one tick.
    platform::RandomGenerator generator;
    // A repeated value would leave the set smaller than 1000.
    std::set<double> seen;
    for (int i = 0; i < 1000; ++i) {
        generator.Reseed(43200.125);
        seen.insert(generator.Next());
    }
    EXPECT_EQ(seen.size(), 1000u);
}

TEST(RandomGenerator, DrawsLieInTheUnitInterval)
{
    platform::RandomGenerator generator(1);
    double low = 1.0;
    double high = 0.0;
    for (int i = 0; i < 100000; ++i) {
        const double r = generator.Next();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        low = std::min(low, r);
        high = std::max(high, r);
    }
    // With 100000 even draws, about 100 fall below 0.001.
    EXPECT_LT(low, 0.001);
    EXPECT_GT(high, 0.999);
}
