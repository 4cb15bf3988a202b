// Every five-card hand of each game, scored and read independently.

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "ReferenceReader.h"
#include "rules/Scoring.h"

namespace {

using reference::Game;
using Frequencies = std::map<std::string, long>;

// High enough to be told apart from a pay alone, since the scorer returns the new balance and not
// the amount won.
constexpr std::int32_t StartCredits = 1000;

// Codes 1 to 52 run suit by suit with the ace first, and 53 is the joker. Code 14 gives rank index
// 13 % 13 = 0 and suit index 13 / 13 = 1, so it prints as AD.
std::string CardsText(const std::array<int, 5>& codes)
{
    static constexpr const char* Ranks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    static constexpr char Suits[] = {'C', 'D', 'H', 'S'};
    std::string text;
    for (int code : codes) {
        if (!text.empty())
            text += ' ';
        if (code == 53) {
            text += "JK";
        } else {
            text += Ranks[(code - 1) % 13];
            text += Suits[(code - 1) / 13];
        }
    }
    return text;
}

// Gives the three scorers one signature. The hand must have gone through SortHand first, which
// also takes the suits that are passed on here.
rules::Score Evaluate(Game game, const rules::Hand& r, const rules::Suits& s, std::int16_t bet)
{
    switch (game) {
    case Game::Jacks: return rules::EvaluateJacks(r, s, bet, rules::GameJacks, rules::JacksPayTable, StartCredits);
    case Game::Deuces: return rules::EvaluateDeuces(r, s, bet, rules::DeucesPayTable, StartCredits);
    case Game::Jokers: return rules::EvaluateJokers(r, s, bet, StartCredits);
    }
    return {};
}

std::int16_t GameTypeOf(Game game)
{
    switch (game) {
    case Game::Jacks: return rules::GameJacks;
    case Game::Deuces: return rules::GameDeuces;
    case Game::Jokers: return rules::GameJokers;
    }
    return 0;
}

// The result of one run over a deck. The two frequency tables are kept apart so that each side can
// be checked against the known counts, even where both agree on a wrong answer.
struct Sweep {
    long hands = 0;
    long disagreements = 0;
    std::vector<std::string> examples;   // the first few disagreements
    Frequencies byReader;
    Frequencies byScorer;
};

// Scores every hand of the deck (52 cards, or 53 with the joker) in both ways.
Sweep SweepAllHands(Game game, int deckSize)
{
    Sweep sweep;
    reference::Reader reader(game);
    // Indexed by pay row + 1, because the reader's row for a hand that wins nothing is -1 and must
    // land in slot 0.
    std::array<long, 16> readerRows{};
    // The keys are views, which avoids building a string for each of millions of hands. They are
    // copied into strings at the end of the sweep.
    std::map<std::string_view, long> scorerNames;
    const std::int16_t gameType = GameTypeOf(game);

    std::array<int, 5> codes{};
    // Each code starts above the one before it, so each set of five cards comes up once and in
    // ascending order. For 52 cards that makes 2,598,960 hands.
    for (codes[0] = 1; codes[0] <= deckSize; ++codes[0])
    for (codes[1] = codes[0] + 1; codes[1] <= deckSize; ++codes[1])
    for (codes[2] = codes[1] + 1; codes[2] <= deckSize; ++codes[2])
    for (codes[3] = codes[2] + 1; codes[3] <= deckSize; ++codes[3])
    for (codes[4] = codes[3] + 1; codes[4] <= deckSize; ++codes[4]) {
        // Deal the cards highest first so that the sort has work to do.
        rules::Hand dealt{static_cast<std::int16_t>(codes[4]), static_cast<std::int16_t>(codes[3]),
                          static_cast<std::int16_t>(codes[2]), static_cast<std::int16_t>(codes[1]),
                          static_cast<std::int16_t>(codes[0])};
        rules::Suits suits{};
        rules::SortHand(dealt, suits);
        // Cycles through bets 1 to 5, so that pays are tested at each bet without multiplying the
        // number of hands.
        const auto bet = static_cast<std::int16_t>(1 + sweep.hands % 5);
        const rules::Score score = Evaluate(game, dealt, suits, bet);
        // The reader gets the original codes and not the sorted hand, so a fault in SortHand
        // cannot mislead both sides alike.
        const reference::Reading reading = reader.Read(codes);
        ++sweep.hands;
        ++readerRows[static_cast<std::size_t>(reading.Row + 1)];
        ++scorerNames[score.HandName];

        // The name and the balance must both match. A pay of 9 at a bet of 3 has to give 1000 + 27
        // = 1027.
        bool agree = score.HandName == reading.Name && score.NewCredits == StartCredits + bet * reading.Pay;
        const auto row = rules::FindHandRow(gameType, score.HandName);
        // A hand without a name must have no row in the table, and a winning name must lead to the
        // row the reader chose. The null test on row comes before it is dereferenced.
        if (score.HandName.empty())
            agree = agree && !row;
        else
            agree = agree && row && row->PayRow == reading.Row;
        if (!agree) {
            ++sweep.disagreements;
            // The limit keeps the message readable and the memory small when a whole class of
            // hands goes wrong, while the count above still covers them all.
            if (sweep.examples.size() < 20) {
                std::ostringstream out;
                out << CardsText(codes) << ": scored \"" << score.HandName << "\" " << score.NewCredits
                    << ", read \"" << reading.Name << "\" " << StartCredits + bet * reading.Pay << " (bet " << bet
                    << ")";
                sweep.examples.push_back(out.str());
            }
        }
    }

    // Slot 0 holds the losing hands, and pay line n sits in slot n + 1. A line that was never hit
    // still gets an entry, with a count of 0.
    sweep.byReader[""] = readerRows[0];
    const auto lines = reference::PayLines(game);
    for (std::size_t row = 0; row < lines.size(); ++row)
        sweep.byReader[std::string(lines[row].Name)] = readerRows[row + 1];
    for (const auto& [name, count] : scorerNames)
        sweep.byScorer[std::string(name)] = count;
    return sweep;
}

// Supplies the failure message of the disagreement check, one indented line for each stored
// example.
std::string Listing(const Sweep& sweep)
{
    std::ostringstream out;
    for (const std::string& example : sweep.examples)
        out << "  " << example << '\n';
    return out.str();
}

struct AllHandsCase {
    const char* label;
    Game game;
    int deckSize;
    long hands;
    Frequencies frequencies;   // "" counts the hands that win nothing
};

// gtest finds this by argument type and prints the label in place of the raw bytes of the case.
void PrintTo(const AllHandsCase& c, std::ostream* out)
{
    *out << c.label;
}

class AllHands : public ::testing::TestWithParam<AllHandsCase> {};

// Checks the size of the deck sweep, then agreement hand by hand, then each side's totals against
// the listed frequencies.
TEST_P(AllHands, ScorerAgreesWithTheReaderOnEveryHand)
{
    const AllHandsCase& c = GetParam();
    const Sweep sweep = SweepAllHands(c.game, c.deckSize);

    EXPECT_EQ(sweep.hands, c.hands);
    EXPECT_EQ(sweep.disagreements, 0) << Listing(sweep);
    EXPECT_EQ(sweep.byReader, c.frequencies);
    Frequencies won = c.frequencies;
    // byScorer has entries only for names that came up, while byReader lists each pay line even at
    // 0. Zero counts are dropped so that the scorer's table can be compared directly.
    std::erase_if(won, [](const auto& entry) { return entry.second == 0; });
    EXPECT_EQ(sweep.byScorer, won);
}

// The hand totals are the ways to choose 5 cards from 52 and from 53. The frequencies of each game
// add up to its total.
INSTANTIATE_TEST_SUITE_P(
    EveryGame, AllHands,
    ::testing::Values(
        AllHandsCase{"JacksOrBetter", Game::Jacks, 52, 2'598'960,
                     {{"ROYAL FLUSH", 4},
                      {"STRAIGHT FLUSH", 36},
                      {"4 OF A KIND", 624},
                      {"FULL HOUSE", 3'744},
                      {"FLUSH", 5'108},
                      {"STRAIGHT", 10'200},
                      {"3 OF A KIND", 54'912},
                      {"2 PAIR", 123'552},
                      {"JACKS OR BETTER", 337'920},
                      {"", 2'062'860}}},
        AllHandsCase{"DeucesWild", Game::Deuces, 52, 2'598'960,
                     {{"ROYAL FLUSH", 4},
                      {"4 DEUCES", 48},
                      {"ROYAL FLUSH WITH DEUCES", 480},
                      {"5 OF A KIND", 624},
                      {"STRAIGHT FLUSH", 2'068},
                      {"4 OF A KIND", 31'552},
                      {"FULL HOUSE", 12'672},
                      {"FLUSH", 14'472},
                      {"STRAIGHT", 62'232},
                      {"3 OF A KIND", 355'080},
                      {"", 2'119'728}}},
        AllHandsCase{"JokersWild", Game::Jokers, 53, 2'869'685,
                     {{"ROYAL FLUSH", 4},
                      {"5 OF A KIND", 13},
                      {"ROYAL FLUSH WITH JOKER", 20},
                      {"STRAIGHT FLUSH", 180},
                      {"4 OF A KIND", 3'120},
                      {"FULL HOUSE", 6'552},
                      {"FLUSH", 7'804},
                      {"STRAIGHT", 20'532},
                      {"3 OF A KIND", 137'280},
                      {"2 PAIR", 123'552},
                      {"", 2'570'628}}}),
    [](const ::testing::TestParamInfo<AllHandsCase>& info) { return std::string(info.param.label); });

// The memo keys a reading by natural ranks, number of wild cards and whether
// the naturals share a suit; a spread of hands read afresh must agree with it.
TEST(ReferenceReader, MemoAgreesWithFreshReadings)
{
    for (Game game : {Game::Jacks, Game::Deuces, Game::Jokers}) {
        const int deckSize = game == Game::Jokers ? 53 : 52;
        // A new reader for each game, so no reading is remembered across different rules.
        reference::Reader reader(game);
        long n = 0;
        std::array<int, 5> codes{};
        for (codes[0] = 1; codes[0] <= deckSize; ++codes[0])
        for (codes[1] = codes[0] + 1; codes[1] <= deckSize; ++codes[1])
        for (codes[2] = codes[1] + 1; codes[2] <= deckSize; ++codes[2])
        for (codes[3] = codes[2] + 1; codes[3] <= deckSize; ++codes[3])
        for (codes[4] = codes[3] + 1; codes[4] <= deckSize; ++codes[4]) {
            // The deuces are codes 2, 15, 28 and 41, the ones that leave 2 when divided by 13. In
            // the other games the count stays 0, and the hands are only sampled.
            const int wilds = game == Game::Deuces ? (codes[0] % 13 == 2) + (codes[1] % 13 == 2) +
                                                         (codes[2] % 13 == 2) + (codes[3] % 13 == 2) +
                                                         (codes[4] % 13 == 2)
                                                   : 0;
            // Every hand with four deuces, a spread of the others.
            if (wilds < 4 && ++n % 1009 != 0)
                continue;
            // Hands with four deuces skip the counter, and of the others each 1009th is read,
            // about 2,575 in Deuces. The remembered reading may stem from an earlier hand with the
            // same key, which is what the fresh one puts to the test.
            const auto memo = reader.Read(codes);
            const auto fresh = reader.ReadUncached(codes);
            ASSERT_EQ(memo.Row, fresh.Row) << CardsText(codes);
        }
    }
}

}  // namespace
