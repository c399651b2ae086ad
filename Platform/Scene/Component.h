#pragma once

#include "Platform/Core/Lifetime.h"
#include "Platform/Scene/Forward.h"
#include "Platform/Scene/WeakRef.h"
#include "Platform/Tween/Forward.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace Platform {

// The base of every behaviour attached to a SceneObject. Made only through
// SceneObject::AddComponent, owned by its object, destroyed with it.
//
// Life cycle, all on the main thread and only while the object is under a scene's root:
// OnCreated once, the first time the object is active in the hierarchy (at once when added to
// an object that is); OnShown each time it becomes active in the hierarchy (right after
// OnCreated the first time); OnFrame every frame while active; OnHidden each time it stops being
// active, also before an active object is destroyed; OnDestroyed once, when the object is
// destroyed, for components that had OnCreated. OnShown and OnHidden always alternate.
// Any callback may change the hierarchy, including destroying its own object; with Destroy()
// the object keeps working to the end of the frame, with DestroyNow() it is gone on return.
// An error escaping a callback is logged with the component and its object, and the engine goes
// on; a FatalError is let through, up to whoever started the change (it ends the run).
class Component : public Lifetime {
public:
    virtual ~Component() = default;
    Component& operator=(const Component&) = delete;

    // The object this component is attached to.
    SceneObject& Object() const;
    // The scene of the object, or nullptr while the object is detached.
    Scene* GetScene() const;
    // The tweens of the object's scene; of the current scene while the object is detached.
    Tweener& Tweens() const;
    // The class name without namespace, such as "Label".
    std::string TypeName() const;
    WeakRef<Component> Weak() { return WeakRef<Component>(this); }

    // A copy of this component with its state, attached to nothing; SceneObject::Clone uses it.
    // A component opts into cloning: one that may sit in a template that is cloned (a row of the
    // word list) overrides this as `return CopyOf(*this);`, and RemapLinks when it links to
    // objects or components. The base throws std::logic_error naming the class.
    virtual std::unique_ptr<Component> Clone() const;
    // After a clone, swaps links into the original subtree for links into the copy.
    virtual void RemapLinks(const CloneMap&) {}

protected:
    Component() = default;
    // A copy of `self` as its own class, for a Clone override.
    template <class Derived>
    static std::unique_ptr<Component> CopyOf(const Derived& self)
    {
        return std::make_unique<Derived>(self);
    }
    // Copies the state of a derived class; never the object it belongs to, its life or its
    // place in the life cycle: the copy starts fresh.
    Component(const Component&) : Lifetime() {}

    virtual void OnCreated() {}
    virtual void OnShown() {}
    virtual void OnFrame(float frameSeconds) { (void)frameSeconds; }
    virtual void OnHidden() {}
    virtual void OnDestroyed() {}
    // The application goes to the background (true) or comes back (false); sent to every
    // component active in the hierarchy, in hierarchy order (Scene::SendApplicationPause).
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    // The application is about to end cleanly, after its last frame (Scene::SendApplicationQuit).
    virtual void OnApplicationQuit() {}

private:
    friend class SceneObject;
    friend class Scene;
    friend class ComponentCallbacks;

    SceneObject* owner = nullptr;
    bool created = false;
    bool shown = false;
    bool destroyed = false;
};

// Base for a concrete component: `class Timer : public ComponentOf<Timer>`, with a weak handle of
// its own type. It is not cloned unless it opts in (see Component::Clone).
template <class Derived>
class ComponentOf : public Component {
public:
    WeakRef<Derived> Weak() { return WeakRef<Derived>(static_cast<Derived*>(this)); }

protected:
    ComponentOf() = default;
    ComponentOf(const ComponentOf&) = default;
};

} // namespace Platform

// Every component reaches its object, so this header gives SceneObject as well.
#include "Platform/Scene/SceneObject.h"
