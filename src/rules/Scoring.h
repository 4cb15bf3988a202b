#pragma once

// The three hand scorers and the rows of their pay tables.
//
// A scorer takes the hand as SortHand leaves it and returns the hand's name
// and the credits after the payout. It is pure: the status line, the
// statistics, the lit pay-table row, the payout sound and storing the new
// credits are the caller's, written once for the three games with
// FindHandRow.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "rules/Hand.h"
#include "rules/HandNames.h"

namespace rules {

inline constexpr std::int16_t GameJacks = 1;
inline constexpr std::int16_t GameDeuces = 2;
inline constexpr std::int16_t GameJokers = 3;

// Multipliers by position: 0 straight flush, 1 four of a kind, 2 full house,
// 3 flush, 4 straight, 5 three of a kind. Only EvaluateJacks reads them.
using PayTableArray = std::array<std::int16_t, 6>;
inline constexpr PayTableArray JacksPayTable{100, 50, 20, 10, 4, 3};
inline constexpr PayTableArray DeucesPayTable{9, 5, 3, 2, 2, 1};
inline constexpr PayTableArray JokersPayTable{9, 5, 3, 2, 2, 1};

struct Score {
    std::string_view HandName;   // one of rules::names, or "" when nothing won
    std::int32_t NewCredits;     // Credits + Bet x multiplier; Credits when nothing won
};

// NewCredits is a 32-bit sum like every other (rules/HeldSum.h), so an
// absurdly large Credits can neither overflow nor turn a win into a loss.

// Jacks or Better. With GameType other than 1 (Deuces Wild handing over a
// hand without a deuce) the pair tests are left out: a pair or two pairs is
// no hand.
Score EvaluateJacks(const Hand& r, const Suits& s, std::int16_t Bet, std::int16_t GameType,
                    const PayTableArray& PayTable, std::int32_t Credits);

// Deuces Wild. Hands without a deuce go to EvaluateJacks with GameType 2 and
// this PayTable; the pays of hands with deuces are fixed.
Score EvaluateDeuces(const Hand& r, const Suits& s, std::int16_t Bet, const PayTableArray& PayTable,
                     std::int32_t Credits);

// Jokers Wild, 53 cards. Every pay is fixed; no pay table is read.
Score EvaluateJokers(const Hand& r, const Suits& s, std::int16_t Bet, std::int32_t Credits);

// The scorer of GameType (1, 2 or 3); any other game wins nothing.
Score EvaluateHand(std::int16_t GameType, const Hand& r, const Suits& s, std::int16_t Bet,
                   const PayTableArray& PayTable, std::int32_t Credits);

// Where a won hand shows and counts: its row in the game's pay-table pictures
// (0 = top) and its statistics counter (4..16).
struct HandRow {
    std::int16_t PayRow;
    std::int16_t StatRow;
};

// The row of HandName in GameType's table; nullopt for "" (no win), for a
// name that game never gives and for an unknown game.
std::optional<HandRow> FindHandRow(std::int16_t GameType, std::string_view HandName);

// The y of each pay-table row in the game's pictures, indexed by PayRow.
// Jacks or Better has nine rows; its tenth entry is never used.
inline constexpr std::array<std::int16_t, 10> JacksRowY{11, 31, 51, 71, 91, 111, 131, 151, 171, 191};
inline constexpr std::array<std::int16_t, 10> DeucesRowY{11, 31, 49, 67, 85, 103, 121, 139, 157, 175};
inline constexpr std::array<std::int16_t, 10> JokersRowY = DeucesRowY;

}  // namespace rules
