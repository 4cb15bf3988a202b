// The button strip: every table state against every button, the bands of y,
// presses ignored while dealing, the release inside a deal.
#include "PlayHelpers.h"

using play::Greyed;
using play::Pressed;
using play::Up;
using table::TableBetting;
using table::TableDealtByDeal;
using table::TableDealtByMax;
using table::TableDrawn;
using table::TableNoBet;

namespace {

// Losing hands: 2 4 6 8 Q, then 3 5 7 9 J in other suits.
const std::vector<int> LosingDeal{2, 17, 32, 47, 12};
// Codes run 13 to a suit with the ace as 1, so 18 is 13 + 5, a five, and 33 is 26 + 7, a seven. No
// code is shared with LosingDeal.
const std::vector<int> LosingDraw{3, 18, 33, 48, 11};

// A null message in a case means that the text from before the press must still be there.
const char* const Unchanged = nullptr;
// The $2 holds because Reach picks denomination 1; another choice there would change this text.
const char* const Enter = "Enter credits. 1 credit = $2.";
const char* const Keep = "Select cards you wish to keep";
const char* const StartMessage = "Click on Credit or Max to start";

// The strip's look for a state, rows top to bottom.
std::vector<int> LookOf(std::int16_t state, int bet)
{
    // Rows are Credit, Max, Deal, Draw. A bet of 5 greys Credit because the bet can grow no
    // further, but Max stays up, since it still deals a full bet.
    switch (state) {
    case TableBetting: return {bet < 5 ? Up : Greyed, Up, Up, Greyed};
    case TableDealtByMax:
    case TableDealtByDeal: return {Greyed, Greyed, Greyed, Up};
    // TableNoBet and TableDrawn share this look: without a bet there is nothing to deal and no
    // hand to draw to.
    default: return {Up, Up, Greyed, Greyed};
    }
}

}  // namespace

// Reach gets to a state through the same purchases and presses a player would make, then asserts
// that it arrived, so a case starts from a state the table can really be in.
class PlayStripTest : public PlayTest {
protected:
    // A fresh table at $2 in the given state, with the bet placed.
    void Reach(std::int16_t state, int bet)
    {
        // Tests call this many times in one run, so the previous window is dropped before a new
        // one is started.
        Reset();
        window.reset();
        Start();
        // The game is chosen before credits are bought, because a game change folds the credits in
        // the machine into the purse.
        w().ChooseGame(1, 1);
        Buy(4);  // 20 credits
        if (state == TableBetting || state == TableDealtByDeal)
            for (int k = 0; k < bet; ++k)
                Strip(0);
        // The cards are queued before the press, since the deal runs to its end inside it.
        if (state == TableDealtByDeal) {
            Deal(LosingDeal);
            Strip(2);
        }
        // Max bets 5 by itself, so the bet argument has no effect here: Reach(TableDealtByMax, 1)
        // ends with 5 bet and 15 of the 20 credits left.
        if (state == TableDealtByMax || state == TableDrawn) {
            Deal(LosingDeal);
            Strip(1);
        }
        if (state == TableDrawn) {
            Deal(LosingDraw);
            Strip(3);
        }
        ASSERT_EQ(s().TableState, state);
        // The draw settles the bet, so a drawn table holds 0 whatever was asked for.
        ASSERT_EQ(s().CreditsBet, state == TableDealtByMax ? 5 : state == TableDrawn ? 0 : bet);
    }
};

