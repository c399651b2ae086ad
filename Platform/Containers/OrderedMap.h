#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace Platform {

// A map that keeps its keys in insertion order. Meant for the small maps of the stored
// records (difficulties, languages, categories): lookups are linear. Setting a key that is
// already there changes its value and keeps its place.
template <class K, class V>
class OrderedMap {
public:
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> items)
    {
        for (const auto& item : items) Set(item.first, item.second);
    }

    iterator begin() { return entries.begin(); }
    iterator end() { return entries.end(); }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }
    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    void clear() { entries.clear(); }

    iterator find(const K& key)
    {
        return std::find_if(entries.begin(), entries.end(), [&](const value_type& e) { return e.first == key; });
    }
    const_iterator find(const K& key) const
    {
        return std::find_if(entries.begin(), entries.end(), [&](const value_type& e) { return e.first == key; });
    }
    bool contains(const K& key) const { return find(key) != end(); }

    // The value of `key`, or null.
    V* Find(const K& key)
    {
        auto it = find(key);
        return it == end() ? nullptr : &it->second;
    }
    const V* Find(const K& key) const
    {
        auto it = find(key);
        return it == end() ? nullptr : &it->second;
    }

    // The value of `key`, made with V's default first when missing (added at the end).
    V& operator[](const K& key)
    {
        if (auto* v = Find(key)) return *v;
        entries.emplace_back(key, V {});
        return entries.back().second;
    }

    V& Set(const K& key, V value)
    {
        if (auto* v = Find(key)) {
            *v = std::move(value);
            return *v;
        }
        entries.emplace_back(key, std::move(value));
        return entries.back().second;
    }

    bool erase(const K& key)
    {
        auto it = find(key);
        if (it == end()) return false;
        entries.erase(it);
        return true;
    }

    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<value_type> entries;
};

} // namespace Platform
