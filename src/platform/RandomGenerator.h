#pragma once

#include <cstdint>

namespace platform {

// A small, fast generator (splitmix64). A reseed folds the clock reading into
// the state instead of replacing it, so reseeding twice within one tick of
// the clock still moves on to new values.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0x2545F4914F6CDD1DULL) : state_(seed) {}

    void Reseed(double clockReading);
    // Uniform in [0, 1).
    double Next();

private:
    std::uint64_t NextBits();
    std::uint64_t state_;
};

}  // namespace platform
