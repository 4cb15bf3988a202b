// Worked hands of each game: name and pay, dealt in every rotation of the slots.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

#include "CardText.h"
#include "rules/Scoring.h"

namespace {

namespace names = rules::names;

// The cards string must hold exactly five cards, because Codes throws on more or fewer.
struct HandCase {
    const char* cards;
    std::string_view name;   // "" for no hand
    int multiplier;          // credits per credit bet
};

// GoogleTest calls this to show the hand itself when a case fails.
void PrintTo(const HandCase& c, std::ostream* out)
{
    *out << c.cards;
}

// GoogleTest wants unique test names without spaces or punctuation. The index makes the name
// unique and the replacement cleans the rest, so the first case "JS JH 4C 8D KS" becomes
// 0_JS_JH_4C_8D_KS.
std::string TestName(const ::testing::TestParamInfo<HandCase>& info)
{
    std::string name = std::to_string(info.index) + "_" + info.param.cards;
    // The cast matters because isalnum is undefined for negative char values.
    std::replace_if(name.begin(), name.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
    return name;
}

// A bet other than 1 and a nonzero balance show that the pay is multiplied by the bet and added to
// the credits: a multiplier of 50 must give 100 + 3 * 50 = 250, and a losing hand must leave 100.
constexpr std::int16_t CaseBet = 3;
constexpr std::int32_t CaseCredits = 100;

// Sorts the five codes as dealt and scores them with the scorer given.
template <class Scorer>
void ExpectEveryRotation(const HandCase& c, Scorer score)
{
    const rules::Hand codes = rulestest::Codes(c.cards);
    // Shift 0 is the hand as written. The five rotations put each card in each slot once, though
    // they do not cover every order of the cards.
    for (std::size_t shift = 0; shift < codes.size(); ++shift) {
        rules::Hand dealt = codes;
        // A shift of 1 turns "JS JH 4C 8D KS" into "JH 4C 8D KS JS".
        std::rotate(dealt.begin(), dealt.begin() + static_cast<std::ptrdiff_t>(shift), dealt.end());
        rules::Suits suits{};
        // The scorers take the sorted hand and the suits filled in here, so this call has to come
        // before score.
        rules::SortHand(dealt, suits);
        const rules::Score result = score(dealt, suits);
        EXPECT_EQ(result.HandName, c.name) << "rotated by " << shift;
        EXPECT_EQ(result.NewCredits, CaseCredits + CaseBet * c.multiplier) << "rotated by " << shift;
    }
}

// Jacks or Better, with its own pay table.
class JacksHands : public ::testing::TestWithParam<HandCase> {};

// Calls EvaluateJacks directly, without the choice of game made in EvaluateHand.
TEST_P(JacksHands, NameAndPay)
{
    ExpectEveryRotation(GetParam(), [](const rules::Hand& r, const rules::Suits& s) {
        return rules::EvaluateJacks(r, s, CaseBet, rules::GameJacks, rules::JacksPayTable, CaseCredits);
    });
}

// Several cases sit on a boundary. Tens pay nothing where jacks pay 1. The ace is low in A 2 3 4 5
// and high in 10 J Q K A, but Q K A 2 3 does not wrap round: unsuited it wins nothing, and suited
// it is a plain flush. Sets are tried both below and above the odd cards, since sorting moves them
// to different slots.
INSTANTIATE_TEST_SUITE_P(
    Worked, JacksHands,
    ::testing::Values(HandCase{"JS JH 4C 8D KS", names::JacksOrBetter, 1},
                      HandCase{"AS AH 3C 7D 9S", names::JacksOrBetter, 1},
                      HandCase{"10S 10H 4C 8D KS", "", 0},
                      HandCase{"4S 4H JC JD 9S", names::TwoPair, 2},
                      HandCase{"5S 5H 5C 9D KS", names::ThreeOfAKind, 3},
                      HandCase{"3S 3H 3C KD KS", names::FullHouse, 20},
                      HandCase{"2S 2H KC KD KS", names::FullHouse, 20},
                      HandCase{"7S 7H 7C 7D KS", names::FourOfAKind, 50},
                      HandCase{"3S AH AC AD AS", names::FourOfAKind, 50},
                      HandCase{"AS 2H 3C 4D 5S", names::Straight, 4},
                      HandCase{"10S JH QC KD AS", names::Straight, 4},
                      HandCase{"QS KH AC 2D 3S", "", 0},
                      HandCase{"2H 7H 9H JH KH", names::Flush, 10},
                      HandCase{"QS KS AS 2S 3S", names::Flush, 10},
                      HandCase{"AD 2D 3D 4D 5D", names::StraightFlush, 100},
                      HandCase{"9C 10C JC QC KC", names::StraightFlush, 100},
                      HandCase{"10S JS QS KS AS", names::RoyalFlush, 1000}),
    TestName);

// Jacks or Better's tests as Deuces Wild runs them: no pair tests, Deuces Wild's pay table.
class JacksHandsForDeuces : public ::testing::TestWithParam<HandCase> {};

// The game argument is what switches the pair tests off here, and the pay table is passed
// separately.
TEST_P(JacksHandsForDeuces, NameAndPay)
{
    ExpectEveryRotation(GetParam(), [](const rules::Hand& r, const rules::Suits& s) {
        return rules::EvaluateJacks(r, s, CaseBet, rules::GameDeuces, rules::DeucesPayTable, CaseCredits);
    });
}

// A high pair and two pair, which win under Jacks, must leave the credits at 100. The 2H in the
// flush case counts as an ordinary card, because this scorer substitutes nothing: the hand pays 2,
// giving 100 + 3 * 2 = 106.
INSTANTIATE_TEST_SUITE_P(
    Worked, JacksHandsForDeuces,
    ::testing::Values(HandCase{"KS KH 4C 8D 9S", "", 0},
                      HandCase{"4S 4H JC JD 9S", "", 0},
                      HandCase{"3S 3H 3C 8D 8S", names::FullHouse, 3},
                      HandCase{"5S 5H 5C 9D KS", names::ThreeOfAKind, 1},
                      HandCase{"10S 10H 10C 10D KS", names::FourOfAKind, 5},
                      HandCase{"2H 7H 9H JH KH", names::Flush, 2},
                      HandCase{"5S 6H 7C 8D 9S", names::Straight, 2},
                      HandCase{"9C 10C JC QC KC", names::StraightFlush, 9},
                      HandCase{"10S JS QS KS AS", names::RoyalFlush, 1000}),
    TestName);

class DeucesHands : public ::testing::TestWithParam<HandCase> {};

// EvaluateDeuces is given hands with zero to four deuces, so each count of wild cards is
// exercised.
TEST_P(DeucesHands, NameAndPay)
{
    ExpectEveryRotation(GetParam(), [](const rules::Hand& r, const rules::Suits& s) {
        return rules::EvaluateDeuces(r, s, CaseBet, rules::DeucesPayTable, CaseCredits);
    });
}

// The cases are grouped by number of deuces, and many differ from a neighbour by one card. With
// three deuces, 9D KD fits the run 9 to K and is a straight flush, while 9D AD fits no run of five
// and falls back to four aces. With two, 5C 6D 8C is a straight because the 6D spoils the suit.
// With one, two natural pairs make a full house, and a single pair becomes three of a kind.
INSTANTIATE_TEST_SUITE_P(
    Worked, DeucesHands,
    ::testing::Values(
        // Four deuces, whatever the fifth card.
        HandCase{"2S 2H 2C 2D 9S", names::FourDeuces, 200},
        HandCase{"2S 2H 2C 2D AS", names::FourDeuces, 200},
        // Three deuces.
        HandCase{"2S 2H 2C 9D KD", names::StraightFlush, 9},
        HandCase{"2S 2H 2C 4D AD", names::StraightFlush, 9},
        HandCase{"2S 2H 2C 10D AD", names::RoyalFlushWithDeuces, 25},
        HandCase{"2S 2H 2C 9D AD", names::FourOfAKind, 5},
        HandCase{"2S 2H 2C 7D 7S", names::FiveOfAKind, 15},
        HandCase{"2S 2H 2C 7D 9S", names::FourOfAKind, 5},
        // Two deuces.
        HandCase{"2S 2H 9C 10C JC", names::StraightFlush, 9},
        HandCase{"2S 2H 10C JC AC", names::RoyalFlushWithDeuces, 25},
        HandCase{"2S 2H 3C 5C AC", names::StraightFlush, 9},
        HandCase{"2S 2H 4C 8C KC", names::Flush, 2},
        HandCase{"2S 2H 5C 6D 8C", names::Straight, 2},
        HandCase{"2S 2H 3C 4D AC", names::Straight, 2},
        HandCase{"2S 2H 4C 9D KC", names::ThreeOfAKind, 1},
        HandCase{"2S 2H 5C 5D 7S", names::FourOfAKind, 5},
        HandCase{"2S 2H 7C 7D QC", names::FourOfAKind, 5},
        HandCase{"2S 2H 7C 7D 7H", names::FiveOfAKind, 15},
        // One deuce.
        HandCase{"2S 5H 6H 7H 8H", names::StraightFlush, 9},
        HandCase{"2S JH QH KH AH", names::RoyalFlushWithDeuces, 25},
        HandCase{"2S 3H 4H 5H AH", names::StraightFlush, 9},
        HandCase{"2S 4H 7H 9H KH", names::Flush, 2},
        HandCase{"2S 6H 7C 9H 10H", names::Straight, 2},
        HandCase{"2S 3H 4C 5H AH", names::Straight, 2},
        HandCase{"2S 6H 6C 9H 9D", names::FullHouse, 3},
        HandCase{"2S KH KC 4H 9D", names::ThreeOfAKind, 1},
        HandCase{"2S 8H 8C 8D KD", names::FourOfAKind, 5},
        HandCase{"2S 8H 8C 8D 8S", names::FiveOfAKind, 15},
        HandCase{"2S 4H 7C 9H KD", "", 0},
        HandCase{"2S QH KC AH 3D", "", 0},
        // No deuce: Jacks or Better's tests with Deuces Wild's pays.
        HandCase{"KS KH 4C 8D 9S", "", 0},
        HandCase{"4S 4H 9C 9D KS", "", 0},
        HandCase{"3S 3H 3C 8D 8S", names::FullHouse, 3},
        HandCase{"5S 6H 7C 8D 9S", names::Straight, 2},
        HandCase{"3H 7H 9H JH KH", names::Flush, 2},
        HandCase{"10S JS QS KS AS", names::RoyalFlush, 1000}),
    TestName);

class JokersHands : public ::testing::TestWithParam<HandCase> {};

// EvaluateJokers takes no pay table, so the multipliers below are its own fixed pays.
TEST_P(JokersHands, NameAndPay)
{
    ExpectEveryRotation(GetParam(), [](const rules::Hand& r, const rules::Suits& s) {
        return rules::EvaluateJokers(r, s, CaseBet, CaseCredits);
    });
}

// Near misses mark the limits of the joker. With A 2 3 5 it fills in the 4 and pays 5, but A 2 3 6
// needs two cards and wins nothing. Likewise 5 6 8 9 works and 5 6 7 10 does not. The joker with
// suited 10 J Q K could also be read as a straight flush, which pays the same 50, so there the
// expected name is what tells the two apart.
INSTANTIATE_TEST_SUITE_P(
    Worked, JokersHands,
    ::testing::Values(
        // No one-pair hand pays.
        HandCase{"AS AH 4C 8D KS", "", 0},
        HandCase{"JK 2C 7D 9H KS", "", 0},
        // The joker with pairs and sets.
        HandCase{"JK 5C 5D 9H KS", names::ThreeOfAKind, 2},
        HandCase{"JK AS AH 3C 4D", names::ThreeOfAKind, 2},
        HandCase{"JK 5C 5D 9H 9S", names::FullHouse, 8},
        HandCase{"JK 5C 5D 5H KS", names::FourOfAKind, 20},
        HandCase{"JK 5C KD KH KS", names::FourOfAKind, 20},
        HandCase{"JK 5C 5D 5H 5S", names::FiveOfAKind, 100},
        // Flushes.
        HandCase{"10S JS QS KS AS", names::RoyalFlush, 1000},
        HandCase{"JK 10S JS QS KS", names::RoyalFlushWithJoker, 50},
        HandCase{"JK JS QS KS AS", names::RoyalFlushWithJoker, 50},
        HandCase{"JK 9S 10S JS QS", names::StraightFlush, 50},
        HandCase{"JK 5S 6S 8S 9S", names::StraightFlush, 50},
        HandCase{"JK AS 2S 3S 5S", names::StraightFlush, 50},
        HandCase{"AS 2S 3S 4S 5S", names::StraightFlush, 50},
        HandCase{"JK 2S 5S 9S KS", names::Flush, 7},
        HandCase{"2H 7H 9H JH KH", names::Flush, 7},
        // Straights.
        HandCase{"JK AS 2H 3S 5D", names::Straight, 5},
        HandCase{"JK AS 2H 3S 6D", "", 0},
        HandCase{"JK 5S 6H 8S 9D", names::Straight, 5},
        HandCase{"JK 5S 6H 7S 10D", "", 0},
        HandCase{"JK QS KH AC 2D", "", 0},
        HandCase{"AS 2H 3C 4D 5S", names::Straight, 5},
        HandCase{"10S JH QC KD AS", names::Straight, 5},
        // Natural hands.
        HandCase{"4S 4H JC JD 9S", names::TwoPair, 1},
        HandCase{"5S 5H 5C 9D KS", names::ThreeOfAKind, 2},
        HandCase{"3S 3H 3C KD KS", names::FullHouse, 8},
        HandCase{"7S 7H 7C 7D KS", names::FourOfAKind, 20}),
    TestName);

// Takes the same path as the rotation tests, from text through sorting to scoring, but in one card
// order and through EvaluateHand, so the choice of scorer by game is covered as well.
rules::Score ScoreText(std::int16_t gameType, const char* cards, std::int16_t bet, std::int32_t credits,
                       const rules::PayTableArray& payTable)
{
    rules::Hand dealt = rulestest::Codes(cards);
    rules::Suits suits{};
    rules::SortHand(dealt, suits);
    return rules::EvaluateHand(gameType, dealt, suits, bet, payTable, credits);
}

// The last match pays on its own: NewCredits is never a sum of earlier matches.
TEST(NewCredits, LastMatchPaysFromTheStartingCredits)
{
    // Four sevens also contain three of a kind. The expected value is 10 + 5 * 50 = 260, whereas
    // adding the 3 for three of a kind would give 275.
    EXPECT_EQ(ScoreText(rules::GameJacks, "7S 7H 7C 7D KS", 5, 10, rules::JacksPayTable).NewCredits, 260);
    EXPECT_EQ(ScoreText(rules::GameJokers, "7S 7H 7C 7D KS", 5, 10, rules::JokersPayTable).NewCredits, 110);
    // The deuce turns the two pairs into a full house paying 3, so 10 + 5 * 3 = 25.
    EXPECT_EQ(ScoreText(rules::GameDeuces, "2S 6H 6C 9H 9D", 5, 10, rules::DeucesPayTable).NewCredits, 25);
    EXPECT_EQ(ScoreText(rules::GameJacks, "2H 7H 9H JH KH", 3, 20, rules::JacksPayTable).NewCredits, 50);
}

TEST(NewCredits, RoyalFlushPaysAThousandPerCreditInEveryGame)
{
    for (std::int16_t game : {rules::GameJacks, rules::GameDeuces, rules::GameJokers}) {
        // Jokers is handed the Deuces table here, which has no effect on its result because that
        // scorer reads no pay table.
        const rules::PayTableArray& payTable = game == rules::GameJacks ? rules::JacksPayTable : rules::DeucesPayTable;
        const rules::Score score = ScoreText(game, "10S JS QS KS AS", 5, 0, payTable);
        EXPECT_EQ(score.HandName, names::RoyalFlush) << "game " << game;
        // Starting from 0 credits with a bet of 5, the expected total is the win itself, 5 * 1000.
        EXPECT_EQ(score.NewCredits, 5000) << "game " << game;
    }
}

TEST(NewCredits, LosingHandKeepsTheCredits)
{
    // One table serves all three games because the hand matches nothing: it has no deuce, joker,
    // pair, common suit or run, so no multiplier comes into play.
    for (std::int16_t game : {rules::GameJacks, rules::GameDeuces, rules::GameJokers}) {
        const rules::Score score = ScoreText(game, "3S 5H 8C 10D QS", 5, 7, rules::JacksPayTable);
        EXPECT_EQ(score.HandName, "") << "game " << game;
        EXPECT_EQ(score.NewCredits, 7) << "game " << game;
    }
}

// Covers a win that passes the largest balance and one that lands on it.
TEST(NewCredits, HeldAtTheInt32Limit)
{
    constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();
    // The win of 5000 would go 4900 past the limit. The credits must stop at the maximum, and the
    // hand keeps its name.
    const rules::Score royal = ScoreText(rules::GameJacks, "10S JS QS KS AS", 5, most - 100, rules::JacksPayTable);
    EXPECT_EQ(royal.HandName, names::RoyalFlush);
    EXPECT_EQ(royal.NewCredits, most);
    // This straight flush pays 5 * 50 = 250, which reaches the maximum exactly, so a sum equal to
    // the limit must come through unchanged.
    EXPECT_EQ(ScoreText(rules::GameJokers, "JK 9S 10S JS QS", 5, most - 250, rules::JokersPayTable).NewCredits, most);
}

// EvaluateJacks reads each multiplier by its position in the pay table, and
// Deuces Wild hands it the table it was given.
TEST(PayTable, ReadByPosition)
{
    // Each entry is different, so the multiplier that comes back reveals which position was read.
    constexpr rules::PayTableArray marked{31, 32, 33, 34, 35, 36};
    // In table order the first six hands are straight flush, four of a kind, full house, flush,
    // straight and three of a kind. The last three expect 1000, 2 and 1 even with this table,
    // since those pays are not taken from it.
    const struct {
        const char* cards;
        int multiplier;
    } cases[] = {
        {"9C 10C JC QC KC", 31}, {"7S 7H 7C 7D KS", 32}, {"3S 3H 3C KD KS", 33},
        {"2H 7H 9H JH KH", 34},  {"5S 6H 7C 8D 9S", 35}, {"5S 5H 5C 9D KS", 36},
        {"10S JS QS KS AS", 1000}, {"4S 4H JC JD 9S", 2}, {"JS JH 4C 8D KS", 1},
    };
    // A bet of 1 from 0 credits makes NewCredits equal to the multiplier.
    for (const auto& c : cases)
        EXPECT_EQ(ScoreText(rules::GameJacks, c.cards, 1, 0, marked).NewCredits, c.multiplier) << c.cards;

    // Without a deuce the hand goes through the Jacks tests with the table passed in, so the full
    // house pays the third entry.
    EXPECT_EQ(ScoreText(rules::GameDeuces, "3S 3H 3C KD KS", 1, 0, marked).NewCredits, 33);
    // The deuce makes four threes, which pay the fixed 5 rather than the 32 marked for four of a
    // kind.
    EXPECT_EQ(ScoreText(rules::GameDeuces, "2S 3S 3H 3C KD", 1, 0, marked).NewCredits, 5);   // deuces pay fixed
    EXPECT_EQ(ScoreText(rules::GameJokers, "3S 3H 3C KD KS", 1, 0, marked).NewCredits, 8);  // no pay table read
}

TEST(EvaluateHand, UnknownGameWinsNothing)
{
    // Game 0 is none of the three games, so even a royal flush must give an empty name and return
    // the 42 credits unchanged.
    const rules::Score score = ScoreText(0, "10S JS QS KS AS", 5, 42, rules::JacksPayTable);
    EXPECT_EQ(score.HandName, "");
    EXPECT_EQ(score.NewCredits, 42);
}

}  // namespace
