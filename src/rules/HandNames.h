#pragma once

// The names of the scored hands, exactly as the status line shows them.
// A Score's HandName always points at one of these (or is empty: no win).

#include <string_view>

namespace rules::names {

inline constexpr std::string_view RoyalFlush = "ROYAL FLUSH";
inline constexpr std::string_view FourDeuces = "4 DEUCES";
inline constexpr std::string_view RoyalFlushWithDeuces = "ROYAL FLUSH WITH DEUCES";
inline constexpr std::string_view FiveOfAKind = "5 OF A KIND";
inline constexpr std::string_view RoyalFlushWithJoker = "ROYAL FLUSH WITH JOKER";
inline constexpr std::string_view StraightFlush = "STRAIGHT FLUSH";
inline constexpr std::string_view FourOfAKind = "4 OF A KIND";
inline constexpr std::string_view FullHouse = "FULL HOUSE";
inline constexpr std::string_view Flush = "FLUSH";
inline constexpr std::string_view Straight = "STRAIGHT";
inline constexpr std::string_view ThreeOfAKind = "3 OF A KIND";
inline constexpr std::string_view TwoPair = "2 PAIR";
inline constexpr std::string_view JacksOrBetter = "JACKS OR BETTER";

}  // namespace rules::names
