#pragma once

#include "Platform/Core/Installed.h"

#include <cstdint>
#include <random>

namespace Platform {

// Uniform random numbers for the game.
class Random {
public:
    virtual ~Random() = default;
    // A whole number from minInclusive up to maxExclusive, which is never drawn.
    // An empty range (max <= min) gives minInclusive.
    virtual int Range(int minInclusive, int maxExclusive) = 0;
    // A float from 0 to 1, both ends included.
    virtual float Value() = 0;

    // The source the running game (or the running test) installed; with none installed it
    // throws std::logic_error rather than draw from an unseeded source unnoticed.
    static Random& Current();
    using Scope = Installed<Random>::Scope;
};

// A Mersenne-Twister source; the same seed gives the same draws.
class SeededRandom final : public Random {
public:
    explicit SeededRandom(uint64_t seed);
    int Range(int minInclusive, int maxExclusive) override;
    float Value() override;

private:
    std::mt19937_64 engine;
};

} // namespace Platform