TEST_F(PlayStripTest, EveryStateAgainstEveryButton)
{
    struct Case {
        std::int16_t state;
        int bet;
        // Set directly after Reach, replacing what the 20 bought credits left.
        std::int32_t credits;  // in the machine before the press
        int button;            // 0 Credit, 1 Max, 2 Deal, 3 Draw
        std::int16_t toState;
        int toBet;
        std::int32_t toCredits;
        const char* message;
        // True when the press places a bet, deals or draws. A refusal that shows Enter counts as
        // false, because the strip must not change.
        bool acts;
    };
    // Max needs just the credits missing from a bet of 5. With 1 already bet, 4 credits are enough
    // and leave 0, while 3 are refused with bet and credits untouched.
    const Case cases[] = {
        {TableNoBet, 0, 0, 0, TableNoBet, 0, 0, Enter, false},
        {TableNoBet, 0, 3, 0, TableBetting, 1, 2, "Playing 1 credit", true},
        {TableNoBet, 0, 4, 1, TableNoBet, 0, 4, Enter, false},
        {TableNoBet, 0, 5, 1, TableDealtByMax, 5, 0, Keep, true},
        {TableNoBet, 0, 9, 2, TableNoBet, 0, 9, Unchanged, false},
        {TableNoBet, 0, 9, 3, TableNoBet, 0, 9, Unchanged, false},

        {TableBetting, 1, 3, 0, TableBetting, 2, 2, "Playing 2 credits", true},
        {TableBetting, 1, 0, 0, TableBetting, 1, 0, Enter, false},
        {TableBetting, 1, 3, 1, TableBetting, 1, 3, Enter, false},
        {TableBetting, 1, 4, 1, TableDealtByMax, 5, 0, Keep, true},
        {TableBetting, 1, 0, 2, TableDealtByDeal, 1, 0, Keep, true},
        {TableBetting, 1, 9, 3, TableBetting, 1, 9, Unchanged, false},
        {TableBetting, 4, 2, 0, TableBetting, 5, 1, "Playing 5 credits", true},
        {TableBetting, 5, 2, 0, TableBetting, 5, 2, Unchanged, false},
        {TableBetting, 5, 0, 1, TableDealtByMax, 5, 0, Keep, true},
        {TableBetting, 5, 0, 2, TableDealtByDeal, 5, 0, Keep, true},

        {TableDealtByMax, 5, 9, 0, TableDealtByMax, 5, 9, Unchanged, false},
        {TableDealtByMax, 5, 9, 1, TableDealtByMax, 5, 9, Unchanged, false},
        {TableDealtByMax, 5, 9, 2, TableDealtByMax, 5, 9, Unchanged, false},
        {TableDealtByMax, 5, 9, 3, TableDrawn, 0, 9, StartMessage, true},

        {TableDealtByDeal, 2, 9, 0, TableDealtByDeal, 2, 9, Unchanged, false},
        {TableDealtByDeal, 2, 9, 1, TableDealtByDeal, 2, 9, Unchanged, false},
        {TableDealtByDeal, 2, 9, 2, TableDealtByDeal, 2, 9, Unchanged, false},
        {TableDealtByDeal, 2, 9, 3, TableDrawn, 0, 9, StartMessage, true},

        {TableDrawn, 0, 2, 0, TableBetting, 1, 1, "Playing 1 credit", true},
        {TableDrawn, 0, 0, 0, TableDrawn, 0, 0, Enter, false},
        {TableDrawn, 0, 4, 1, TableDrawn, 0, 4, Enter, false},
        {TableDrawn, 0, 5, 1, TableDealtByMax, 5, 0, Keep, true},
        {TableDrawn, 0, 9, 2, TableDrawn, 0, 9, Unchanged, false},
        {TableDrawn, 0, 9, 3, TableDrawn, 0, 9, Unchanged, false},
    };
    const Qt::MouseButton mice[3] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    const double middle[4] = {11.5, 35, 58, 81};
    int n = 0;
    for (const Case& c : cases) {
        // The mouse buttons take turns over the cases, so the expected result may not depend on
        // which one is used.
        const Qt::MouseButton mouse = mice[n++ % 3];
        SCOPED_TRACE(testing::Message() << "state " << c.state << " bet " << c.bet << " credits " << c.credits
                                        << " button " << c.button << " mouse " << mouse);
        Reach(c.state, c.bet);
        program.Credits = c.credits;
        Deal(c.button == 3 ? LosingDraw : LosingDeal);
        const QString before = Message();
        const QImage stripBefore = Rgb(w().picButtons->Surface());
        const auto srcXBefore = s().ButtonSrcX;
        const auto yBefore = s().ButtonY;
        // Planted to show that a press clears the old hand name even when it does nothing else;
        // the check below applies to acting and idle presses alike.
        s().HandName = "FLUSH";  // left over from an earlier hand

        PressStrip(37, middle[c.button], mouse);
        EXPECT_TRUE(s().HandName.isEmpty());
        EXPECT_EQ(s().TableState, c.toState);
        EXPECT_EQ(s().CreditsBet, c.toBet);
        EXPECT_EQ(program.Credits, c.toCredits);
        EXPECT_EQ(Message(), c.message ? QString(c.message) : before);
        if (c.acts) {
            const std::int16_t row = play::StripRowY[c.button];
            // An acting press leaves a single entry: source column 75, the pressed picture, at the
            // button's own row. The other three rows keep their earlier pixels until the release.
            EXPECT_EQ(s().ButtonSrcX, std::vector<std::int16_t>{75});
            EXPECT_EQ(s().ButtonY, std::vector<std::int16_t>{row});
            for (int r = 0; r < 4; ++r)
                EXPECT_EQ(StripBand(r), r == c.button ? play::StripCell(Pressed, row)
                                                      : stripBefore.copy(0, play::StripRowY[r], 75, 23))
                    << "row " << r;
            EXPECT_EQ(CreditsShown(), c.toCredits);
        } else {
            EXPECT_EQ(s().ButtonSrcX, srcXBefore);
            EXPECT_EQ(s().ButtonY, yBefore);
            EXPECT_EQ(Rgb(w().picButtons->Surface()), stripBefore);
        }

        // The release redraws the strip from the table state, also after a press that did nothing.
        ReleaseStrip();
        EXPECT_EQ(StripLook(), LookOf(c.toState, c.toBet));
        if (c.toState == TableDealtByMax || c.toState == TableDealtByDeal) {
            // After a deal Draw comes first, at source x 0 for up, followed by the three greyed
            // buttons at 150. In the other states the rows go top to bottom.
            EXPECT_EQ(s().ButtonSrcX, (std::vector<std::int16_t>{0, 150, 150, 150}));
            EXPECT_EQ(s().ButtonY, (std::vector<std::int16_t>{69, 0, 23, 46}));
        } else {
            const std::int16_t credit = c.toState == TableBetting && c.toBet == 5 ? 150 : 0;
            EXPECT_EQ(s().ButtonSrcX, (std::vector<std::int16_t>{credit, 0, static_cast<std::int16_t>(c.toState == TableBetting ? 0 : 150), 150}));
            EXPECT_EQ(s().ButtonY, (std::vector<std::int16_t>{0, 23, 46, 69}));
        }
    }
}

