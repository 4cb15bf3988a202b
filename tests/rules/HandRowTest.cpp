/*
 * Checks the lookup that turns a game and a hand name into two row numbers, one in that game's pay
 * table and one in the statistics shared by the games, and then the vertical positions of the
 * pay-table rows. The parameter list feeds triples of game, name and expected pay row to a single
 * test body, where an empty expectation demands an empty result. The expected statistics row comes
 * from a local table keyed by name alone, so a case states just its pay row.
 */
#include <gtest/gtest.h>

#include <optional>

#include "rules/Scoring.h"

namespace {

namespace names = rules::names;

struct RowCase {
    std::int16_t game;
    std::string_view name;
    std::optional<std::int16_t> payRow;   // nullopt: the game never names it
};

// Each hand counts in one statistics row, whatever the game.
std::int16_t StatRowOf(std::string_view name)
{
    constexpr std::pair<std::string_view, std::int16_t> rows[] = {
        {names::RoyalFlush, 4},  {names::FourDeuces, 5},     {names::RoyalFlushWithDeuces, 6},
        {names::FiveOfAKind, 7}, {names::RoyalFlushWithJoker, 8}, {names::StraightFlush, 9},
        {names::FourOfAKind, 10}, {names::FullHouse, 11},     {names::Flush, 12},
        {names::Straight, 13},   {names::ThreeOfAKind, 14},   {names::TwoPair, 15},
        {names::JacksOrBetter, 16},
    };
    for (const auto& [rowName, row] : rows) {
        if (rowName == name)
            return row;
    }
    // A name absent from the table yields -1, so a case that expects a pay row for such a name
    // fails unless the lookup gives -1 as well.
    return -1;
}

class HandRows : public ::testing::TestWithParam<RowCase> {};

TEST_P(HandRows, PayRowAndStatRow)
{
    const RowCase& c = GetParam();
    const auto row = rules::FindHandRow(c.game, c.name);
    if (!c.payRow) {
        EXPECT_FALSE(row.has_value());
        return;
    }
    // ASSERT ends the test here on an empty result, because the lines below dereference row.
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->PayRow, *c.payRow);
    EXPECT_EQ(row->StatRow, StatRowOf(c.name));
}

// GoogleTest finds this overload through the argument's namespace and uses it to describe a
// failing case.
void PrintTo(const RowCase& c, std::ostream* out)
{
    *out << "game " << c.game << " \"" << c.name << "\"";
}

constexpr std::int16_t J = rules::GameJacks, D = rules::GameDeuces, K = rules::GameJokers;
constexpr std::nullopt_t none = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    EveryGame, HandRows,
    ::testing::Values(
        RowCase{J, names::RoyalFlush, 0}, RowCase{J, names::StraightFlush, 1}, RowCase{J, names::FourOfAKind, 2},
        RowCase{J, names::FullHouse, 3}, RowCase{J, names::Flush, 4}, RowCase{J, names::Straight, 5},
        RowCase{J, names::ThreeOfAKind, 6}, RowCase{J, names::TwoPair, 7}, RowCase{J, names::JacksOrBetter, 8},
        RowCase{J, names::FourDeuces, none}, RowCase{J, names::FiveOfAKind, none},
        RowCase{J, names::RoyalFlushWithJoker, none},

        RowCase{D, names::RoyalFlush, 0}, RowCase{D, names::FourDeuces, 1},
        RowCase{D, names::RoyalFlushWithDeuces, 2}, RowCase{D, names::FiveOfAKind, 3},
        RowCase{D, names::StraightFlush, 4}, RowCase{D, names::FourOfAKind, 5}, RowCase{D, names::FullHouse, 6},
        RowCase{D, names::Flush, 7}, RowCase{D, names::Straight, 8}, RowCase{D, names::ThreeOfAKind, 9},
        RowCase{D, names::TwoPair, none}, RowCase{D, names::JacksOrBetter, none},
        RowCase{D, names::RoyalFlushWithJoker, none},

        RowCase{K, names::RoyalFlush, 0}, RowCase{K, names::FiveOfAKind, 1},
        RowCase{K, names::RoyalFlushWithJoker, 2}, RowCase{K, names::StraightFlush, 3},
        RowCase{K, names::FourOfAKind, 4}, RowCase{K, names::FullHouse, 5}, RowCase{K, names::Flush, 6},
        RowCase{K, names::Straight, 7}, RowCase{K, names::ThreeOfAKind, 8}, RowCase{K, names::TwoPair, 9},
        RowCase{K, names::FourDeuces, none}, RowCase{K, names::JacksOrBetter, none},

        // No win, and a game that does not exist.
        RowCase{J, "", none}, RowCase{D, "", none}, RowCase{K, "", none}, RowCase{4, names::RoyalFlush, none}));

TEST(RowY, RowsStepDownThePayTablePictures)
{
    // The step is a constant 20, so row 8 is expected at 11 + 160 = 171.
    for (std::size_t row = 0; row < 9; ++row)
        EXPECT_EQ(rules::JacksRowY[row], 11 + 20 * static_cast<int>(row)) << "row " << row;
    EXPECT_EQ(rules::DeucesRowY[0], 11);
    // The first step is 20, from 11 to 31, and the later ones are 18, which puts row 9 at 31 + 18
    // * 8 = 175.
    for (std::size_t row = 1; row < 10; ++row)
        EXPECT_EQ(rules::DeucesRowY[row], 31 + 18 * static_cast<int>(row - 1)) << "row " << row;
    EXPECT_EQ(rules::JokersRowY, rules::DeucesRowY);
}

}  // namespace
