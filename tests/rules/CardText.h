#pragma once

// Hands written as text for the tests: "10H JH QH KH AH", "2C 7D JK 9S KH".
// Ranks A 2..10 J Q K, suits C D H S; "JK" is the joker.

#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "rules/Hand.h"

namespace rulestest {

// "Clubs", "Diamonds", "Hearts", "Spades"; "" for None.
inline std::string_view SuitText(rules::SuitName suit)
{
    switch (suit) {
    case rules::SuitName::Clubs: return "Clubs";
    case rules::SuitName::Diamonds: return "Diamonds";
    case rules::SuitName::Hearts: return "Hearts";
    case rules::SuitName::Spades: return "Spades";
    case rules::SuitName::None: break;
    }
    return "";
}

inline std::int16_t CardCode(std::string_view card)
{
    if (card == "JK")
        return rules::JokerCode;
    if (card.size() < 2)
        throw std::invalid_argument("bad card " + std::string(card));
    const std::string_view rankText = card.substr(0, card.size() - 1);
    int rank = 0;
    if (rankText == "A") rank = 1;
    else if (rankText == "J") rank = 11;
    else if (rankText == "Q") rank = 12;
    else if (rankText == "K") rank = 13;
    else rank = std::stoi(std::string(rankText));
    if (rank < 1 || rank > 13)
        throw std::invalid_argument("bad rank " + std::string(card));
    int base = 0;
    switch (card.back()) {
    case 'C': base = 0; break;
    case 'D': base = 13; break;
    case 'H': base = 26; break;
    case 'S': base = 39; break;
    default: throw std::invalid_argument("bad suit " + std::string(card));
    }
    return static_cast<std::int16_t>(base + rank);
}

// The five codes in slot order.
inline rules::Hand Codes(std::string_view text)
{
    std::istringstream in{std::string(text)};
    rules::Hand hand{};
    std::string card;
    std::size_t n = 0;
    while (in >> card) {
        if (n == hand.size())
            throw std::invalid_argument("more than five cards: " + std::string(text));
        hand[n++] = CardCode(card);
    }
    if (n != hand.size())
        throw std::invalid_argument("fewer than five cards: " + std::string(text));
    return hand;
}

}  // namespace rulestest

namespace rules {
// A failed check names the suit rather than printing its byte.
inline void PrintTo(SuitName suit, std::ostream* out)
{
    const std::string_view text = rulestest::SuitText(suit);
    *out << (text.empty() ? std::string_view("None") : text);
}
}  // namespace rules
