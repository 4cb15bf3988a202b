// A hand from the bet to the payout: the counters, the lit row, the payout
// before the new credits, the draw's holds and duplicates, the deck sizes.
#include "PlayHelpers.h"

namespace {

struct HandCase {
    const char* name;
    std::int16_t game;
    std::int16_t denominationIndex;
    std::int16_t denomination;
    int creditPresses;  // 0: Max
    std::vector<int> firstDeal;
    std::vector<int> held;
    std::vector<int> drawn;
    const char* handName;
    std::int32_t payout;  // credits
    int payRow;
    int statRow;
};

}  // namespace

class PlayHandTest : public PlayTest {
protected:
    int FacesUp() const
    {
        const auto& f = window->State().FaceUp.values;
        return static_cast<int>(std::count_if(f.begin(), f.end(), [](std::int16_t code) { return code != 0; }));
    }
};

TEST_F(PlayHandTest, AWholeHandOfEachGameFromTheBetToThePayout)
{
    const std::vector<HandCase> cases{
        // A K Q J of clubs and the two of diamonds; the ten of clubs comes.
        {"Jacks or Better royal", 1, 1, 2, 0, {1, 13, 12, 11, 15}, {1, 2, 3, 4}, {10}, "ROYAL FLUSH", 5 * 1000, 0, 4},
        // Three deuces kept; the fourth deuce and a seven come; bet 3 by Credit.
        {"Deuces Wild four deuces", 2, 2, 5, 3, {2, 15, 28, 7, 9}, {1, 2, 3}, {41, 20}, "4 DEUCES", 3 * 200, 1, 5},
        // The joker and three fives kept; the five of spades comes.
        {"Jokers Wild five of a kind", 3, 0, 1, 0, {53, 5, 18, 31, 9}, {1, 2, 3, 4}, {44}, "5 OF A KIND", 5 * 100, 1, 7},
    };
    for (const HandCase& c : cases) {
        SCOPED_TRACE(c.name);
        program = {};
        fake = {};
        fake.programFolder = Folder();
        Start();
        w().ChooseGame(c.game, c.denominationIndex);
        ASSERT_EQ(program.Denomination, c.denomination);
        Buy(3);  // 10 credits
        const std::int32_t money = program.Money;
        const int deck = c.game == 3 ? 53 : 52;
        const int bet = c.creditPresses == 0 ? 5 : c.creditPresses;

        Deal(c.firstDeal, deck);
        // Counted before the first card's pause is over.
        bool countedFirst = false;
        fake.AfterPumps(1, [&] { countedFirst = Stat(0) == 1 && Stat(2) == bet * c.denomination && FacesUp() == 1; });
        if (c.creditPresses == 0) {
            Strip(1);
            EXPECT_EQ(s().TableState, table::TableDealtByMax);
        } else {
            for (int k = 0; k < c.creditPresses; ++k)
                Strip(0);
            Strip(2);
            EXPECT_EQ(s().TableState, table::TableDealtByDeal);
        }
        // The hand and its stake are counted at the deal.
        EXPECT_TRUE(countedFirst);
        EXPECT_EQ(Stat(0), 1);
        EXPECT_EQ(Stat(2), bet * c.denomination);
        EXPECT_EQ(Stat(1), 0);
        EXPECT_EQ(Stat(3), -bet * c.denomination);
        EXPECT_EQ(Message(), "Select cards you wish to keep");
        EXPECT_EQ(program.Credits, 10 - bet);
        EXPECT_EQ(CreditsShown(), 10 - bet);
        EXPECT_TRUE(fake.draws.empty());
        for (int slot = 1; slot <= 5; ++slot) {
            EXPECT_EQ(s().Shown(slot), c.firstDeal[static_cast<std::size_t>(slot - 1)]);
            EXPECT_EQ(CardShown(slot), Face(c.firstDeal[static_cast<std::size_t>(slot - 1)])) << slot;
            EXPECT_TRUE(w().picCard(slot)->isEnabled());
        }

        for (int slot : c.held)
            w().picCard(slot)->Click();
        Deal(c.drawn, deck);

        // At the payout sound the row is lit and the meter still shows the
        // credits before the win.
        long long meterAtPayout = -2;
        bool rowLitAtPayout = false;
        const QRect band = WonBand(c.game, c.payRow);
        const QImage highlighted = Rgb(assets::PayTable(c.game, true)).copy(band);
        fake.onPlay = [&](const QString& path) {
            if (path.endsWith("payout.wav")) {
                meterAtPayout = CreditsShown();
                rowLitAtPayout = Rgb(w().picRank->Surface()).copy(band) == highlighted;
            }
            return true;
        };
        fake.soundsPlayed.clear();
        Strip(3);

        EXPECT_EQ(s().TableState, table::TableDrawn);
        EXPECT_EQ(s().CreditsBet, 0);
        EXPECT_EQ(s().HandName, c.handName);
        EXPECT_EQ(Message(), c.handName);
        EXPECT_EQ(s().PayRow, c.payRow);
        EXPECT_TRUE(rowLitAtPayout);
        EXPECT_EQ(Rgb(w().picRank->Surface()).copy(band), highlighted);
        EXPECT_EQ(meterAtPayout, 10 - bet);
        EXPECT_EQ(program.Credits, 10 - bet + c.payout);
        EXPECT_EQ(CreditsShown(), 10 - bet + c.payout);
        EXPECT_EQ(program.Money, money);
        EXPECT_EQ(fake.soundsPlayed.size(), static_cast<qsizetype>(c.drawn.size() + 1));
        EXPECT_EQ(fake.soundsPlayed.last(), "payout.wav");
        EXPECT_EQ(Stat(c.statRow), 1);
        EXPECT_EQ(Stat(0), 1);
        EXPECT_EQ(Stat(1), c.payout * c.denomination);
        EXPECT_EQ(Stat(2), bet * c.denomination);
        EXPECT_EQ(Stat(3), c.payout * c.denomination - bet * c.denomination);
        for (int slot = 1; slot <= 5; ++slot)
            EXPECT_FALSE(w().picCard(slot)->isEnabled());

        // The next press empties HandName; the lit row stays until picRank is
        // repainted, and then the plain table shows.
        Strip(0);
        EXPECT_TRUE(s().HandName.isEmpty());
        EXPECT_EQ(Rgb(w().picRank->Surface()).copy(band), highlighted);
        w().SystemRepaint();
        EXPECT_EQ(Rgb(w().picRank->Surface()).copy(band), Rgb(assets::PayTable(c.game, false)).copy(band));
        window.reset();
    }
}

