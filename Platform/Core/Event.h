#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Platform {

// A list of listeners of one event, such as a button's click. Listeners come in two kinds:
// those set in the scene by the builders, and those added by code at run time. Code removes
// only its own kind (RemoveAllCodeListeners), so the scene's stay whatever code does.
//
// Invoke calls scene listeners first, then code listeners, each in the order added, on a
// snapshot: a listener added during Invoke waits for the next one; a listener removed during
// Invoke (even by itself) is not called if its turn has not come yet. Main thread only.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    using Id = uint64_t;

    // For the scene builders.
    Id AddSceneListener(Listener listener) { return Add(std::move(listener), true); }
    // For code at run time.
    Id AddListener(Listener listener) { return Add(std::move(listener), false); }
    // Removes one listener of either kind; false when it is not there.
    bool RemoveListener(Id id)
    {
        for (auto it = entries.begin(); it != entries.end(); ++it)
            if (it->id == id) {
                entries.erase(it);
                return true;
            }
        return false;
    }
    // Removes every listener added by code; the scene's stay.
    void RemoveAllCodeListeners()
    {
        std::erase_if(entries, [](const Entry& e) { return !e.scene; });
    }
    // Removes every listener of both kinds (for tearing a scene down).
    void Clear() { entries.clear(); }

    int SceneListenerCount() const { return Count(true); }
    int CodeListenerCount() const { return Count(false); }

    void Invoke(Args... args)
    {
        std::vector<Id> order;
        order.reserve(entries.size());
        for (bool scene : {true, false})
            for (const auto& e : entries)
                if (e.scene == scene) order.push_back(e.id);
        for (Id id : order) {
            Listener copy;
            for (const auto& e : entries)
                if (e.id == id) {
                    copy = e.listener;
                    break;
                }
            // The listener may remove itself or the whole list while running; it runs from a copy.
            if (copy) copy(args...);
        }
    }

private:
    struct Entry {
        Id id;
        bool scene;
        Listener listener;
    };

    Id Add(Listener listener, bool scene)
    {
        Id id = ++lastId;
        entries.push_back({id, scene, std::move(listener)});
        return id;
    }

    int Count(bool scene) const
    {
        int n = 0;
        for (const auto& e : entries)
            if (e.scene == scene) ++n;
        return n;
    }

    std::vector<Entry> entries;
    Id lastId = 0;
};

} // namespace Platform
