#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

namespace BoardMaker {

// A small random source whose draws are fixed by its seed on every compiler and standard
// library (the standard distributions are not), so the same seed makes the same boards.
class Rng {
public:
    explicit Rng(uint64_t seed) : state(seed) {}

    uint64_t Next()
    {
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // A whole number from 0 up to `bound`, which is never drawn; 0 for an empty range.
    int Below(int bound) { return bound <= 0 ? 0 : static_cast<int>(Next() % static_cast<uint64_t>(bound)); }

    template <class V>
    void Shuffle(V& items)
    {
        for (size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[static_cast<size_t>(Below(static_cast<int>(i)))]);
    }

private:
    uint64_t state;
};

// FNV-1a: a stable hash of a text, to give every board a seed of its own.
inline uint64_t StableHash(std::string_view text, uint64_t seed)
{
    uint64_t h = 0xCBF29CE484222325ull ^ seed;
    for (unsigned char c : text) {
        h ^= c;
        h *= 0x100000001B3ull;
    }
    return h;
}

} // namespace BoardMaker
