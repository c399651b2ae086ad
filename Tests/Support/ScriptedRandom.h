#pragma once

#include "Platform/Random/Random.h"

#include <deque>
#include <utility>
#include <vector>

namespace TestSupport {

// Random numbers a test decides: each queue gives its values in order, then the fallback.
class ScriptedRandom final : public Platform::Random {
public:
    std::deque<int> ranges;
    std::deque<float> values;
    float fallbackValue = 0.5f;
    std::vector<std::pair<int, int>> rangeCalls;

    int Range(int minInclusive, int maxExclusive) override
    {
        rangeCalls.emplace_back(minInclusive, maxExclusive);
        if (ranges.empty()) return minInclusive;
        int v = ranges.front();
        ranges.pop_front();
        return v;
    }
    float Value() override
    {
        if (values.empty()) return fallbackValue;
        float v = values.front();
        values.pop_front();
        return v;
    }
};

} // namespace TestSupport
