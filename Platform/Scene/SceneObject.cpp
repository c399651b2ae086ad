/*
 * Keeps the tree of scene objects, in which a parent owns its children and each child points back
 * at it. AddChild and SetParent check their arguments, change the links through TakeChild and
 * Insert, and then let ComponentCallbacks bring the components in line. Destroy normally queues
 * the object with a scene, while DestroyNow runs the callbacks, ends the handles and buries it.
 * Clone fills a detached copy first and redirects its links once everything in it exists.
 */
#include "Platform/Scene/SceneObject.h"

#include "Platform/Scene/CloneMap.h"
#include "Platform/Scene/ComponentCallbacks.h"
#include "Platform/Scene/Scene.h"

#include <algorithm>
#include <stdexcept>

namespace Platform {

namespace Detail {
std::weak_ptr<const void> WatchLife(const SceneObject& object) { return object.WatchLife(); }
} // namespace Detail

namespace {
std::string Quoted(const SceneObject& object) { return "'" + object.Path() + "'"; }

// A scene's root lives as long as its scene, and an object with no parent belongs to the
// std::unique_ptr that holds it: neither may be destroyed through `operation`.
void RefuseUnlessOwnedByParent(const char* operation, const SceneObject& object, bool isRoot, bool hasParent)
{
    if (isRoot) throw std::logic_error(std::string(operation) + ": the root of a scene lives as long as its scene");
    if (!hasParent)
        throw std::logic_error(std::string(operation) + " on " + Quoted(object) +
                               ": it has no parent, so a std::unique_ptr owns it; reset that instead");
}
} // namespace

SceneObject::SceneObject(std::string name) : name(std::move(name)) {}

SceneObject::~SceneObject()
{
    // Handles report the end before any member goes, so no destructor below sees a half-dead
    // neighbour as alive.
    life.Expire();
    for (auto& c : components) c->life.Expire();
    while (!children.empty()) children.pop_back();
    while (!components.empty()) {
        components.pop_back();
        lookups.clear();
    }
}

std::string SceneObject::Path() const
{
    // Each parent's name goes in front: Row under List under Root grows from Row to List/Row to
    // Root/List/Row.
    std::string path = name;
    for (const SceneObject* p = parent; p; p = p->parent) path = p->name + "/" + path;
    return path;
}

SceneObject& SceneObject::Child(int index) const
{
    if (index < 0 || index >= ChildCount())
        throw std::out_of_range("Child(" + std::to_string(index) + ") of " + Quoted(*this) + ": it has " +
                                std::to_string(ChildCount()) + " children");
    return *children[static_cast<size_t>(index)];
}

int SceneObject::SiblingIndex() const
{
    // An object without a parent also gives 0, so 0 alone does not prove that it is a first child.
    if (!parent) return 0;
    const auto& siblings = parent->children;
    auto at = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    return static_cast<int>(at - siblings.begin());
}

// The index is the final place, counted after the move. With A, B, C, index 2 on A first leaves B,
// C; 2 is then past the last child, so Insert appends and gives B, C, A. The parent stays the same
// and so does the activity, which is why no Refresh follows.
void SceneObject::SetSiblingIndex(int index)
{
    if (!parent) return;
    int count = parent->ChildCount();
    if (index == -1) index = count - 1;
    if (index < 0 || index >= count)
        throw std::out_of_range("SetSiblingIndex(" + std::to_string(index) + ") of " + Quoted(*this) +
                                ": the parent has " + std::to_string(count) + " children");
    // Kept in a local because TakeChild sets `parent` to null.
    SceneObject* p = parent;
    auto self = p->TakeChild(*this);
    p->Insert(std::move(self), index);
}

SceneObject& SceneObject::CreateChild(std::string childName)
{
    return AddChild(std::make_unique<SceneObject>(std::move(childName)));
}

SceneObject& SceneObject::AddChild(std::unique_ptr<SceneObject> child, int index)
{
    if (!child) throw std::invalid_argument("AddChild on " + Quoted(*this) + ": the child is null");
    if (child->parent || child->rootOf)
        throw std::logic_error("AddChild on " + Quoted(*this) + ": " + Quoted(*child) + " already has an owner");
    if (index < -1 || index > ChildCount())
        throw std::out_of_range("AddChild at " + std::to_string(index) + " on " + Quoted(*this) + ": it has " +
                                std::to_string(ChildCount()) + " children");
    ComponentCallbacks::Scope scope;
    SceneObject& added = *child;
    Insert(std::move(child), index);
    // Comes after Insert, so the callbacks find the child in its final place and can walk up to
    // the scene.
    ComponentCallbacks::Refresh(added);
    return added;
}

void SceneObject::SetParent(SceneObject& newParent, int index)
{
    if (rootOf) throw std::logic_error("SetParent: the root of a scene cannot move");
    if (!parent)
        throw std::logic_error("SetParent on " + Quoted(*this) +
                               ": it has no parent, so a std::unique_ptr owns it; pass that to AddChild");
    // Climbs from the new parent to the top. Meeting this object on the way would mean a cycle,
    // cut off from the rest of the tree.
    for (const SceneObject* p = &newParent; p; p = p->parent)
        if (p == this)
            throw std::logic_error("SetParent: " + Quoted(*this) + " cannot go under its own subtree (" +
                                   Quoted(newParent) + ")");
    // This object is taken out before it is inserted, so it does not count. Under its present
    // parent with 3 children the highest index is 2; under another parent with 3 children it is 3.
    int room = newParent.ChildCount() - (&newParent == parent ? 1 : 0);
    if (index < -1 || index > room)
        throw std::out_of_range("SetParent at " + std::to_string(index) + " under " + Quoted(newParent) +
                                ": it would have " + std::to_string(room) + " other children");
    ComponentCallbacks::Scope scope;
    // The checks stand above this point because `self` is now the only owner: leaving early would
    // free the object.
    auto self = parent->TakeChild(*this);
    newParent.Insert(std::move(self), index);
    // A move between two active places calls nothing, since `shown` already fits; a move under an
    // inactive parent brings OnHidden.
    ComponentCallbacks::Refresh(*this);
}

// Walks to the top on every call, with nothing cached. One inactive or dying object on the way is
// enough for false, and so is a top that is not a scene's root.
bool SceneObject::ActiveInHierarchy() const
{
    for (const SceneObject* o = this;; o = o->parent) {
        if (!o->activeSelf || o->dying) return false;
        if (!o->parent) return o->rootOf != nullptr;
    }
}

void SceneObject::SetActive(bool active)
{
    if (rootOf && !active) throw std::logic_error("SetActive(false): the root of a scene stays active");
    if (activeSelf == active) return;
    // Set before Refresh, which compares against the new value. Under an inactive parent only the
    // flag changes, and the callbacks follow when that parent is activated.
    activeSelf = active;
    ComponentCallbacks::Refresh(*this);
}

// Takes ownership; `component` must not be null. The owner is set and the component stored before
// Refresh, because Sync reads the owner and OnCreated may already look at the object's components.
void SceneObject::Attach(std::unique_ptr<Component> component)
{
    ComponentCallbacks::Scope scope;
    component->owner = this;
    Component& added = *component;
    components.push_back(std::move(component));
    lookups.clear();
    ComponentCallbacks::Refresh(added);
}

void SceneObject::Destroy()
{
    if (destroyRequested) return;
    RefuseUnlessOwnedByParent("Destroy", *this, rootOf != nullptr, parent != nullptr);
    destroyRequested = true;
    Scene* scene = GetScene();
    // A child in a detached tree has no scene of its own, so the current scene's next round of
    // deferred destructions takes it. With no scene at all it is destroyed at once.
    if (!scene) scene = Scene::TryCurrent();
    if (scene) scene->DeferDestroy(*this);
    else DestroyNow();
}

void SceneObject::DestroyNow()
{
    if (dying) return;
    RefuseUnlessOwnedByParent("DestroyNow", *this, rootOf != nullptr, parent != nullptr);
    ComponentCallbacks::Scope scope;
    destroyRequested = true;
    // Turns the whole subtree inactive, so Refresh sends OnHidden ahead of OnDestroyed. It also
    // makes a nested DestroyNow from one of these callbacks return at once.
    dying = true;
    ComponentCallbacks::Refresh(*this);
    ComponentCallbacks::NotifyDestroyed(*this);
    // Handles end only after the callbacks, which may still need them. The memory itself stays
    // until the outermost scope ends.
    ExpireSubtree();
    // Callbacks may have moved this object; it leaves whichever parent it has now.
    ComponentCallbacks::Bury(parent->TakeChild(*this));
}

std::unique_ptr<SceneObject> SceneObject::Clone() const
{
    auto copy = std::make_unique<SceneObject>(name);
    CloneMap map;
    CloneInto(*copy, map);
    // A second pass, because a component may link to an object that is copied after it; the map
    // has to be complete first.
    for (auto* c : copy->GetComponentsInChildren<Component>(true)) c->RemapLinks(map);
    return copy;
}

SceneObject& SceneObject::Instantiate(const SceneObject& original, SceneObject& parent, int siblingIndex)
{
    return parent.AddChild(original.Clone(), siblingIndex);
}

Scene* SceneObject::GetScene() const
{
    const SceneObject* top = this;
    while (top->parent) top = top->parent;
    return top->rootOf;
}

// Passes ownership to the caller, who has to insert or bury the object, as dropping the result
// frees it. Gives null when `child` is not a direct child, and runs no callbacks.
std::unique_ptr<SceneObject> SceneObject::TakeChild(const SceneObject& child)
{
    auto at = std::find_if(children.begin(), children.end(), [&child](const auto& c) { return c.get() == &child; });
    if (at == children.end()) return nullptr;
    auto owned = std::move(*at);
    children.erase(at);
    owned->parent = nullptr;
    return owned;
}

void SceneObject::Insert(std::unique_ptr<SceneObject> child, int index)
{
    child->parent = this;
    // A negative index, or one at or past the end, means last. Range errors are for the callers to
    // report.
    auto at = index < 0 || index >= ChildCount() ? children.end() : children.begin() + index;
    children.insert(at, std::move(child));
}

void SceneObject::CloneInto(SceneObject& copy, CloneMap& map) const
{
    map.Add(*this, copy);
    copy.activeSelf = activeSelf;
    for (const auto& c : components) {
        std::unique_ptr<Component> cc;
        try {
            cc = c->Clone();
        } catch (const std::exception& e) {
            // Only the component's own Clone is inside the try, so a failure deep in the tree is
            // wrapped once, with the path of the object it happened on.
            throw std::logic_error("cannot clone " + Quoted(*this) + ": " + e.what());
        }
        if (!cc) throw std::logic_error("cannot clone " + Quoted(*this) + ": " + c->TypeName() + "::Clone gave nothing");
        // Linked by hand and not through Attach, since a detached copy has no callbacks to run.
        cc->owner = &copy;
        map.Add(*c, *cc);
        copy.components.push_back(std::move(cc));
        copy.lookups.clear();
    }
    for (const auto& child : children) {
        auto cc = std::make_unique<SceneObject>(child->name);
        child->CloneInto(*cc, map);
        cc->parent = &copy;
        copy.children.push_back(std::move(cc));
    }
}

// Ends the handles of the whole subtree while its objects are still in memory, so no destructor
// that runs later can reach a neighbour through one.
void SceneObject::ExpireSubtree()
{
    life.Expire();
    for (auto& c : components) c->life.Expire();
    for (auto& child : children) child->ExpireSubtree();
}

} // namespace Platform
