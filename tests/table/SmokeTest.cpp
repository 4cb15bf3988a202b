/*
 * Plays one hand through the window's mouse handlers, from purchase to payout, queuing random
 * draws before the presses that use them.
 */
#include "TableFixture.h"

TEST_F(TableTest, PlaysOneHandOfJacksOrBetter)
{
    Start();
    Buy(0);
    Buy(2);
    EXPECT_EQ(program.Credits, 6);
    EXPECT_EQ(program.Money, 494);
    // Four sevens and a king.
    Deal({7, 20, 33, 46, 13});
    Strip(0);
    Strip(2);
    EXPECT_EQ(s().TableState, table::TableDealtByDeal);
    EXPECT_EQ(s().NoHand, 0);
    for (int slot = 1; slot <= 4; ++slot)
        w().ToggleHold(slot);
    Deal({12});
    Strip(3);
    EXPECT_EQ(s().HandName, "4 OF A KIND");
    // One of the 6 credits was bet, leaving 5; the win adds 50.
    EXPECT_EQ(program.Credits, 5 + 50);
}
