/*
 * Delivers component callbacks according to three flags kept in each component (created, shown,
 * destroyed), and holds back the freeing of buried objects while a Scope is open. The tree walks
 * first collect weak references and look at each component again just before its call, because a
 * callback may change the tree. Flags are set before the matching call, so a nested change already
 * sees the new state. The scope count and the graveyard are shared without a lock, so all of this
 * must stay on one thread.
 */
#include "Platform/Scene/ComponentCallbacks.h"

#include "Platform/Log/FatalError.h"
#include "Platform/Log/Log.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/SceneObject.h"

#include <exception>
#include <vector>

namespace Platform {

namespace {
int openScopes = 0;

// Built on first use, so it does not depend on the order in which static objects are constructed.
std::vector<std::unique_ptr<SceneObject>>& Graveyard()
{
    static std::vector<std::unique_ptr<SceneObject>> graveyard;
    return graveyard;
}

void FreeGraveyard()
{
    auto& graveyard = Graveyard();
    // Destructors may destroy more (a task frame's locals, say); those land here too.
    ++openScopes;
    // The raised count makes a Bury from a destructor only append. If freeing A buries B, the
    // first round clears A and the second clears B, without recursion.
    while (!graveyard.empty()) {
        // Moved out first, so that a destructor calling Bury does not push into the vector that is
        // being cleared.
        auto batch = std::move(graveyard);
        graveyard.clear();
        batch.clear();
    }
    --openScopes;
}

// Components of the subtree whose activity may differ from their shown state. Below an object
// that is inactive by itself nothing is shown, so those subtrees are skipped.
void CollectForRefresh(const SceneObject& object, std::vector<WeakRef<Component>>& out, bool top)
{
    // `top` lets the changed object through even when it was just switched off, since its own
    // components still have to get OnHidden.
    if (!top && !object.ActiveSelf()) return;
    for (auto* c : object.GetComponents<Component>()) out.emplace_back(c);
    for (int i = 0; i < object.ChildCount(); ++i) CollectForRefresh(object.Child(i), out, false);
}

void CollectActive(const SceneObject& object, std::vector<WeakRef<Component>>& out)
{
    // Looks at own flags only; inactive parents above the starting object are caught by Broadcast,
    // which asks ActiveInHierarchy.
    if (!object.ActiveSelf()) return;
    for (auto* c : object.GetComponents<Component>()) out.emplace_back(c);
    for (int i = 0; i < object.ChildCount(); ++i) CollectActive(object.Child(i), out);
}
} // namespace

ComponentCallbacks::Scope::Scope() { ++openScopes; }

ComponentCallbacks::Scope::~Scope()
{
    // Two nested scopes count 2, 1, 0 and the freeing happens at 0. FreeGraveyard raises the count
    // again, so a scope opened by a destructor goes from 1 to 2 and back and starts no second
    // freeing.
    if (--openScopes == 0 && !Graveyard().empty()) FreeGraveyard();
}

void ComponentCallbacks::Bury(std::unique_ptr<SceneObject> object)
{
    if (!object) return;
    Graveyard().push_back(std::move(object));
    if (openScopes == 0) FreeGraveyard();
}

void ComponentCallbacks::Refresh(SceneObject& top)
{
    Scope scope;
    std::vector<WeakRef<Component>> list;
    CollectForRefresh(top, list, true);
    for (auto& ref : list)
        if (auto* c = ref.Get()) Sync(*c);
}

void ComponentCallbacks::Refresh(Component& component)
{
    Scope scope;
    Sync(component);
}

void ComponentCallbacks::NotifyDestroyed(SceneObject& top)
{
    Scope scope;
    auto list = top.GetComponentsInChildren<Component>(true);
    std::vector<WeakRef<Component>> refs(list.begin(), list.end());
    for (auto& ref : refs)
        if (auto* c = ref.Get()) Destroyed(*c);
}

void ComponentCallbacks::Frame(SceneObject& root, float frameSeconds) { Broadcast(root, Callback::Frame, frameSeconds); }

void ComponentCallbacks::Broadcast(SceneObject& root, Callback callback, float frameSeconds)
{
    Scope scope;
    std::vector<WeakRef<Component>> list;
    CollectActive(root, list);
    for (auto& ref : list) {
        auto* c = ref.Get();
        // An earlier callback of the same pass may have hidden or destroyed this component, so its
        // state is read at its turn. `shown` also leaves out one that has not been through
        // OnShown.
        if (c && c->shown && !c->destroyed && c->owner->ActiveInHierarchy()) Call(*c, callback, frameSeconds);
    }
}

void ComponentCallbacks::ApplicationPause(SceneObject& root, bool paused)
{
    Broadcast(root, paused ? Callback::Paused : Callback::Resumed);
}

void ComponentCallbacks::ApplicationQuit(SceneObject& root) { Broadcast(root, Callback::Quit); }

// False for everything in a detached tree, because ActiveInHierarchy needs a scene's root at the
// top. A new copy therefore gets no callbacks until it is placed under a scene.
bool ComponentCallbacks::Wanted(const Component& c) { return c.owner && !c.destroyed && c.owner->ActiveInHierarchy(); }

// Since `shown` changes before the call, a callback may undo the change it is told about. If
// OnShown deactivates its own object, the nested Refresh finds `shown` set, clears it and calls
// OnHidden, and the outer Sync has nothing left to do.
void ComponentCallbacks::Sync(Component& c)
{
    if (Wanted(c) && !c.shown) {
        if (!c.created) {
            // Nothing here clears this again, so hiding and showing a component repeats OnShown
            // but not OnCreated.
            c.created = true;
            Call(c, Callback::Created);
        }
        // OnCreated may have hidden the object again, or shown it through a nested change.
        if (Wanted(c) && !c.shown) {
            c.shown = true;
            Call(c, Callback::Shown);
        }
    } else if (!Wanted(c) && c.shown) {
        c.shown = false;
        Call(c, Callback::Hidden);
    }
}

void ComponentCallbacks::Destroyed(Component& c)
{
    if (c.destroyed) return;
    c.destroyed = true;
    // A component that never had OnCreated gets no OnDestroyed either. The scene is found through
    // the parents, so this has to run before the object is taken out of the tree, as DestroyNow
    // does.
    if (c.created && c.owner->GetScene()) Call(c, Callback::Destroyed);
}

void ComponentCallbacks::Call(Component& c, Callback callback, float frameSeconds)
{
    // An ordinary exception ends only this one callback: it is logged, and the caller's loop goes
    // on with the next component.
    try {
        switch (callback) {
        case Callback::Created: c.OnCreated(); break;
        case Callback::Shown: c.OnShown(); break;
        case Callback::Frame: c.OnFrame(frameSeconds); break;
        case Callback::Hidden: c.OnHidden(); break;
        case Callback::Destroyed: c.OnDestroyed(); break;
        case Callback::Paused: c.OnApplicationPause(true); break;
        case Callback::Resumed: c.OnApplicationPause(false); break;
        case Callback::Quit: c.OnApplicationQuit(); break;
        }
    } catch (const FatalError&) {
        // The first matching handler wins, so this one has to stand above the general ones, which
        // would log the error and carry on.
        throw;
    } catch (const std::exception& e) {
        Report(c, callback, e.what());
    } catch (...) {
        Report(c, callback, "an exception that is not a std::exception");
    }
}

void ComponentCallbacks::Report(Component& c, Callback callback, const std::string& what)
{
    // Indexed by the value of Callback, so the order must follow the enum: Hidden is 3 and finds
    // OnHidden. Paused and Resumed call the same method, hence the repeated name.
    static const char* const names[] = {"OnCreated", "OnShown", "OnFrame", "OnHidden", "OnDestroyed",
                                        "OnApplicationPause", "OnApplicationPause", "OnApplicationQuit"};
    // The component and its object are still in memory: every caller holds a Scope.
    Log::Error("Unhandled error in " + c.TypeName() + "." + names[static_cast<int>(callback)] + " of '" +
               c.owner->Path() + "': " + what);
}

} // namespace Platform
