/*
 * Finds the best-paying reading of a hand by brute force. The codes are split into natural cards
 * and a count of wild cards, each choice of cards for the wild ones is classified as five concrete
 * cards, and the resulting kind is mapped to a row of the game's pay table, where the better row
 * is kept. Read stores that row in a memo keyed by ranks and suitedness, while ReadUncached
 * repeats the search on each call. Row numbers tie the parts together, so the pay tables, RowOf
 * and the fixed row in BestRow must keep the same order.
 */
#include "ReferenceReader.h"

#include <algorithm>
#include <functional>

namespace reference {

namespace {

// The position of a line is its row number, which RowOf returns as a literal. Moving a line here
// means changing RowOf too.
constexpr PayLine JacksLines[] = {
    {"ROYAL FLUSH", 1000}, {"STRAIGHT FLUSH", 100}, {"4 OF A KIND", 50},
    {"FULL HOUSE", 20},    {"FLUSH", 10},           {"STRAIGHT", 4},
    {"3 OF A KIND", 3},    {"2 PAIR", 2},           {"JACKS OR BETTER", 1},
};
constexpr PayLine DeucesLines[] = {
    {"ROYAL FLUSH", 1000}, {"4 DEUCES", 200}, {"ROYAL FLUSH WITH DEUCES", 25}, {"5 OF A KIND", 15},
    {"STRAIGHT FLUSH", 9}, {"4 OF A KIND", 5}, {"FULL HOUSE", 3},              {"FLUSH", 2},
    {"STRAIGHT", 2},       {"3 OF A KIND", 1},
};
constexpr PayLine JokersLines[] = {
    {"ROYAL FLUSH", 1000}, {"5 OF A KIND", 100}, {"ROYAL FLUSH WITH JOKER", 50}, {"STRAIGHT FLUSH", 50},
    {"4 OF A KIND", 20},   {"FULL HOUSE", 8},    {"FLUSH", 7},                   {"STRAIGHT", 5},
    {"3 OF A KIND", 2},    {"2 PAIR", 1},
};

struct Card {
    int rank;   // 2..14, ace high
    int suit;   // 0..3
};

// Pairs are split in two because Jacks pays HighPair, from jacks up, and no game pays LowPair.
enum class Kind { Nothing, LowPair, HighPair, TwoPair, Trips, Straight, Flush, FullHouse, Quads,
                  StraightFlush, RoyalFlush, FiveOfAKind };

// Five concrete cards (a card may repeat) named the ordinary way.
Kind Classify(const std::array<Card, 5>& cards)
{
    // Fifteen slots let ranks 2..14 index the array directly.
    std::array<int, 15> count{};
    for (const Card& c : cards)
        ++count[c.rank];
    int most = 0, second = 0, pairRank = 0;
    // Keeps the two largest counts. For 2 2 K K K, most is 2 after the deuces, then the kings push
    // it down to second and most becomes 3, which reads as a full house.
    for (int rank = 2; rank <= 14; ++rank) {
        if (count[rank] > most) {
            second = most;
            most = count[rank];
        } else if (count[rank] > second) {
            second = count[rank];
        }
        if (count[rank] == 2)
            pairRank = rank;
    }
    const bool flush = std::all_of(cards.begin(), cards.end(), [&](const Card& c) { return c.suit == cards[0].suit; });
    int low = 15, high = 0;
    for (const Card& c : cards) {
        low = std::min(low, c.rank);
        high = std::max(high, c.rank);
    }
    // The ace counts as 14, so A 2 3 4 5 spans 12 and fails the high - low test. It needs a test
    // of its own.
    const bool wheel = count[14] == 1 && count[2] == 1 && count[3] == 1 && count[4] == 1 && count[5] == 1;
    // Without most == 1, a hand such as 5 5 6 8 9 would pass as a straight, since it also spans 4.
    const bool straight = most == 1 && (high - low == 4 || wheel);

    // Wild cards may copy a card, so five equal ranks can also share a suit. Testing this before
    // the flushes keeps the better name.
    if (most == 5) return Kind::FiveOfAKind;
    // A suited A 2 3 4 5 has low == 2 and so stays a plain straight flush.
    if (straight && flush) return low == 10 ? Kind::RoyalFlush : Kind::StraightFlush;
    if (most == 4) return Kind::Quads;
    if (most == 3 && second == 2) return Kind::FullHouse;
    if (flush) return Kind::Flush;
    if (straight) return Kind::Straight;
    if (most == 3) return Kind::Trips;
    if (most == 2 && second == 2) return Kind::TwoPair;
    if (most == 2) return pairRank >= 11 ? Kind::HighPair : Kind::LowPair;
    return Kind::Nothing;
}

// The pay-table row of a reading in the game, -1 when it pays nothing.
int RowOf(Game game, Kind kind, int wilds)
{
    switch (game) {
    case Game::Jacks:
        switch (kind) {
        case Kind::RoyalFlush: return 0;
        case Kind::StraightFlush: return 1;
        case Kind::Quads: return 2;
        case Kind::FullHouse: return 3;
        case Kind::Flush: return 4;
        case Kind::Straight: return 5;
        case Kind::Trips: return 6;
        case Kind::TwoPair: return 7;
        case Kind::HighPair: return 8;
        default: return -1;
        }
    case Game::Deuces:
        switch (kind) {
        // A royal flush without wild cards takes the top row, and one that uses any takes row 2.
        case Kind::RoyalFlush: return wilds == 0 ? 0 : 2;
        case Kind::FiveOfAKind: return 3;
        case Kind::StraightFlush: return 4;
        case Kind::Quads: return 5;
        case Kind::FullHouse: return 6;
        case Kind::Flush: return 7;
        case Kind::Straight: return 8;
        case Kind::Trips: return 9;
        default: return -1;
        }
    case Game::Jokers:
        switch (kind) {
        case Kind::RoyalFlush: return wilds == 0 ? 0 : 2;
        case Kind::FiveOfAKind: return 1;
        case Kind::StraightFlush: return 3;
        case Kind::Quads: return 4;
        case Kind::FullHouse: return 5;
        case Kind::Flush: return 6;
        case Kind::Straight: return 7;
        case Kind::Trips: return 8;
        case Kind::TwoPair: return 9;
        default: return -1;
        }
    }
    return -1;
}

// Better pays more; at equal pay the higher row wins.
bool Better(Game game, int row, int than)
{
    // These two checks also keep -1 from being used as an index below.
    if (row < 0) return false;
    if (than < 0) return true;
    const auto lines = PayLines(game);
    // Ties are real: in Jokers, the joker with suited 10 J Q K makes a royal flush (row 2) or a
    // straight flush (row 3), both paying 50, and row 2 names the hand.
    if (lines[row].Pay != lines[than].Pay)
        return lines[row].Pay > lines[than].Pay;
    return row < than;
}

struct Split {
    std::array<Card, 5> naturals{};
    int naturalCount = 0;
    int wilds = 0;
};

Split SplitHand(Game game, const std::array<int, 5>& codes)
{
    Split split;
    for (int code : codes) {
        // The joker must be caught before the arithmetic below, which would turn 53 into an ace of
        // suit 4.
        if (code == 53) {
            ++split.wilds;   // the joker
            continue;
        }
        // Codes run ace to king within each suit. Code 40 gives 39 % 13 == 0, an ace (14) of suit
        // 3, and code 49 gives 9 + 1 = 10 of suit 3.
        const Card card{(code - 1) % 13 == 0 ? 14 : (code - 1) % 13 + 1, (code - 1) / 13};
        if (game == Game::Deuces && card.rank == 2)
            ++split.wilds;
        else
            split.naturals[split.naturalCount++] = card;
    }
    return split;
}

// Every way to give the wild cards a card each (order among them does not
// matter, so the choices never decrease), keeping the best row.
void TryWilds(Game game, const Split& split, std::array<Card, 5>& cards, int slot, int firstCard, int& best)
{
    // With no wild cards the first call already has slot 5, so the hand is classified once as it
    // stands.
    if (slot == 5) {
        const int row = RowOf(game, Classify(cards), split.wilds);
        if (Better(game, row, best))
            best = row;
        return;
    }
    // Starting at firstCard, which may repeat the previous choice, covers two wild cards in 52 *
    // 53 / 2 = 1378 tries instead of 2704, and still allows the duplicates that five of a kind
    // needs.
    for (int card = firstCard; card < 52; ++card) {
        // This numbering runs deuce to ace within a suit, 0 to 12, and differs from the hand
        // codes.
        cards[slot] = Card{card % 13 + 2, card / 13};
        TryWilds(game, split, cards, slot + 1, card, best);
    }
}

int BestRow(Game game, const Split& split)
{
    // Classify has no kind for this hand. Searched like the others, four deuces with a 9 would
    // come out as five of a kind and pay 15 instead of 200.
    if (game == Game::Deuces && split.wilds == 4)
        return 1;   // four deuces are a hand of their own
    std::array<Card, 5> cards{};
    std::copy_n(split.naturals.begin(), split.naturalCount, cards.begin());
    int best = -1;
    TryWilds(game, split, cards, split.naturalCount, 0, best);
    return best;
}

Reading ReadingOf(Game game, int row)
{
    if (row < 0)
        return {};
    const PayLine& line = PayLines(game)[row];
    return {row, line.Name, line.Pay};
}

}  // namespace

std::span<const PayLine> PayLines(Game game)
{
    switch (game) {
    case Game::Jacks: return JacksLines;
    case Game::Deuces: return DeucesLines;
    case Game::Jokers: return JokersLines;
    }
    return {};
}

// One entry for each of the 15^5 * 2 = 1,518,750 keys. -2 means not worked out yet, which must
// differ from -1, a stored result that pays nothing.
Reader::Reader(Game game) : game_(game), memo_(15 * 15 * 15 * 15 * 15 * 2, -2) {}

Reading Reader::ReadUncached(const std::array<int, 5>& codes) const
{
    return ReadingOf(game_, BestRow(game_, SplitHand(game_, codes)));
}

Reading Reader::Read(const std::array<int, 5>& codes)
{
    const Split split = SplitHand(game_, codes);
    std::array<int, 5> ranks{};
    bool suited = true;
    for (int i = 0; i < split.naturalCount; ++i) {
        ranks[i] = split.naturals[i].rank;
        suited = suited && split.naturals[i].suit == split.naturals[0].suit;
    }
    // Sorting gives the same ranks dealt in another order the same key.
    std::sort(ranks.begin(), ranks.end(), std::greater<>());   // wild cards, as 0, last
    std::size_t key = 0;
    for (int rank : ranks)
        key = key * 15 + static_cast<std::size_t>(rank);   // 0 marks a wild card
    // Which suit is shared does not matter to the pay, so one bit is enough.
    key = key * 2 + (suited ? 1 : 0);

    // A reference, so the assignment below fills the memo for later calls.
    std::int8_t& row = memo_[key];
    if (row == -2)
        row = static_cast<std::int8_t>(BestRow(game_, split));
    return ReadingOf(game_, row);
}

}  // namespace reference
