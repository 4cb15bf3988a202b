/*
 * Checks that platform::Pause waits long enough and handles events meanwhile. The tests on
 * FakePlatform set its clock and pump step and read exact results, while the last one runs a
 * QtPlatform in real time and can only check limits.
 */
#include "FakePlatform.h"
#include "platform/QtPlatform.h"

#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

using testing_support::FakePlatform;

TEST(Pause, ZeroOrNegativeReturnsWithoutHandlingEvents)
{
    for (float seconds : {0.0f, -1.0f, -0.005f}) {
        FakePlatform fake;
        platform::Pause(fake, seconds);
        EXPECT_EQ(fake.eventPumps, 0) << seconds;
        EXPECT_EQ(fake.clock, 43200.0);
    }
}

TEST(Pause, WaitsAtLeastTheSecondsWhilePumpingEvents)
{
    FakePlatform fake;
    fake.pumpStep = 0.0625;
    platform::Pause(fake, 0.25f);
    // 0.0625 and 0.25 are exact in binary, so four pumps land on the deadline itself.
    EXPECT_DOUBLE_EQ(fake.clock - 43200.0, 0.25);
    EXPECT_EQ(fake.eventPumps, 4);
}

TEST(Pause, CrossesMidnight)
{
    // Begun half a second before midnight, a one-second pause ends half a
    // second after it.
    FakePlatform fake;
    fake.clock = 86399.5;
    fake.pumpStep = 0.25;
    platform::Pause(fake, 1.0f);
    EXPECT_NEAR(fake.clock, 0.5, 1e-9);
    EXPECT_EQ(fake.eventPumps, 4);
}

TEST(Pause, RunsHandlersInsideThePause)
{
    FakePlatform fake;
    fake.pumpStep = 0.1;
    int ran = 0;
    fake.AfterPumps(2, [&] { ++ran; });
    platform::Pause(fake, 0.35f);
    EXPECT_EQ(ran, 1);
}

TEST(Pause, RealEventLoopHandlesEventsAndSleepsToTheDeadline)
{
    platform::QtPlatform real;
    bool fired = false;
    QTimer::singleShot(50, [&] { fired = true; });
    QElapsedTimer wall;
    wall.start();
    platform::Pause(real, 0.2f);
    EXPECT_TRUE(fired);
    // The margin of 5 ms absorbs timer rounding, and the wide upper limit a busy machine.
    EXPECT_GE(wall.elapsed(), 195);
    EXPECT_LT(wall.elapsed(), 1000);
}
