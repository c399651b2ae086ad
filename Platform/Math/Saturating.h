#pragma once

#include <concepts>
#include <limits>

namespace Platform {

// Sums that stop at the ends of their type instead of wrapping: counters and times read from
// the store may hold any value, and one more game must never turn a count negative.
template <std::integral T>
constexpr T SaturatingAdd(T a, T b)
{
    T sum {};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::integral T>
constexpr T SaturatingSubtract(T a, T b)
{
    T difference {};
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

} // namespace Platform
