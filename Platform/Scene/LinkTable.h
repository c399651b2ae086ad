#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/Scene/WeakRef.h"

#include <array>
#include <functional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Platform {

// The fields by which components point at other objects of the scene, by name, for tools that
// look at a running scene from outside (the scene dump lists them as "Type.field": path).
// Each layer adds the fields of its own components; a component whose type has no entry lists
// no links. A field is a pointer to a scene object or a component, a WeakRef to one, or a
// vector or array of such pointers (listed as field[0], field[1], ...).
class LinkTable {
public:
    using Visit = std::function<void(const std::string& field, const SceneObject& target)>;

    // The field `member` of components of exactly type C (it may be declared in a base of C).
    template <class C, class Owner, class M>
    LinkTable& Add(const char* field, M Owner::*member)
    {
        static_assert(std::is_base_of_v<Owner, C> && std::is_base_of_v<Component, C>, "a field of the component type");
        entries[std::type_index(typeid(C))].push_back(
            {field, [member](const Component& component, const std::string& name, const Visit& visit) {
                 VisitField(static_cast<const C&>(component).*member, name, visit);
             }});
        return *this;
    }
    // Whether the fields of `component`'s type were added (a type may have none to add).
    bool Knows(const Component& component) const { return entries.contains(std::type_index(typeid(component))); }
    // Adds a component type whose links are none, so a check of completeness counts it.
    template <class C>
    LinkTable& AddNone()
    {
        entries.try_emplace(std::type_index(typeid(C)));
        return *this;
    }

    // Calls `visit` for every link of `component` that is set, in the order the fields were added.
    void ForEach(const Component& component, const Visit& visit) const
    {
        auto found = entries.find(std::type_index(typeid(component)));
        if (found == entries.end()) return;
        for (const auto& entry : found->second) entry.read(component, entry.field, visit);
    }

private:
    struct Entry {
        std::string field;
        std::function<void(const Component&, const std::string&, const Visit&)> read;
    };

    static const SceneObject* Target(const SceneObject* object) { return object; }
    static const SceneObject* Target(const Component* component) { return component ? &component->Object() : nullptr; }
    template <class T>
    static void VisitField(T* const& link, const std::string& name, const Visit& visit)
    {
        if (const SceneObject* target = Target(link)) visit(name, *target);
    }
    template <class T>
    static void VisitField(const WeakRef<T>& link, const std::string& name, const Visit& visit)
    {
        if (const SceneObject* target = Target(link.Get())) visit(name, *target);
    }
    template <class T>
    static void VisitField(const std::vector<T*>& links, const std::string& name, const Visit& visit)
    {
        for (size_t i = 0; i < links.size(); ++i) VisitField(links[i], name + "[" + std::to_string(i) + "]", visit);
    }
    template <class T, size_t N>
    static void VisitField(const std::array<T*, N>& links, const std::string& name, const Visit& visit)
    {
        for (size_t i = 0; i < N; ++i) VisitField(links[i], name + "[" + std::to_string(i) + "]", visit);
    }

    std::unordered_map<std::type_index, std::vector<Entry>> entries;
};

} // namespace Platform
