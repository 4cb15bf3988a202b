#include "platform/RandomGenerator.h"

#include <bit>

namespace platform {

namespace {
std::uint64_t Mix(std::uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}
}  // namespace

void RandomGenerator::Reseed(double clockReading)
{
    state_ = Mix(state_ ^ std::bit_cast<std::uint64_t>(clockReading));
}

std::uint64_t RandomGenerator::NextBits()
{
    state_ += 0x9E3779B97F4A7C15ULL;
    return Mix(state_);
}

double RandomGenerator::Next()
{
    // The top 53 bits give every double in [0, 1) with a spacing of 2^-53.
    return static_cast<double>(NextBits() >> 11) * 0x1.0p-53;
}

}  // namespace platform
