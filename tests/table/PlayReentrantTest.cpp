// Handlers run inside the pauses of a deal, a draw and the payout: cash-outs,
// purchases, game changes, Exit.
#include "PlayHelpers.h"

#include "accounts/Roster.h"

using testing_support::ProgramEnded;

namespace {

const std::vector<int> LosingDeal{2, 17, 32, 47, 12};

}  // namespace

class PlayReentrantTest : public PlayTest {
protected:
    int FacesUp() const
    {
        const auto& f = window->State().FaceUp.values;
        return static_cast<int>(std::count_if(f.begin(), f.end(), [](std::int16_t c) { return c != 0; }));
    }
};

// A cash-out after the second card runs its whole count inside that pause and
// leaves the menus on; the deal goes on. A game change after the fourth card
// then abandons the deal: nothing more is dealt, the bet stays lost.
TEST_F(PlayReentrantTest, ACashOutInsideADealThenAGameChangeAbandoningIt)
{
    Start();
    Buy(3);  // 10 credits
    Deal(LosingDeal);
    bool cashedOut = false, changed = false, menusOnAfterCount = false;
    fake.everyPump = [&] {
        if (!cashedOut && FacesUp() == 2) {
            cashedOut = true;
            EXPECT_TRUE(MenusAre(false));
            CashOut();
            menusOnAfterCount = MenusAre(true);
            EXPECT_EQ(s().Dealing, table::True);
        }
    };
    Strip(1);
    ASSERT_TRUE(cashedOut);
    EXPECT_TRUE(menusOnAfterCount);
    fake.everyPump = nullptr;
    // The deal went on to its end.
    EXPECT_EQ(FacesUp(), 5);
    EXPECT_EQ(s().NoHand, table::False);
    EXPECT_EQ(Message(), "Select cards you wish to keep");
    for (int slot = 1; slot <= 5; ++slot)
        EXPECT_TRUE(w().picCard(slot)->isEnabled());
    EXPECT_EQ(program.Credits, 0);
    EXPECT_EQ(program.Money, 490 + 5);
    EXPECT_EQ(fake.soundsPlayed.count("cashout2.wav"), 1);

    // The next deal, with a count inside it, and a game change after the count.
    Deal({3, 18, 33, 48, 11});
    Strip(3);
    ASSERT_EQ(s().TableState, table::TableDrawn);
    Buy(3);
    Deal(LosingDeal);
    cashedOut = false;
    fake.everyPump = [&] {
        if (!cashedOut && FacesUp() == 2) {
            cashedOut = true;
            CashOut();
        } else if (cashedOut && !changed && FacesUp() == 4) {
            changed = true;
            ASSERT_TRUE(MenusAre(true));
            w().ChooseGame(3, 1);
        }
    };
    fake.soundsPlayed.clear();
    Strip(1);
    ASSERT_TRUE(changed);
    EXPECT_EQ(fake.draws.size(), 1u);  // the fifth card was never drawn
    EXPECT_EQ(s().FaceUp(5), 0);
    EXPECT_EQ(fake.soundsPlayed.count("turncard.wav"), 4);
    EXPECT_EQ(s().NoHand, table::True);
    EXPECT_EQ(s().Dealing, table::False);
    EXPECT_EQ(s().TableState, table::TableNoBet);
    EXPECT_EQ(s().CreditsBet, 0);
    EXPECT_TRUE(s().HandName.isEmpty());
    EXPECT_TRUE(MenusAre(true));
    EXPECT_NE(Message(), "Select cards you wish to keep");
    EXPECT_EQ(Message(), "Playing Jokers Wild. Enter credits. 1 credit = $2.");
    for (int slot = 1; slot <= 5; ++slot) {
        EXPECT_FALSE(w().picCard(slot)->isEnabled());
        EXPECT_EQ(CardShown(slot), Back()) << slot;
    }
    // Both hands counted with their bets; nothing was given back.
    EXPECT_EQ(Stat(0), 2);
    EXPECT_EQ(Stat(2), 10);
    EXPECT_EQ(Stat(3), -10);
    EXPECT_EQ(program.Money, 495 - 10 + 5);
    EXPECT_EQ(program.Credits, 0);

    // A draw press now does nothing; the table waits for a bet.
    Strip(3);
    EXPECT_EQ(s().TableState, table::TableNoBet);
}

