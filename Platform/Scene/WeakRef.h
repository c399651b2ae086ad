#pragma once

#include "Platform/Scene/Forward.h"

#include <memory>
#include <type_traits>

namespace Platform {

namespace Detail {
std::weak_ptr<const void> WatchLife(const SceneObject& object);
std::weak_ptr<const void> WatchLife(const Component& component);
} // namespace Detail

// A checked, non-owning handle to a SceneObject or a Component (or a class derived from one).
// Get() gives nullptr once the target is destroyed: for a scene object, when its destruction
// actually runs (at the end of the frame after Destroy(), or inside DestroyNow()), not when it
// is asked for. Main thread only.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    WeakRef(T* target) : target(target), life(target ? Detail::WatchLife(*target) : std::weak_ptr<const void>()) {}
    WeakRef(T& target) : WeakRef(&target) {}
    // A handle to a derived class converts to a handle to its base.
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    WeakRef(const WeakRef<U>& other) : target(other.target), life(other.life)
    {
    }

    T* Get() const { return life.expired() ? nullptr : target; }
    explicit operator bool() const { return !life.expired(); }
    // Only on a live handle: check it first.
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    void Reset() { *this = WeakRef(); }
    // True when both name the same target, alive or not.
    template <class U>
    bool operator==(const WeakRef<U>& other) const
    {
        return target == other.target;
    }

private:
    template <class>
    friend class WeakRef;

    T* target = nullptr;
    std::weak_ptr<const void> life;
};

} // namespace Platform
