#include "rules/Payout.h"
#include "rules/Scoring.h"

namespace rules {

// Tests run from the lowest pay to the highest; each match overwrites the
// earlier one, so the last match is the hand.
Score EvaluateJacks(const Hand& r, const Suits& s, std::int16_t Bet, std::int16_t GameType,
                    const PayTableArray& PayTable, std::int32_t Credits)
{
    Score score{"", Credits};
    const auto match = [&](std::string_view name, std::int32_t multiplier) {
        score = {name, detail::Pay(Credits, Bet, multiplier)};
    };
    const auto [r1, r2, r3, r4, r5] = r;

    const bool flush = s[0] == s[1] && s[1] == s[2] && s[2] == s[3] && s[3] == s[4];
    if (flush) {
        // A flush holds five different ranks.
        score.HandName = names::Flush;
        if (r1 == 10)
            match(names::RoyalFlush, 1000);
        else if (r1 == r5 - 4)
            match(names::StraightFlush, PayTable[0]);
        else if (r4 == 5 && r5 == 14)
            match(names::StraightFlush, PayTable[0]);   // ace to five
        if (score.HandName == names::Flush)
            match(names::Flush, PayTable[3]);
    } else {
        if (r1 == 2 && r2 == 3 && r3 == 4 && r4 == 5 && r5 == 14)
            match(names::Straight, PayTable[4]);
        // The ace counts high here only: queen, king, ace, two, three is no straight.
        if (r2 == r1 + 1 && r3 == r2 + 1 && r4 == r3 + 1 && r5 == r4 + 1)
            match(names::Straight, PayTable[4]);
    }

    if (score.HandName.empty()) {
        if (GameType == GameJacks) {
            for (std::size_t i = 0; i < 4; ++i) {
                if (r[i] == r[i + 1] && r[i] >= 11) {
                    match(names::JacksOrBetter, 1);
                    break;
                }
            }
            if ((r1 == r2 && r3 == r4) || (r1 == r2 && r4 == r5) || (r2 == r3 && r4 == r5))
                match(names::TwoPair, 2);
        }
        for (std::size_t i = 0; i < 3; ++i) {
            if (r[i] == r[i + 1] && r[i + 1] == r[i + 2])
                match(names::ThreeOfAKind, PayTable[5]);
        }
        if (r1 == r2 && r1 == r3 && r4 == r5)
            match(names::FullHouse, PayTable[2]);   // three low, two high
        if (r3 == r4 && r3 == r5 && r1 == r2)
            match(names::FullHouse, PayTable[2]);   // two low, three high
        if ((r1 == r2 && r3 == r4 && r1 == r4) || (r2 == r3 && r4 == r5 && r2 == r5))
            match(names::FourOfAKind, PayTable[1]);
    }
    return score;
}

Score EvaluateHand(std::int16_t GameType, const Hand& r, const Suits& s, std::int16_t Bet,
                   const PayTableArray& PayTable, std::int32_t Credits)
{
    switch (GameType) {
    case GameJacks: return EvaluateJacks(r, s, Bet, GameType, PayTable, Credits);
    case GameDeuces: return EvaluateDeuces(r, s, Bet, PayTable, Credits);
    case GameJokers: return EvaluateJokers(r, s, Bet, Credits);
    default: return {"", Credits};
    }
}

}  // namespace rules
