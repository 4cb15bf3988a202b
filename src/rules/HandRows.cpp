/*
 * Finds where a won hand is shown and counted by searching the table of the game being played. A
 * hand has the same counter in every table that lists it, while its row depends on the game: a
 * flush counts in 12 throughout but stands in row 4, 7 or 6.
 */
#include "rules/Scoring.h"

#include <span>

namespace rules {

namespace {

struct RowEntry {
    std::string_view HandName;
    HandRow Row;
};

// Each game's pay table from top to bottom, with the counter each hand adds to.
constexpr RowEntry JacksRows[] = {
    {names::RoyalFlush, {0, 4}},
    {names::StraightFlush, {1, 9}},
    {names::FourOfAKind, {2, 10}},
    {names::FullHouse, {3, 11}},
    {names::Flush, {4, 12}},
    {names::Straight, {5, 13}},
    {names::ThreeOfAKind, {6, 14}},
    {names::TwoPair, {7, 15}},
    {names::JacksOrBetter, {8, 16}},
};

// Must also list each name EvaluateJacks can return for a hand without a deuce, such as the
// natural royal flush.
constexpr RowEntry DeucesRows[] = {
    {names::RoyalFlush, {0, 4}},
    {names::FourDeuces, {1, 5}},
    {names::RoyalFlushWithDeuces, {2, 6}},
    {names::FiveOfAKind, {3, 7}},
    {names::StraightFlush, {4, 9}},
    {names::FourOfAKind, {5, 10}},
    {names::FullHouse, {6, 11}},
    {names::Flush, {7, 12}},
    {names::Straight, {8, 13}},
    {names::ThreeOfAKind, {9, 14}},
};

constexpr RowEntry JokersRows[] = {
    {names::RoyalFlush, {0, 4}},
    {names::FiveOfAKind, {1, 7}},
    {names::RoyalFlushWithJoker, {2, 8}},
    {names::StraightFlush, {3, 9}},
    {names::FourOfAKind, {4, 10}},
    {names::FullHouse, {5, 11}},
    {names::Flush, {6, 12}},
    {names::Straight, {7, 13}},
    {names::ThreeOfAKind, {8, 14}},
    {names::TwoPair, {9, 15}},
};

std::span<const RowEntry> RowsOf(std::int16_t GameType)
{
    switch (GameType) {
    case GameJacks: return JacksRows;
    case GameDeuces: return DeucesRows;
    case GameJokers: return JokersRows;
    // An empty span, so the search for an unknown game ends without a match.
    default: return {};
    }
}

}  // namespace

std::optional<HandRow> FindHandRow(std::int16_t GameType, std::string_view HandName)
{
    for (const RowEntry& entry : RowsOf(GameType)) {
        // Compares the text, not the pointer; "" equals no entry and falls through to nullopt.
        if (entry.HandName == HandName)
            return entry.Row;
    }
    return std::nullopt;
}

}  // namespace rules
