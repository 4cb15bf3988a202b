// Presses and releases sent to the main window as the window system sends
// them, while the handlers of earlier presses are still running: each press
// reaches the box under the pointer, each release the box that took its press.
#include "PlayHelpers.h"

#include <QTest>
#include <QWindow>

namespace {

const std::vector<int> LosingDeal{2, 17, 32, 47, 12};

}  // namespace

class PointerRoutingTest : public PlayTest {
protected:
    // A point of a box in the window's coordinates.
    QPoint At(const platform::PictureBox* box, QPoint inBox = {10, 8}) { return box->mapTo(window.get(), inBox); }
    QPoint StripAt(int button) { return At(w().picButtons, {37, 11 + 23 * button}); }

    void Press(Qt::MouseButton button, QPoint at) { QTest::mousePress(window->windowHandle(), button, {}, at); }
    void Release(Qt::MouseButton button, QPoint at) { QTest::mouseRelease(window->windowHandle(), button, {}, at); }
    void Click(QPoint at)
    {
        Press(Qt::LeftButton, at);
        Release(Qt::LeftButton, at);
    }

    const platform::PictureBox* Credit(int index) { return w().picCreditAmt[static_cast<std::size_t>(index)]; }
};

// The strip's press deals the cards inside itself with the left button still
// down; a press of another button on a credit button meanwhile buys credits,
// and the strip's release then shows the dealt hand's look.
TEST_F(PointerRoutingTest, APressWithAnotherButtonDuringADealReachesTheCreditButton)
{
    Start();
    Click(At(Credit(3)));  // 10 credits for $10
    ASSERT_EQ(program.Credits, 10);
    Deal(LosingDeal);
    fake.AfterPumps(2, [&] {
        Press(Qt::RightButton, At(Credit(0)));
        Release(Qt::RightButton, At(Credit(0)));
    });
    Press(Qt::LeftButton, StripAt(1));  // Max
    EXPECT_EQ(s().NoHand, table::False);
    EXPECT_EQ(program.Credits, 10 - 5 + 1);
    EXPECT_EQ(program.Money, 500 - 10 - 1);
    Release(Qt::LeftButton, StripAt(1));
    const std::vector<int> dealtLook{play::Greyed, play::Greyed, play::Greyed, play::Up};
    EXPECT_EQ(StripLook(), dealtLook);
}

// Cash Out acts on its release wherever the pointer is then, and a purchase
// and a second cash-out made inside its count reach their own buttons.
TEST_F(PointerRoutingTest, ReleasesGoToThePressedBoxAndPressesInsideACountToTheirOwn)
{
    Start();
    Click(At(Credit(2)));  // 5 credits
    Press(Qt::LeftButton, At(w().picCashOut));
    bool inside = false;
    fake.AfterPumps(1, [&] {
        inside = true;
        Click(At(Credit(0)));
        Click(At(w().picCashOut));
    });
    Release(Qt::LeftButton, StripAt(0));  // over the strip, far from Cash Out
    EXPECT_TRUE(inside);
    EXPECT_EQ(program.Credits, 0);
    EXPECT_EQ(program.Money, 500 - 5 - 1 + 5 + 1);
    EXPECT_EQ(fake.soundsPlayed.count("cashout2.wav"), 2);
    // The strip saw neither the press nor the release.
    EXPECT_EQ(s().TableState, table::TableNoBet);
    EXPECT_EQ(s().CreditsBet, 0);
}

// A click toggles a hold only where a card can be clicked; a press on a
// disabled card is not a box's, and a double click on a credit button buys
// once for each of its two presses.
TEST_F(PointerRoutingTest, ClicksOnCardsAndDoubleClicks)
{
    Start();
    Click(At(w().picCard(2), {30, 20}));
    EXPECT_EQ(s().Held(2), 0);
    EXPECT_TRUE(fake.soundsPlayed.isEmpty());

    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, At(Credit(1)));
    EXPECT_EQ(program.Credits, 4);
    EXPECT_EQ(program.Money, 496);
    Click(At(Credit(0)));

    Deal(LosingDeal);
    Click(StripAt(1));  // Max
    ASSERT_EQ(s().NoHand, table::False);
    Click(At(w().picCard(2), {30, 20}));
    EXPECT_EQ(s().Held(2), 1);
    ASSERT_TRUE(w().picHold(2)->isVisible());
    Click(At(w().picHold(2), {20, 8}));  // the mark lies over the card
    EXPECT_EQ(s().Held(2), 0);
    // A release with the pointer off the card is no click.
    Press(Qt::LeftButton, At(w().picCard(4), {30, 20}));
    Release(Qt::LeftButton, At(w().picCard(5), {30, 20}));
    EXPECT_EQ(s().Held(4), 0);
}