// A game change inside the draw: the hand is not scored, even a winning one.
TEST_F(PlayReentrantTest, AGameChangeInsideTheDrawLeavesTheHandUnscored)
{
    Start();
    Buy(3);
    Deal({7, 20, 33, 46, 2});  // four sevens dealt
    Strip(1);
    // Holding nothing and drawing: the change lands after the third new card.
    Deal({8, 21, 34, 47, 3});
    bool changed = false;
    fake.everyPump = [&] {
        if (!changed && FacesUp() == 3) {
            changed = true;
            w().ChooseGame(2, 0);
        }
    };
    fake.soundsPlayed.clear();
    Strip(3);
    ASSERT_TRUE(changed);
    EXPECT_TRUE(s().HandName.isEmpty());
    EXPECT_FALSE(fake.soundsPlayed.contains("payout.wav"));
    EXPECT_EQ(Stat(1), 0);
    EXPECT_EQ(Stat(0), 1);
    EXPECT_EQ(Stat(2), 5);
    EXPECT_EQ(program.Money, 495);
    EXPECT_EQ(fake.draws.size(), 2u);
}

// Credits bought between two cards are in the machine at once; the bet and
// the cards are left alone.
TEST_F(PlayReentrantTest, CreditsBoughtDuringADealAreAddedAtOnce)
{
    Start();
    Buy(2);  // 5 credits
    Strip(0);
    Strip(0);
    Deal(LosingDeal);
    bool bought = false;
    fake.everyPump = [&] {
        if (!bought && FacesUp() == 3) {
            bought = true;
            Buy(3);
            EXPECT_EQ(program.Credits, 3 + 10);
            EXPECT_EQ(CreditsShown(), 13);
            EXPECT_EQ(program.Money, 485);
            EXPECT_EQ(MoneyShown(), 485);
            EXPECT_EQ(Message(), "Click on Credit or Max to start");
        }
    };
    Strip(2);
    ASSERT_TRUE(bought);
    EXPECT_EQ(s().TableState, table::TableDealtByDeal);
    EXPECT_EQ(s().CreditsBet, 2);
    EXPECT_EQ(s().Bet, 2);
    EXPECT_EQ(program.Credits, 13);
    EXPECT_EQ(Message(), "Select cards you wish to keep");
    for (int slot = 1; slot <= 5; ++slot)
        EXPECT_EQ(s().Shown(slot), LosingDeal[static_cast<std::size_t>(slot - 1)]);
}

