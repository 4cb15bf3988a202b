#pragma once

// The hand being scored: five card codes that SortHand turns into sorted
// ranks with their suits.
//
// Card codes: 1-13 clubs, 14-26 diamonds, 27-39 hearts, 40-52 spades, each
// suit running ace, two, ..., king; 53 is the joker.
// Ranks after sorting: 2..14 (jack 11, queen 12, king 13, ace 14); the joker
// keeps 53, so it always sorts last and deuces sort first.

#include <array>
#include <cstdint>

namespace rules {

enum class SuitName : std::uint8_t { None, Clubs, Diamonds, Hearts, Spades };

inline constexpr std::int16_t JokerCode = 53;
inline constexpr std::int16_t JokerRank = 53;

// Index 0 is slot 1 before sorting and sorted position 1 (the lowest) after.
using Hand = std::array<std::int16_t, 5>;
using Suits = std::array<SuitName, 5>;

// Reads Dealt as card codes and leaves it as ranks in ascending order, with
// Suit beside each. Cards of equal rank keep the order of their slots. The
// joker keeps 53 and its Suit entry is not written: whatever the entry held
// travels with the joker to the last position.
void SortHand(Hand& Dealt, Suits& Suit);

}  // namespace rules
