#include "rules/Hand.h"

#include <utility>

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

void SortHand(Hand& Dealt, Suits& Suit)
{
    for (std::size_t i = 0; i < Dealt.size(); ++i) {
        const std::int16_t c = Dealt[i];
        if (c > 52)
            continue;   // the joker: rank 53, no suit
        if (c >= 40) {
            Suit[i] = SuitName::Spades;
            Dealt[i] = static_cast<std::int16_t>(c - 39);
        } else if (c >= 27) {
            Suit[i] = SuitName::Hearts;
            Dealt[i] = static_cast<std::int16_t>(c - 26);
        } else if (c >= 14) {
            Suit[i] = SuitName::Diamonds;
            Dealt[i] = static_cast<std::int16_t>(c - 13);
        } else {
            Suit[i] = SuitName::Clubs;
        }
        if (Dealt[i] == 1)
            Dealt[i] = 14;   // aces rank above kings
    }

    // A bubble sort that never swaps equal ranks, so their slot order stays.
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (std::size_t i = 0; i + 1 < Dealt.size(); ++i) {
            if (Dealt[i] > Dealt[i + 1]) {
                std::swap(Dealt[i], Dealt[i + 1]);
                std::swap(Suit[i], Suit[i + 1]);
                swapped = true;
            }
        }
    }
}

}  // namespace rules