// With all five held the draw deals nothing: no sound, no pause, the hand is
// scored at once; the menus go off and on again.
TEST_F(PlayHandTest, ADrawWithAllFiveHeldScoresAtOnce)
{
    struct Case {
        const char* name;
        std::vector<int> hand;
        const char* handName;
        QStringList sounds;
        std::int32_t payout;
    };
    const std::vector<Case> cases{
        {"a loss", {2, 17, 32, 47, 12}, "", {}, 0},
        // Three sevens pay 3 a credit in Jacks or Better.
        {"three of a kind", {7, 20, 33, 2, 45}, "3 OF A KIND", {"payout.wav"}, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        program = {};
        fake = {};
        fake.programFolder = Folder();
        Start();
        Buy(3);
        Deal(c.hand);
        Strip(1);
        for (int slot = 1; slot <= 5; ++slot)
            w().ToggleHold(slot);

        std::vector<bool> menuStates;
        QObject::connect(w().mnuViewStats, &QAction::changed, w().mnuViewStats,
                         [&] { menuStates.push_back(w().mnuViewStats->isEnabled()); });
        fake.soundsPlayed.clear();
        fake.draws.push_back(0.5);  // must stay unread
        const int pumps = fake.eventPumps;
        const double clock = fake.clock;
        const int reseeds = fake.reseeds;
        Strip(3);

        EXPECT_EQ(fake.soundsPlayed, c.sounds);
        EXPECT_EQ(fake.eventPumps, pumps);
        EXPECT_EQ(fake.clock, clock);
        EXPECT_EQ(fake.reseeds, reseeds);
        EXPECT_EQ(fake.draws.size(), 1u);
        EXPECT_EQ(menuStates, (std::vector<bool>{false, true}));
        EXPECT_TRUE(MenusAre(true));
        EXPECT_EQ(s().HandName, c.handName);
        EXPECT_EQ(Message(), c.payout == 0 ? QString("Click on Credit or Max to start") : QString(c.handName));
        EXPECT_EQ(program.Credits, 5 + c.payout);
        EXPECT_EQ(CreditsShown(), 5 + c.payout);
        for (int slot = 1; slot <= 5; ++slot) {
            EXPECT_EQ(s().Shown(slot), c.hand[static_cast<std::size_t>(slot - 1)]);
            EXPECT_EQ(CardShown(slot), Face(c.hand[static_cast<std::size_t>(slot - 1)]));
            EXPECT_TRUE(w().picHold(slot)->isHidden());
            EXPECT_FALSE(w().picCard(slot)->isEnabled());
        }
        window.reset();
    }
}

// A new card never repeats anything recorded in InPlay: the cards already
// drawn, the held ones and the first-deal cards still waiting; a card
// discarded from an earlier slot may come again. Every attempt reseeds.
TEST_F(PlayHandTest, ADrawRedealsEveryCardThatIsInPlay)
{
    Start();
    Buy(3);
    Deal({1, 2, 3, 4, 5});
    Strip(1);
    w().ToggleHold(4);
    w().ToggleHold(4);  // released again: slot 4 is redrawn
    w().ToggleHold(2);  // held: slot 2 keeps its 2

    // Attempt by attempt (in play before each slot in brackets):
    //   slot 1 [1 2 3 4 5]: 1 its own, 3 a first-deal card ahead, 2 held, then 10
    //   slot 2: held, no draw
    //   slot 3 [10 2 3 4 5]: 10 slot 1's new card, 2 held, then 1, discarded from slot 1
    //   slot 4 [10 2 1 4 5]: 4 its own, 5 ahead, then 3, discarded from slot 3
    //   slot 5 [10 2 1 3 5]: 5 its own, then 11
    // and 1, 12 stay unread.
    Deal({1, 3, 2, 10, 10, 2, 1, 4, 5, 3, 5, 11, 1, 12});
    const int reseeds = fake.reseeds;
    Strip(3);
    EXPECT_EQ(fake.reseeds - reseeds, 4 + 3 + 3 + 2);
    ASSERT_EQ(fake.draws.size(), 2u);
    const int expected[5] = {10, 2, 1, 3, 11};
    for (int slot = 1; slot <= 5; ++slot) {
        EXPECT_EQ(s().Shown(slot), expected[slot - 1]) << slot;
        EXPECT_EQ(s().InPlay(slot), expected[slot - 1]) << slot;
        EXPECT_EQ(CardShown(slot), Face(expected[slot - 1])) << slot;
    }
    // The deal, three hold clicks, then four new cards: the held card costs none.
    EXPECT_EQ(fake.soundsPlayed.count("turncard.wav"), 5 + 3 + 4);
    EXPECT_EQ(fake.draws.front(), DrawFor(1));
}

TEST_F(PlayHandTest, OnlyJokersWildDealsTheJoker)
{
    for (std::int16_t game : {rules::GameJacks, rules::GameDeuces, rules::GameJokers}) {
        SCOPED_TRACE(game);
        program = {};
        fake = {};
        fake.programFolder = Folder();
        Start();
        w().ChooseGame(game, 0);
        EXPECT_EQ(s().DeckSize, game == rules::GameJokers ? 53 : 52);
        Buy(3);
        // The highest draw there is lands on the last card of the deck.
        fake.draws = {std::nextafter(1.0, 0.0), 0.0, 0.25, 0.5, 0.75};
        Strip(1);
        EXPECT_EQ(s().Shown(1), game == rules::GameJokers ? 53 : 52);
        EXPECT_EQ(s().Shown(2), 1);
        EXPECT_EQ(CardShown(1), Face(game == rules::GameJokers ? 53 : 52));
        window.reset();
    }
}
