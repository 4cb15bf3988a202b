// Sorts and scores every five-card hand of each game.

#include <benchmark/benchmark.h>

#include <vector>

#include "rules/Scoring.h"

namespace {

// Each index starts above the one before it, so every combination appears once and no card
// repeats: 2,598,960 hands for 52 cards and 2,869,685 for 53, where code 53 is the joker.
std::vector<rules::Hand> AllHands(int deckSize)
{
    std::vector<rules::Hand> hands;
    for (int a = 1; a <= deckSize; ++a)
    for (int b = a + 1; b <= deckSize; ++b)
    for (int c = b + 1; c <= deckSize; ++c)
    for (int d = c + 1; d <= deckSize; ++d)
    for (int e = d + 1; e <= deckSize; ++e)
        hands.push_back({static_cast<std::int16_t>(e), static_cast<std::int16_t>(d), static_cast<std::int16_t>(c),
                         static_cast<std::int16_t>(b), static_cast<std::int16_t>(a)});
    return hands;
}

// The static list is built on the first call and then shared by the benchmarks that use this deck.
const std::vector<rules::Hand>& Deck52Hands()
{
    static const std::vector<rules::Hand> hands = AllHands(52);
    return hands;
}

const std::vector<rules::Hand>& Deck53Hands()
{
    static const std::vector<rules::Hand> hands = AllHands(53);
    return hands;
}

// With starting credits of 0, NewCredits is the win of one hand at a bet of 5, and the sum makes
// the result depend on every hand scored.
std::int64_t ScoreAll(std::int16_t gameType, const std::vector<rules::Hand>& hands)
{
    const rules::PayTableArray& payTable = gameType == rules::GameJacks ? rules::JacksPayTable
                                         : gameType == rules::GameDeuces ? rules::DeucesPayTable
                                                                         : rules::JokersPayTable;
    std::int64_t total = 0;
    for (const rules::Hand& codes : hands) {
        // SortHand reorders its argument, so it gets a copy and the shared list stays the same for
        // each pass.
        rules::Hand dealt = codes;
        rules::Suits suits{};
        rules::SortHand(dealt, suits);
        total += rules::EvaluateHand(gameType, dealt, suits, 5, payTable, 0).NewCredits;
    }
    return total;
}

void BM_JacksOrBetter(benchmark::State& state)
{
    // Fetched before the timed loop, so building the list is not measured.
    const auto& hands = Deck52Hands();
    for (auto _ : state)
        benchmark::DoNotOptimize(ScoreAll(rules::GameJacks, hands));
    // One iteration scores the whole list, so the reported rate is in hands per second.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(hands.size()));
}

void BM_DeucesWild(benchmark::State& state)
{
    const auto& hands = Deck52Hands();
    for (auto _ : state)
        benchmark::DoNotOptimize(ScoreAll(rules::GameDeuces, hands));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(hands.size()));
}

void BM_JokersWild(benchmark::State& state)
{
    const auto& hands = Deck53Hands();
    for (auto _ : state)
        benchmark::DoNotOptimize(ScoreAll(rules::GameJokers, hands));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(hands.size()));
}

// The figure that matters: every hand of all three games in one go.
void BM_AllThreeGames(benchmark::State& state)
{
    // Both lists are ready before timing starts.
    const auto& hands52 = Deck52Hands();
    const auto& hands53 = Deck53Hands();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ScoreAll(rules::GameJacks, hands52));
        benchmark::DoNotOptimize(ScoreAll(rules::GameDeuces, hands52));
        benchmark::DoNotOptimize(ScoreAll(rules::GameJokers, hands53));
    }
    // The 52-card list is scored twice per iteration, for Jacks and for Deuces, giving 8,067,605
    // hands in all.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(2 * hands52.size() + hands53.size()));
}

// Milliseconds suit iterations that each score millions of hands.
BENCHMARK(BM_JacksOrBetter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeucesWild)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JokersWild)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AllThreeGames)->Unit(benchmark::kMillisecond);

}  // namespace

// Supplies main, which runs the benchmarks registered above.
BENCHMARK_MAIN();