// Exit inside a pause ends the program there: the roster is written with the
// money of that moment, and not one more card is dealt, sounded or scored.
TEST_F(PlayReentrantTest, ExitInsideAPauseEndsThere)
{
    struct Case {
        const char* name;
        bool inDraw;   // else inside the first deal, after its second card
        bool inCount;  // Exit inside a cash-out count that runs inside the draw
        std::int32_t purse;
    };
    const Case cases[] = {
        // 10 bought, 5 bet: 5 left in the machine, folded into the purse.
        {"inside the first deal", false, false, 490 + 5},
        {"inside the draw", true, false, 490 + 5},
        // The count has already put the 5 credits in the purse.
        {"inside a count inside the draw", true, true, 490 + 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        QFile::remove(PathOf("DATA/PLAYERS.DAT"));
        Start();
        Buy(3);
        Deal({7, 20, 33, 46, 2});
        int exits = 0;
        bool counting = false;
        auto exitInPause = [&] {
            fake.everyPump = [&] {
                if (exits > 0)
                    ADD_FAILURE() << "a pause after the end";
                if (!c.inDraw && FacesUp() < 2)
                    return;
                if (c.inCount && !counting) {
                    counting = true;
                    CashOut();
                } else if (!c.inCount || s().CashingOut == table::True) {
                    ++exits;
                    w().mnuGameExit_Click();
                }
            };
        };
        if (c.inDraw) {
            Strip(1);
            for (int slot = 1; slot <= 4; ++slot)
                w().ToggleHold(slot);
            Deal({3, 4});  // the fifth card, then one that must stay unread
        }
        exitInPause();
        fake.soundsPlayed.clear();
        EXPECT_THROW(c.inDraw ? Strip(3) : Strip(1), ProgramEnded);
        EXPECT_EQ(exits, 1);
        EXPECT_EQ(fake.log.count("end 0"), 1);
        EXPECT_EQ(fake.log.last(), "end 0");
        // The cards before the Exit were turned, nothing after them; no
        // payout for the four sevens of the draw.
        EXPECT_EQ(fake.soundsPlayed.count("turncard.wav"), c.inDraw ? 1 : 2);
        EXPECT_FALSE(fake.soundsPlayed.contains("payout.wav"));
        EXPECT_FALSE(fake.soundsPlayed.contains("cashout2.wav"));
        EXPECT_EQ(fake.draws.size(), c.inDraw ? 1u : 3u);
        EXPECT_EQ(FacesUp(), c.inDraw ? 1 : 2);
        const accounts::Roster saved = RosterOnDisk();
        EXPECT_EQ(saved.PlayerMoney[0], c.purse);
        EXPECT_EQ(saved.PlayerStats[0][0], 1);
        EXPECT_EQ(saved.PlayerStats[2][0], 5);
        EXPECT_EQ(saved.PlayerStats[1][0], 0);
        EXPECT_EQ(saved.PlayerStats[10][0], 0);
        window.reset();
    }
}

// With "payout.wav" missing the payout waits 0.15 s with events handled. The
// payout is in the machine by then and what is done is kept: no credit or
// dollar is lost or doubled.
TEST_F(PlayReentrantTest, InputDuringTheMissingPayoutSoundLosesAndDoublesNothing)
{
    struct Case {
        const char* name;
        std::function<void()> act;
        std::int32_t credits;  // after the hand; the win pays 5 x 3 = 15
        std::int32_t money;
        std::int16_t tableState;
    };
    // Before the draw: 5 credits in the machine, $490 in the purse, at $1.
    const std::vector<Case> cases{
        {"nothing", [] {}, 5 + 15, 490, table::TableDrawn},
        {"a purchase", [this] { Buy(3); }, 5 + 10 + 15, 480, table::TableDrawn},
        {"a cash-out", [this] { CashOut(); }, 0, 490 + 5 + 15, table::TableDrawn},
        // The credits, the payout among them, are folded into the purse at $1.
        {"a game change", [this] { w().ChooseGame(2, 3); }, 0, 490 + 5 + 15, table::TableNoBet},
        // A bet of 1 placed from the credits of that moment.
        {"a Credit press", [this] { Strip(0); }, 4 + 15, 490, table::TableBetting},
        {"a purchase and a cash-out",
         [this] {
             Buy(0);
             CashOut();
         },
         0, 489 + 1 + 5 + 15, table::TableDrawn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        Start();
        ASSERT_TRUE(QFile::rename(PathOf("WAVS/payout.wav"), PathOf("WAVS/payout.kept")));
        Buy(3);
        Deal({7, 20, 33, 2, 45});  // three sevens
        Strip(1);
        for (int slot = 1; slot <= 5; ++slot)
            w().ToggleHold(slot);
        const std::int64_t before = Owned() - (Stat(1) - Stat(2));
        bool acted = false;
        fake.everyPump = [&] {
            // The only pause of an all-held draw: the payout sound's stand-in.
            if (!acted) {
                acted = true;
                EXPECT_EQ(s().HandName, "3 OF A KIND");
                EXPECT_EQ(Stat(1), 15);
                c.act();
            }
        };
        const double clock = fake.clock;
        Strip(3);
        ASSERT_TRUE(acted);
        EXPECT_GE(fake.clock - clock, 0.15);
        EXPECT_EQ(program.Credits, c.credits);
        EXPECT_EQ(program.Money, c.money);
        EXPECT_EQ(s().TableState, c.tableState);
        EXPECT_EQ(Owned() - (Stat(1) - Stat(2)), before);
        EXPECT_EQ(Stat(3), Stat(1) - Stat(2));
        EXPECT_EQ(CreditsShown(), c.credits);
        window.reset();
        ASSERT_TRUE(QFile::rename(PathOf("WAVS/payout.kept"), PathOf("WAVS/payout.wav")));
    }
}

// Exit while the missing payout sound is waited for: the roster holds the win
// with the money, as the close after the sound would.
TEST_F(PlayReentrantTest, ExitDuringTheMissingPayoutSoundKeepsTheWin)
{
    Start();
    ASSERT_TRUE(QFile::rename(PathOf("WAVS/payout.wav"), PathOf("WAVS/payout.kept")));
    Buy(3);
    Deal({7, 20, 33, 2, 45});  // three sevens, paying 15 for 5
    Strip(1);
    for (int slot = 1; slot <= 5; ++slot)
        w().ToggleHold(slot);
    fake.everyPump = [this] { w().mnuGameExit_Click(); };
    EXPECT_THROW(Strip(3), ProgramEnded);
    EXPECT_EQ(fake.log.last(), "end 0");
    const accounts::Roster saved = RosterOnDisk();
    EXPECT_EQ(saved.PlayerMoney[0], 490 + 5 + 15);
    EXPECT_EQ(saved.PlayerStats[1][0], 15);
    EXPECT_EQ(saved.PlayerStats[2][0], 5);
    EXPECT_EQ(saved.PlayerStats[3][0], 10);
    window.reset();
}
