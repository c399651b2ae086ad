#include "Platform/Random/Random.h"

namespace Platform {

Random& Random::Current() { return Installed<Random>::Require("random source"); }

SeededRandom::SeededRandom(uint64_t seed) : engine(seed) {}

int SeededRandom::Range(int minInclusive, int maxExclusive)
{
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(engine);
}

float SeededRandom::Value()
{
    // 2^24 + 1 equally likely steps from 0 to 1, so both ends can be drawn.
    constexpr uint32_t steps = 1u << 24;
    std::uniform_int_distribution<uint32_t> d(0, steps);
    return static_cast<float>(d(engine)) / static_cast<float>(steps);
}

} // namespace Platform
