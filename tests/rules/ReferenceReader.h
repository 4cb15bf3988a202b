#pragma once

// An independent reader of poker hands for checking the scorers on every
// hand. It shares no code with rules: it reads the card codes itself, names
// each concrete five cards the ordinary way, and for a wild game tries every
// card of the deck (duplicates included) for every wild card, keeping the
// reading that pays most in that game. When two readings pay alike, the one
// higher on the game's pay table names the hand.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace reference {

enum class Game { Jacks, Deuces, Jokers };

struct PayLine {
    std::string_view Name;
    int Pay;   // credits per credit bet
};

// The game's pay table from its top row down.
std::span<const PayLine> PayLines(Game game);

struct Reading {
    int Row = -1;              // row in PayLines, -1 when nothing pays
    std::string_view Name;     // "" when nothing pays
    int Pay = 0;
};

class Reader {
public:
    explicit Reader(Game game);

    // Five card codes, 1..52 and 53 for the joker, in any order.
    Reading Read(const std::array<int, 5>& codes);

    // The same without the memo: every substitution is tried afresh.
    Reading ReadUncached(const std::array<int, 5>& codes) const;

private:
    Game game_;
    // The best reading depends only on the natural ranks, the number of wild
    // cards and whether the natural cards share one suit (the wild cards can
    // take any suit), so it is kept per such key.
    std::vector<std::int8_t> memo_;
};

}  // namespace reference
