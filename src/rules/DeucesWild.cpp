#include "rules/Payout.h"
#include "rules/Scoring.h"

namespace rules {

// Deuces rank 2, the lowest, so they stand first in the sorted hand and the
// natural cards follow them. Within each branch the tests run from the lowest
// pay to the highest and the last match decides.
Score EvaluateDeuces(const Hand& r, const Suits& s, std::int16_t Bet, const PayTableArray& PayTable,
                     std::int32_t Credits)
{
    Score score{"", Credits};
    const auto match = [&](std::string_view name, std::int32_t multiplier) {
        score = {name, detail::Pay(Credits, Bet, multiplier)};
    };
    const auto [r1, r2, r3, r4, r5] = r;

    // A flush when every natural card shares one suit; four deuces always pass.
    bool flush = true;
    for (std::size_t i = 0; i < 4; ++i) {
        if (!(s[i] == s[i + 1] || r[i] == 2)) {
            flush = false;
            break;
        }
    }

    if (flush) {
        // The natural ranks of a flush are all different.
        score.HandName = names::Flush;
        if (r4 == 2) {
            match(names::FourDeuces, 200);
        } else if (r3 == 2) {
            score.HandName = names::FourOfAKind;
            if (r5 - r4 <= 4 && r4 < 10)
                match(names::StraightFlush, 9);
            if (r4 >= 3 && r4 <= 5 && r5 == 14)
                match(names::StraightFlush, 9);   // ace to five
            if (r4 >= 10)
                match(names::RoyalFlushWithDeuces, 25);
            if (score.HandName == names::FourOfAKind)
                match(names::FourOfAKind, 5);
        } else if (r2 == 2) {
            if (r5 - r3 <= 4 && r3 < 10)
                match(names::StraightFlush, 9);
            if ((r3 == 3 || r3 == 4) && (r4 == 4 || r4 == 5) && r5 == 14)
                match(names::StraightFlush, 9);   // ace to five
            if (r3 >= 10)
                match(names::RoyalFlushWithDeuces, 25);
        } else if (r1 == 2) {
            if (r5 - r2 <= 4 || (r4 == 5 && r5 == 14))
                match(names::StraightFlush, 9);
            if (r2 >= 10)
                match(names::RoyalFlushWithDeuces, 25);
        } else {
            score = EvaluateJacks(r, s, Bet, GameDeuces, PayTable, Credits);
        }
        if (score.HandName == names::Flush)
            match(names::Flush, 2);
    } else if (r3 == 2) {
        if (r4 == r5)
            match(names::FiveOfAKind, 15);
        else
            match(names::FourOfAKind, 5);
    } else if (r2 == 2) {
        if (r3 != r4 && r4 != r5)
            match(names::ThreeOfAKind, 1);
        if (r5 - r3 >= 2 && r5 - r3 <= 4)
            match(names::Straight, 2);
        if ((r3 == 3 || r3 == 4) && (r4 == 4 || r4 == 5) && r5 == 14)
            match(names::Straight, 2);   // ace to five
        if (r3 == r4 || r4 == r5)
            match(names::FourOfAKind, 5);
        if (r3 == r4 && r4 == r5)
            match(names::FiveOfAKind, 15);
    } else if (r1 == 2) {
        const bool distinct = r2 != r3 && r3 != r4 && r4 != r5;
        if (r2 == r3 || r3 == r4 || r4 == r5)
            match(names::ThreeOfAKind, 1);
        if ((r5 - r2 == 3 || r5 - r2 == 4) && distinct)
            match(names::Straight, 2);
        if (distinct && r4 == 5 && r5 == 14)
            match(names::Straight, 2);   // ace to five
        if (r2 == r3 && r4 == r5)
            match(names::FullHouse, 3);   // two pairs and the deuce
        if ((r2 == r3 && r3 == r4) || (r3 == r4 && r4 == r5))
            match(names::FourOfAKind, 5);
        if (r2 == r3 && r3 == r4 && r4 == r5)
            match(names::FiveOfAKind, 15);
    } else {
        score = EvaluateJacks(r, s, Bet, GameDeuces, PayTable, Credits);
    }
    return score;
}

}  // namespace rules
