/*
 * Pins down rules::SortHand, which works in place: it replaces five card codes with ranks in
 * ascending order and fills a parallel array so that each suit stays with its card. Single codes
 * are checked first, then stable order, sorted and reversed hands, deuces and the joker. Expected
 * hands are ranks with the ace as 14, whereas the input is codes, some built from text by
 * rulestest::Codes.
 */
#include <gtest/gtest.h>

#include "CardText.h"
#include "rules/Hand.h"

namespace {

using rules::SuitName;

struct SingleCode {
    std::int16_t code;
    std::int16_t rank;
    SuitName suit;
};

class SortHandSingleCode : public ::testing::TestWithParam<SingleCode> {};

// Five copies of one code, so nothing moves and each position shows the decoding.
TEST_P(SortHandSingleCode, DecodesRankAndSuit)
{
    const SingleCode& c = GetParam();
    rules::Hand dealt{c.code, c.code, c.code, c.code, c.code};
    rules::Suits suits{};
    rules::SortHand(dealt, suits);
    for (std::size_t i = 0; i < dealt.size(); ++i) {
        EXPECT_EQ(dealt[i], c.rank) << "position " << i + 1;
        EXPECT_EQ(suits[i], c.suit) << "position " << i + 1;
    }
}

// Codes run through the suits in blocks of 13: (code - 1) / 13 picks the suit and the remainder
// plus 1 the rank, with 1 raised to 14. Code 40 gives 39 / 13 = 3, spades, remainder 0, so an ace.
// The first and last code of each block are where an off-by-one would show. The None expected for
// 53 is the start value in suits, as the joker's entry is not written.
INSTANTIATE_TEST_SUITE_P(
    EveryBoundary, SortHandSingleCode,
    ::testing::Values(SingleCode{1, 14, SuitName::Clubs}, SingleCode{2, 2, SuitName::Clubs},
                      SingleCode{13, 13, SuitName::Clubs}, SingleCode{14, 14, SuitName::Diamonds},
                      SingleCode{26, 13, SuitName::Diamonds}, SingleCode{27, 14, SuitName::Hearts},
                      SingleCode{39, 13, SuitName::Hearts}, SingleCode{40, 14, SuitName::Spades},
                      SingleCode{41, 2, SuitName::Spades}, SingleCode{52, 13, SuitName::Spades},
                      SingleCode{53, 53, SuitName::None}));

TEST(SortHand, EqualRanksKeepTheOrderOfTheirSlots)
{
    // Ace of spades, two of clubs, ace of hearts, two of diamonds, king of clubs.
    rules::Hand dealt{40, 2, 27, 15, 13};
    rules::Suits suits{};
    rules::SortHand(dealt, suits);
    EXPECT_EQ(dealt, (rules::Hand{2, 2, 13, 14, 14}));
    // The ace of spades (40) was dealt before the ace of hearts (27) and stays ahead of it, so
    // ties follow the slots and not the codes.
    EXPECT_EQ(suits, (rules::Suits{SuitName::Clubs, SuitName::Diamonds, SuitName::Clubs, SuitName::Spades,
                                   SuitName::Hearts}));
}

TEST(SortHand, SortsReversedAndAlreadySortedHands)
{
    rules::Hand reversed = rulestest::Codes("AS KH QD JC 10S");
    rules::Suits suits{};
    rules::SortHand(reversed, suits);
    EXPECT_EQ(reversed, (rules::Hand{10, 11, 12, 13, 14}));
    EXPECT_EQ(suits, (rules::Suits{SuitName::Spades, SuitName::Clubs, SuitName::Diamonds, SuitName::Hearts,
                                   SuitName::Spades}));

    rules::Hand sorted = rulestest::Codes("3C 4D 5H 6S 7C");
    // suits still holds the first hand's result. Each suit expected below differs from the old one
    // at its position, so an entry left unwritten would show.
    rules::SortHand(sorted, suits);
    EXPECT_EQ(sorted, (rules::Hand{3, 4, 5, 6, 7}));
    EXPECT_EQ(suits, (rules::Suits{SuitName::Clubs, SuitName::Diamonds, SuitName::Hearts, SuitName::Spades,
                                   SuitName::Clubs}));
}

TEST(SortHand, DeucesGoFirst)
{
    rules::Hand dealt = rulestest::Codes("KS 2H 9C 2D AS");
    rules::Suits suits{};
    rules::SortHand(dealt, suits);
    EXPECT_EQ(dealt, (rules::Hand{2, 2, 9, 13, 14}));
    // The two of hearts (28) has a higher code than the two of diamonds (15) but was dealt
    // earlier, so it comes first.
    EXPECT_EQ(suits[0], SuitName::Hearts);
    EXPECT_EQ(suits[1], SuitName::Diamonds);
}

// Wherever the joker lies it ends last as 53, and its suit entry is the one
// that was in its slot before (here Diamonds), never written.
TEST(SortHand, JokerEndsLastWithItsSuitEntryUntouched)
{
    for (std::size_t slot = 0; slot < 5; ++slot) {
        rules::Hand dealt = rulestest::Codes("AS KH 2C 7H 7C");
        dealt[slot] = rules::JokerCode;
        rules::Suits suits{};
        // No other card here is a diamond, so Diamonds marks the joker's entry alone. None in the
        // other entries reveals a natural card whose suit was not written.
        suits.fill(SuitName::None);
        suits[slot] = SuitName::Diamonds;
        rules::SortHand(dealt, suits);
        EXPECT_EQ(dealt[4], rules::JokerRank) << "joker in slot " << slot + 1;
        EXPECT_EQ(suits[4], SuitName::Diamonds) << "joker in slot " << slot + 1;
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_LT(dealt[i], rules::JokerRank);
            EXPECT_NE(suits[i], SuitName::None) << "position " << i + 1;
            EXPECT_NE(suits[i], SuitName::Diamonds) << "position " << i + 1;
        }
    }
}

// PrintTo in CardText.h relies on the empty text for None to print the word "None" instead.
TEST(SuitText, NamesEachSuit)
{
    EXPECT_EQ(rulestest::SuitText(SuitName::Clubs), "Clubs");
    EXPECT_EQ(rulestest::SuitText(SuitName::Diamonds), "Diamonds");
    EXPECT_EQ(rulestest::SuitText(SuitName::Hearts), "Hearts");
    EXPECT_EQ(rulestest::SuitText(SuitName::Spades), "Spades");
    EXPECT_EQ(rulestest::SuitText(SuitName::None), "");
}

}  // namespace
