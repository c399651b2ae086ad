#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

namespace Platform {

// A set that remembers the order in which its elements first came, so that what is written
// from it is the same on every run. Comparison is exact (operator== of T).
//
// The elements stand once, in order, in one array; a flat table of their positions (open
// addressing, at most half full) finds them. An insert or a lookup touches a slot or two and
// the element it compares, whatever the size, and no node is allocated: a set of a hundred
// thousand words grows by a few as cheaply as a set of a hundred.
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
    bool contains(const T& value) const
    {
        if (slots.empty()) return false;
        const uint32_t hash = HashOf(value);
        for (size_t i = hash & Mask();; i = (i + 1) & Mask()) {
            const Slot& slot = slots[i];
            if (slot.position == 0) return false;
            if (slot.hash == hash && order[slot.position - 1] == value) return true;
        }
    }

    // True when the value was not there yet.
    bool insert(const T& value)
    {
        if ((order.size() + 1) * 2 > slots.size()) Grow();
        const uint32_t hash = HashOf(value);
        size_t i = hash & Mask();
        for (;; i = (i + 1) & Mask()) {
            const Slot& slot = slots[i];
            if (slot.position == 0) break;
            if (slot.hash == hash && order[slot.position - 1] == value) return false;
        }
        order.push_back(value);
        slots[i] = {hash, static_cast<uint32_t>(order.size())};
        return true;
    }

    void clear()
    {
        order.clear();
        slots.clear();
    }

    // Same elements, whatever their order.
    bool operator==(const OrderedSet& other) const
    {
        if (size() != other.size()) return false;
        for (const auto& value : order)
            if (!other.contains(value)) return false;
        return true;
    }

private:
    struct Slot {
        uint32_t hash = 0;
        uint32_t position = 0; // one past the element's index; 0 for an empty slot
    };

    static uint32_t HashOf(const T& value)
    {
        const uint64_t h = static_cast<uint64_t>(Hash {}(value));
        return static_cast<uint32_t>(h ^ (h >> 32));
    }
    size_t Mask() const { return slots.size() - 1; }

    // Twice the slots (sixteen at first), every element placed again from its kept hash.
    void Grow()
    {
        std::vector<Slot> old = std::move(slots);
        slots.assign(old.empty() ? 16 : old.size() * 2, Slot {});
        for (const Slot& slot : old) {
            if (slot.position == 0) continue;
            size_t i = slot.hash & Mask();
            while (slots[i].position != 0) i = (i + 1) & Mask();
            slots[i] = slot;
        }
    }

    std::vector<T> order;
    std::vector<Slot> slots; // a power of two in size, or empty
};

} // namespace Platform
