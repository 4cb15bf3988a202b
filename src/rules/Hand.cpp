#include "rules/Hand.h"

#include <array>
#include <type_traits>

namespace rules {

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

// Exchanges a and b when asked, without a branch: dealt hands come in any
// order, so a branch per pair would be mispredicted about half the time.
template <class T>
void ExchangeIf(bool exchange, T& a, T& b)
{
    using Bits = std::make_unsigned_t<T>;
    const auto mask = static_cast<Bits>(-static_cast<Bits>(exchange));
    const auto diff = static_cast<Bits>((static_cast<Bits>(a) ^ static_cast<Bits>(b)) & mask);
    a = static_cast<T>(static_cast<Bits>(a) ^ diff);
    b = static_cast<T>(static_cast<Bits>(b) ^ diff);
}

}  // namespace

void SortHand(Hand& Dealt, Suits& Suit)
{
    Hand rank = Dealt;
    std::array<std::uint8_t, 5> suit{};
    for (std::size_t i = 0; i < rank.size(); ++i) {
        const std::int16_t c = rank[i];
        Card card{c, Suit[i]};   // the joker keeps 53, and its suit entry is not written
        if (c <= 52)
            card = c >= 1 ? DecodedCards[static_cast<std::size_t>(c)] : Decode(c);
        rank[i] = card.rank;
        suit[i] = static_cast<std::uint8_t>(card.suit);
    }

    // A bubble sort: neighbours are exchanged only when the left one ranks
    // higher, so equal ranks keep the order of their slots. Five cards are in
    // order after four passes, each one shorter than the last, so the passes
    // are counted rather than repeated until one swaps nothing; the outcome
    // is the same.
    for (std::size_t pass = rank.size() - 1; pass > 0; --pass) {
        for (std::size_t i = 0; i < pass; ++i) {
            const bool exchange = rank[i] > rank[i + 1];
            ExchangeIf(exchange, rank[i], rank[i + 1]);
            ExchangeIf(exchange, suit[i], suit[i + 1]);
        }
    }

    Dealt = rank;
    for (std::size_t i = 0; i < suit.size(); ++i)
        Suit[i] = static_cast<SuitName>(suit[i]);
}

}  // namespace rules
