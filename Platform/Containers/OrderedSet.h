#pragma once

#include <cstddef>
#include <unordered_set>
#include <vector>

namespace Platform {

// A set that remembers the order in which its elements first came, so that what is written
// from it is the same on every run. Comparison is exact (operator== of T).
template <class T, class Hash = std::hash<T>>
class OrderedSet {
public:
    using const_iterator = typename std::vector<T>::const_iterator;

    OrderedSet() = default;
    OrderedSet(std::initializer_list<T> items)
    {
        for (const auto& item : items) insert(item);
    }

    const_iterator begin() const { return order.begin(); }
    const_iterator end() const { return order.end(); }
    size_t size() const { return order.size(); }
    bool empty() const { return order.empty(); }
    bool contains(const T& value) const { return index.contains(value); }

    // True when the value was not there yet.
    bool insert(const T& value)
    {
        if (!index.insert(value).second) return false;
        order.push_back(value);
        return true;
    }

    void clear()
    {
        order.clear();
        index.clear();
    }

    // Same elements, whatever their order.
    bool operator==(const OrderedSet& other) const { return index == other.index; }

private:
    std::vector<T> order;
    std::unordered_set<T, Hash> index;
};

} // namespace Platform
