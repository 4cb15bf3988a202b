#include "rules/Payout.h"
#include "rules/Scoring.h"

namespace rules {

namespace {

// The two straight tests shared by the flush and the plain branch; between
// them they find every straight. The ranks are all different when they are
// asked.

// Every straight but the one below: five in a row, the natural ace to five,
// or four within five ranks and the joker.
bool StraightExceptAceToFiveWithJoker(std::int16_t r1, std::int16_t r4, std::int16_t r5)
{
    return r5 - r1 == 4                  // five in a row
        || (r4 == 5 && r5 == 14)         // ace to five
        || (r4 - r1 <= 4 && r5 == JokerRank);   // four within five ranks and the joker
}

// Ace to five with the joker: the ace, the joker and three of the ranks two
// to five.
bool AceToFiveWithJoker(std::int16_t r1, std::int16_t r2, std::int16_t r3, std::int16_t r4, std::int16_t r5)
{
    return (r1 == 2 || r1 == 3) && (r2 == 3 || r2 == 4) && (r3 == 4 || r3 == 5) && r4 == 14 && r5 == JokerRank;
}

}  // namespace

// The joker keeps rank 53, so it is always the fifth card and only r5 can be
// the joker. No one-pair hand pays.
Score EvaluateJokers(const Hand& r, const Suits& s, std::int16_t Bet, std::int32_t Credits)
{
    Score score{"", Credits};
    const auto match = [&](std::string_view name, std::int32_t multiplier) {
        score = {name, detail::Pay(Credits, Bet, multiplier)};
    };
    const auto [r1, r2, r3, r4, r5] = r;
    const bool joker = r5 == JokerRank;

    // The joker's suit means nothing; the test passes over it.
    bool flush = true;
    for (std::size_t i = 0; i < 4; ++i) {
        if (!(s[i] == s[i + 1] || r[i + 1] == JokerRank)) {
            flush = false;
            break;
        }
    }

    if (flush) {
        // The natural ranks of a flush are all different.
        score.HandName = names::Flush;
        if (r1 >= 10) {
            if (joker)
                match(names::RoyalFlushWithJoker, 50);
            else
                match(names::RoyalFlush, 1000);
        } else {
            if (StraightExceptAceToFiveWithJoker(r1, r4, r5))
                match(names::StraightFlush, 50);
            if (AceToFiveWithJoker(r1, r2, r3, r4, r5))
                match(names::StraightFlush, 50);
        }
        if (score.HandName == names::Flush)
            match(names::Flush, 7);
        return score;
    }

    if ((r1 == r2 && r3 == r4) || (r1 == r2 && r4 == r5) || (r2 == r3 && r4 == r5))
        match(names::TwoPair, 1);
    for (std::size_t i = 0; i < 3; ++i) {
        if ((r[i] == r[i + 1] && r[i + 1] == r[i + 2]) || (r[i] == r[i + 1] && joker))
            match(names::ThreeOfAKind, 2);
    }
    if (r1 != r2 && r2 != r3 && r3 != r4 && r4 != r5) {
        if (StraightExceptAceToFiveWithJoker(r1, r4, r5))
            match(names::Straight, 5);
        if (AceToFiveWithJoker(r1, r2, r3, r4, r5))
            match(names::Straight, 5);
    }
    if (r1 == r2 && r2 == r3 && r4 == r5)
        match(names::FullHouse, 8);   // three low, two high
    if (r1 == r2 && r3 == r4 && r4 == r5)
        match(names::FullHouse, 8);   // two low, three high
    if (r1 == r2 && r3 == r4 && joker)
        match(names::FullHouse, 8);   // two pairs and the joker
    if ((r1 == r2 && r2 == r3 && r3 == r4) || (r2 == r3 && r3 == r4 && r4 == r5))
        match(names::FourOfAKind, 20);
    if ((r3 == r1 || r4 == r2) && joker)
        match(names::FourOfAKind, 20);   // three alike and the joker
    if (r4 == r1 && joker)
        match(names::FiveOfAKind, 100);   // four alike and the joker
    return score;
}

}  // namespace rules
