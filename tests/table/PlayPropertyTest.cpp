// Random play: whatever the order of events, also inside pauses, no credit or
// dollar appears or vanishes except a dealt bet and a payout. And the cards
// the real generator deals are fair.
#include "PlayHelpers.h"

#include <array>
#include <random>

class PlayPropertyTest : public PlayTest {};

TEST_F(PlayPropertyTest, MoneyIsConservedWhateverTheOrderOfEvents)
{
    Start();
    // A purse that lasts through the run at any denomination.
    program.Money = 100000;
    std::mt19937 rng(20240611);
    auto chance = [&](int percent) { return static_cast<int>(rng() % 100) < percent; };
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };

    // Some sounds cannot be played: the 0.15 s pause in their place handles
    // events too, the payout's among them.
    fake.onPlay = [&](const QString&) { return !chance(25); };

    // What the player owns, less what play has taken (Losses) and given
    // (Winnings): nothing else may change it.
    auto balance = [&] { return Owned() - (std::int64_t{Stat(1)} - Stat(2)); };
    const std::int64_t start = balance();
    int checks = 0;
    std::string lastEvent;
    auto check = [&] {
        ++checks;
        ASSERT_EQ(balance(), start) << "after " << lastEvent;
        ASSERT_EQ(Stat(3), Stat(1) - Stat(2)) << "after " << lastEvent;
        ASSERT_GE(program.Credits, 0);
        ASSERT_GE(program.Money, 0);
        const auto state = s().TableState;
        if (state == table::TableBetting) {
            ASSERT_TRUE(s().CreditsBet >= 1 && s().CreditsBet <= 5) << s().CreditsBet;
        }
        if (state == table::TableNoBet || state == table::TableDrawn) {
            ASSERT_EQ(s().CreditsBet, 0) << "state " << state << " after " << lastEvent;
        }
    };

    std::array<int, 9> counts{};
    auto event = [&] {
        const int kind = pick(100);
        if (kind < 30) {
            // A press anywhere near the strip with any mouse button; Max and
            // Draw most often, so hands get played.
            const Qt::MouseButton buttons[3] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
            const double x = chance(90) ? 37.0 : -5.0 + pick(860) / 10.0;
            const double ys[4] = {11, 35, 58, 81};
            const double y = chance(80) ? ys[pick(4)] : -5.0 + pick(1020) / 10.0;
            lastEvent = "strip press";
            ++counts[0];
            PressStrip(x, y, buttons[pick(3)]);
            if (chance(80))
                ReleaseStrip();
        } else if (kind < 38) {
            lastEvent = "strip release";
            ++counts[1];
            ReleaseStrip();
        } else if (kind < 50) {
            lastEvent = "purchase";
            ++counts[2];
            const int index = pick(5);  // the 100-credit button only now and then
            Buy(chance(10) ? 5 : index);
        } else if (kind < 56) {
            lastEvent = "cash-out";
            ++counts[3];
            CashOut();
        } else if (kind < 80) {
            const int slot = 1 + pick(5);
            // Clicks reach only an enabled, visible card place or HOLD mark.
            platform::PictureBox* target = chance(50) ? w().picCard(slot) : w().picHold(slot);
            if (target->isEnabled() && target->isVisibleTo(&w())) {
                lastEvent = "hold";
                ++counts[4];
                target->Click();
            }
        } else if (kind < 86) {
            if (w().mnuGameStart->isEnabled()) {
                lastEvent = "game change";
                ++counts[5];
                w().ChooseGame(static_cast<std::int16_t>(1 + pick(3)), static_cast<std::int16_t>(pick(4)));
            }
        } else if (kind < 91) {
            if (w().mnuOptionsSound->isEnabled()) {
                lastEvent = "sound toggle";
                ++counts[6];
                w().mnuOptionsSound_Click();
            }
        } else {
            lastEvent = "repaint";
            ++counts[7];
            w().SystemRepaint();
        }
    };

    // Now and then an event arrives inside a pause, nested up to three deep.
    int depth = 0;
    fake.everyPump = [&] {
        if (depth >= 3 || !chance(15))
            return;
        ++depth;
        ++counts[8];
        event();
        --depth;
        check();
    };

    for (int i = 0; i < 20000 && !HasFatalFailure(); ++i) {
        event();
        check();
    }
    // The run did play: hands dealt, drawn and won, events inside pauses.
    EXPECT_GT(Stat(0), 500);
    EXPECT_GT(Stat(1), 0);
    EXPECT_GT(counts[8], 1000);
    EXPECT_GT(counts[4], 400);
    EXPECT_GT(counts[5], 500);
    EXPECT_GT(checks, 20000);
}

// Many deals with the program's generator reseeded from a moving clock: every
// code of the deck comes up equally often; the joker only in Jokers Wild.
TEST_F(PlayPropertyTest, DealtCardsAreFair)
{
    Start();
    w().mnuOptionsSound_Click();  // each card then pauses 0.35 s: the clock moves
    ASSERT_TRUE(fake.draws.empty());
    // Chi-square bounds at the 0.999 level for 51 and 52 degrees of freedom.
    const double bound[2] = {88.0, 89.3};
    for (std::int16_t game : {rules::GameJacks, rules::GameDeuces, rules::GameJokers}) {
        SCOPED_TRACE(game);
        w().ChooseGame(game, 0);
        const int deck = s().DeckSize;
        std::array<int, 54> seen{};
        int cards = 0;
        for (int hand = 0; hand < 1000; ++hand) {
            program.Credits = 5;
            Strip(1);
            for (int slot = 1; slot <= 5; ++slot)
                ++seen.at(static_cast<std::size_t>(s().Shown(slot)));
            Strip(3);  // nothing held: five more
            for (int slot = 1; slot <= 5; ++slot)
                ++seen.at(static_cast<std::size_t>(s().Shown(slot)));
            cards += 10;
        }
        EXPECT_EQ(seen[0], 0);
        if (deck == 52) {
            EXPECT_EQ(seen[53], 0);
        }
        const double expected = static_cast<double>(cards) / deck;
        double chi2 = 0;
        for (int code = 1; code <= deck; ++code) {
            EXPECT_GT(seen[static_cast<std::size_t>(code)], 0) << code;
            const double d = seen[static_cast<std::size_t>(code)] - expected;
            chi2 += d * d / expected;
        }
        EXPECT_LT(chi2, bound[deck - 52]) << "over " << cards << " cards";
    }
}
