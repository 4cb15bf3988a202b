#include "rules/Hand.h"

#include <array>

namespace rules {

std::string_view SuitText(SuitName suit)
{
    switch (suit) {
    case SuitName::Clubs: return "Clubs";
    case SuitName::Diamonds: return "Diamonds";
    case SuitName::Hearts: return "Hearts";
    case SuitName::Spades: return "Spades";
    case SuitName::None: break;
    }
    return "";
}

namespace {

struct Card {
    std::int16_t rank;
    SuitName suit;
};

// A card code 1..52 (and, for safety, anything below) as its rank and suit.
constexpr Card Decode(std::int16_t c)
{
    Card card{c, SuitName::Clubs};
    if (c >= 40)
        card = {static_cast<std::int16_t>(c - 39), SuitName::Spades};
    else if (c >= 27)
        card = {static_cast<std::int16_t>(c - 26), SuitName::Hearts};
    else if (c >= 14)
        card = {static_cast<std::int16_t>(c - 13), SuitName::Diamonds};
    if (card.rank == 1)
        card.rank = 14;   // aces rank above kings
    return card;
}

// The same for every real card, looked up: the suits of a dealt hand are
// random, so the chain of comparisons above would mispredict.
constexpr std::array<Card, 53> DecodedCards = [] {
    std::array<Card, 53> cards{};
    for (std::int16_t c = 1; c <= 52; ++c)
        cards[static_cast<std::size_t>(c)] = Decode(c);
    return cards;
}();

}  // namespace

void SortHand(Hand& Dealt, Suits& Suit)
{
    Hand rank = Dealt;
    Suits suit = Suit;
    for (std::size_t i = 0; i < rank.size(); ++i) {
        const std::int16_t c = rank[i];
        if (c > 52)
            continue;   // the joker keeps 53, and its suit entry is not written
        const Card card = c >= 1 ? DecodedCards[static_cast<std::size_t>(c)] : Decode(c);
        rank[i] = card.rank;
        suit[i] = card.suit;
    }

    // A bubble sort that never swaps equal ranks, so their slot order stays.
    // It works on local copies with each exchange written as a select: the
    // hands come in any order, and mispredicted branches and round trips
    // through memory would cost more than the exchanges themselves.
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (std::size_t i = 0; i + 1 < rank.size(); ++i) {
            const bool exchange = rank[i] > rank[i + 1];
            const std::int16_t low = exchange ? rank[i + 1] : rank[i];
            const std::int16_t high = exchange ? rank[i] : rank[i + 1];
            const SuitName lowSuit = exchange ? suit[i + 1] : suit[i];
            const SuitName highSuit = exchange ? suit[i] : suit[i + 1];
            rank[i] = low;
            rank[i + 1] = high;
            suit[i] = lowSuit;
            suit[i + 1] = highSuit;
            swapped = swapped || exchange;
        }
    }
    Dealt = rank;
    Suit = suit;
}

}  // namespace rules
