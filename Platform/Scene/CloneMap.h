#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/Scene/WeakRef.h"

#include <type_traits>
#include <unordered_map>

namespace Platform {

// Pairs every object and component of an original subtree with its copy, for RemapLinks.
// A link that points outside the copied subtree is left as it is.
class CloneMap {
public:
    // Retargets `link` in place when it points into the original subtree; returns the result.
    template <class T>
    T* Remap(T*& link) const
    {
        using Plain = std::remove_const_t<T>;
        if (!link) return link;
        if constexpr (std::is_same_v<Plain, SceneObject>) {
            if (auto found = objects.find(link); found != objects.end()) link = found->second;
        } else {
            static_assert(std::is_base_of_v<Component, Plain>, "only links to scene objects and components remap");
            if (auto found = components.find(static_cast<const Component*>(link)); found != components.end())
                if (auto copy = dynamic_cast<Plain*>(found->second)) link = copy;
        }
        return link;
    }

    // Same for a weak link; an expired one stays expired.
    template <class T>
    void Remap(WeakRef<T>& link) const
    {
        if (T* target = link.Get()) link = WeakRef<T>(Remap(target));
    }

    void Add(const SceneObject& original, SceneObject& copy) { objects[&original] = &copy; }
    void Add(const Component& original, Component& copy) { components[&original] = &copy; }

private:
    std::unordered_map<const SceneObject*, SceneObject*> objects;
    std::unordered_map<const Component*, Component*> components;
};

} // namespace Platform