// Which band a point falls in: both ends of a band belong to it, the gaps
// between bands and points off the strip belong to none.
TEST_F(PlayStripTest, BandsOfYIncludeBothEnds)
{
    struct Case {
        double x, y;
        int button;  // -1: none
    };
    // The sides work like the band ends: x of 0 and 75 hit, -0.5 and 75.5 miss.
    const Case cases[] = {
        {0, 0, 0},     {75, 23, 0},  {37, 23.5, -1}, {37, 24, 1},  {37, 46, 1},    {37, 46.5, -1},
        {37, 47, 2},   {37, 69, 2},  {37, 69.5, -1}, {37, 70, 3},  {75, 92, 3},    {37, 92.5, -1},
        {-0.5, 10, -1}, {75.5, 10, -1}, {37, -1, -1}, {10, 50, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
        // Credit, Max and Deal all act with a bet of 1; Draw acts after the deal.
        for (std::int16_t state : {TableBetting, TableDealtByMax}) {
            // Draw does nothing before a deal, and the other three do nothing after one, so a hit
            // could not be seen in those pairings. Points outside the bands are tried in both
            // states.
            if (c.button == 3 && state == TableBetting)
                continue;
            if (c.button >= 0 && c.button < 3 && state == TableDealtByMax)
                continue;
            Reach(state, 1);
            Deal(state == TableBetting ? LosingDeal : LosingDraw);
            // An acting press rewrites ButtonY to its own row, so an unchanged list means that no
            // button was hit.
            const auto before = s().ButtonY;
            PressStrip(c.x, c.y);
            if (c.button < 0)
                EXPECT_EQ(s().ButtonY, before) << "state " << state;
            else
                EXPECT_EQ(s().ButtonY, std::vector<std::int16_t>{play::StripRowY[c.button]}) << "state " << state;
        }
    }
}

TEST_F(PlayStripTest, PressesWhileDealingAreIgnoredEntirely)
{
    Reach(TableNoBet, 0);
    Deal(LosingDeal);
    int pressedInside = 0;
    auto pressAll = [&] {
        // Unlike an idle press between hands, a press during a deal must not even clear the hand
        // name.
        s().HandName = "2 PAIR";
        const auto state = s().TableState;
        const auto bet = s().CreditsBet;
        const auto credits = program.Credits;
        const auto look = s().ButtonY;
        for (double y : {11.0, 35.0, 58.0, 81.0}) {
            PressStrip(37, y, Qt::RightButton);
            PressStrip(37, y);
        }
        EXPECT_EQ(s().HandName, "2 PAIR");
        EXPECT_EQ(s().TableState, state);
        EXPECT_EQ(s().CreditsBet, bet);
        EXPECT_EQ(program.Credits, credits);
        EXPECT_EQ(s().ButtonY, look);
        ++pressedInside;
    };
    // Both calls fall into pauses of the one deal started by Max below.
    fake.AfterPumps(1, pressAll);
    fake.AfterPumps(3, pressAll);
    PressStrip(37, 35);  // Max
    EXPECT_EQ(pressedInside, 2);
    // Five cards read, five sounds, one hand counted and 20 - 5 = 15 credits: the presses inside
    // neither dealt nor bet again.
    EXPECT_TRUE(fake.draws.empty());
    EXPECT_EQ(fake.soundsPlayed.count("turncard.wav"), 5);
    EXPECT_EQ(s().TableState, TableDealtByMax);
    EXPECT_EQ(program.Credits, 15);
    EXPECT_EQ(Stat(0), 1);

    // The draw too.
    ReleaseStrip();
    // Nothing is held, so the draw replaces all five cards and has pauses to press in. The count
    // of 3 proves that the third round ran.
    Deal(LosingDraw);
    fake.AfterPumps(2, pressAll);
    PressStrip(37, 81);
    EXPECT_EQ(pressedInside, 3);
    EXPECT_EQ(s().TableState, TableDrawn);
    EXPECT_TRUE(fake.draws.empty());
}

// A release handled in a pause of the deal shows the new state's look while
// the remaining cards are still coming; wherever the pointer is.
TEST_F(PlayStripTest, AReleaseDuringTheDealShowsTheNewStatesLook)
{
    struct Case {
        const char* name;
        int press;  // Max or Draw
        std::vector<int> lookInside;
    };
    const Case cases[] = {
        {"Max", 1, LookOf(TableDealtByMax, 5)},
        {"Draw", 3, LookOf(TableDrawn, 0)},
    };
    // Reached once, outside the loop: the Draw case plays on with the hand the Max case dealt, so
    // the order of the cases matters.
    Reach(TableNoBet, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Deal(c.press == 1 ? LosingDeal : LosingDraw);
        std::vector<int> lookInside;
        // No real count is -1, so the check below fails if the callback never runs.
        int facesUp = -1;
        fake.AfterPumps(2, [&] {
            // Until the release, the pressed button is still the one entry, although the table
            // state has already moved on.
            EXPECT_EQ(s().ButtonY, std::vector<std::int16_t>{play::StripRowY[c.press]});
            w().picButtons->MouseUp(Qt::LeftButton, -40, 300);
            lookInside = StripLook();
            // A code of 0 is a card face down. Two faces up in the Draw case too means that the
            // unheld cards were turned down before new ones came.
            facesUp = static_cast<int>(std::count_if(s().FaceUp.values.begin(), s().FaceUp.values.end(),
                                                     [](std::int16_t code) { return code != 0; }));
        });
        PressStrip(37, c.press == 1 ? 35 : 81);
        EXPECT_EQ(lookInside, c.lookInside);
        EXPECT_EQ(facesUp, 2);
        // Nothing draws the strip again once the deal is over.
        EXPECT_EQ(StripLook(), c.lookInside);
        // Four entries are what the release wrote; a later press drawing would have left one.
        EXPECT_EQ(s().ButtonSrcX.size(), 4u);
    }
}
