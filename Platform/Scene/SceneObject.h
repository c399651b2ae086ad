#pragma once

#include "Platform/Core/Lifetime.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Forward.h"
#include "Platform/Scene/WeakRef.h"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Platform {

namespace Detail {
// One address per type, naming it in GetComponent's answers.
template <class T>
inline constexpr char ComponentLookupKey = 0;
} // namespace Detail

// A node of the scene: owns its children and its components. Main thread only.
//
// An object is active in the hierarchy when it and every parent are active and the top of its
// chain is a scene's root. Objects elsewhere are detached (templates kept by a component, fresh
// clones): they get no callbacks. Whenever a subtree becomes active or stops being active, its
// components get their callbacks depth first, parent before children, siblings in order.
//
// Index arguments take -1 for "last"; any other index out of range throws std::out_of_range.
// Misuse that would break the tree (a cycle, moving the root) throws std::logic_error and
// changes nothing.
class SceneObject : public Lifetime {
public:
    explicit SceneObject(std::string name = {});
    // Frees the subtree without callbacks; Destroy() and DestroyNow() are the way with them.
    virtual ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    // Names from the top of the chain, such as "Root/Popup/Title".
    std::string Path() const;

    SceneObject* Parent() const { return parent; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    SceneObject& Child(int index) const;
    // Position among the parent's children; 0 for an object with no parent.
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    // A new active child at the end.
    SceneObject& CreateChild(std::string name);
    // Takes a detached object with no parent (such as a clone) and places it at `index`.
    SceneObject& AddChild(std::unique_ptr<SceneObject> child, int index = -1);
    // Moves this object (with ownership) under `newParent` at `index`. Components stay shown
    // when the object is active both before and after.
    void SetParent(SceneObject& newParent, int index = -1);

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // Adds a component; when this object is active in a scene, its OnCreated and OnShown run
    // before this returns.
    template <class T, class... Args>
    T& AddComponent(Args&&... args)
    {
        static_assert(std::is_base_of_v<Component, T>, "components derive from Platform::Component");
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& component = *owned;
        Attach(std::move(owned));
        return component;
    }
    // The first component of type T (or derived from it) on this object. The answer is kept
    // until a component is added, so layout, drawing and routing, which ask every frame, pay
    // for the type test once.
    template <class T>
    T* GetComponent() const
    {
        const void* key = &Detail::ComponentLookupKey<T>;
        for (const auto& lookup : lookups)
            if (lookup.key == key) return static_cast<T*>(lookup.found);
        T* found = nullptr;
        for (const auto& c : components)
            if ((found = dynamic_cast<T*>(c.get()))) break;
        lookups.push_back({key, found});
        return found;
    }
    // Every component of type T on this object, in the order they were added.
    template <class T>
    std::vector<T*> GetComponents() const
    {
        std::vector<T*> out;
        for (const auto& c : components)
            if (auto found = dynamic_cast<T*>(c.get())) out.push_back(found);
        return out;
    }
    // Components of type T on this object and below: depth first, this object first, parents
    // before children, siblings in order. Without includeInactive, objects not active in the
    // hierarchy are left out (so a detached subtree gives nothing).
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = true) const
    {
        std::vector<T*> out;
        CollectInChildren(includeInactive, [&out](Component& c) {
            if (auto found = dynamic_cast<T*>(&c)) out.push_back(found);
        });
        return out;
    }

    // Destroys this object and its subtree at the end of the current frame (step 6 of
    // Scene::Step); until then it keeps working. Asking twice is harmless. A detached object is
    // destroyed at the end of the frame of Scene::Current(), or at once when there is no scene.
    void Destroy();
    // Destroys at once: OnHidden, then OnDestroyed, down the subtree; then weak handles expire
    // and the object leaves its parent. The memory is freed when the outermost callback or
    // engine call returns, so a callback that destroys its own object may still return safely.
    void DestroyNow();
    // True once Destroy() or DestroyNow() was asked.
    bool IsDestroyed() const { return destroyRequested; }

    // A deep, detached copy of the live object: children, components and their state, with
    // links inside the subtree retargeted to the copy. Throws std::logic_error when a component
    // cannot be copied.
    std::unique_ptr<SceneObject> Clone() const;
    // Clones `original` under `parent` at `siblingIndex`; the copy gets its callbacks there.
    static SceneObject& Instantiate(const SceneObject& original, SceneObject& parent, int siblingIndex = -1);

    WeakRef<SceneObject> Weak() { return WeakRef<SceneObject>(this); }
    WeakRef<const SceneObject> Weak() const { return WeakRef<const SceneObject>(this); }
    // The scene this object is under, or nullptr while detached.
    Scene* GetScene() const;

private:
    friend class Scene;
    friend class ComponentCallbacks;

    template <class F>
    void CollectInChildren(bool includeInactive, F&& visit) const
    {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (const auto& c : components) visit(*c);
        for (const auto& child : children) child->CollectInChildren(includeInactive, visit);
    }

    void Attach(std::unique_ptr<Component> component);
    std::unique_ptr<SceneObject> TakeChild(const SceneObject& child);
    void Insert(std::unique_ptr<SceneObject> child, int index);
    void CloneInto(SceneObject& copy, CloneMap& map) const;
    void ExpireSubtree();

    std::string name;
    SceneObject* parent = nullptr;
    // Set only on a scene's root.
    Scene* rootOf = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    // Answers of GetComponent by type; emptied whenever a component is added.
    struct Lookup {
        const void* key;
        void* found;
    };
    mutable std::vector<Lookup> lookups;
    bool activeSelf = true;
    bool destroyRequested = false;
    // Set while the destruction runs: the subtree is no longer active in the hierarchy.
    bool dying = false;
};

} // namespace Platform
