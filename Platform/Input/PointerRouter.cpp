/*
 * Turns queued raw input into calls on scene components. A pointer event is converted to world
 * units, hit-tested inside the top modal if there is one, and sent to a handler found by climbing
 * from the hit object through its parents. What a press chose is kept per pointer id, so later
 * moves and the release reach the same handlers wherever the pointer is. Keys and text go to the
 * focused component, with Escape falling back to the back-key handlers. Targets are weak
 * references, checked again before a pointer event is sent, because an earlier handler may have
 * hidden or destroyed them.
 */
#include "Platform/Input/PointerRouter.h"

#include "Platform/Input/BackKeyHandler.h"
#include "Platform/Input/KeyboardHandler.h"
#include "Platform/Input/ModalScope.h"
#include "Platform/Input/PointerHandler.h"
#include "Platform/Input/Raycaster.h"
#include "Platform/Scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace Platform::Input {

namespace {

PointerRouter* currentRouter = nullptr;

bool IsActive(const SceneObject* object) { return object && object->ActiveInHierarchy(); }

// The last active ModalScope in hierarchy order, or nullptr.
const SceneObject* TopModal(const SceneObject& object)
{
    // Returning here skips the whole subtree, so checking each object's own flag is enough on the
    // way down.
    if (!object.ActiveSelf()) return nullptr;
    const SceneObject* found = object.GetComponent<ModalScope>() ? &object : nullptr;
    // A later find replaces an earlier one, so a modal nested in another wins over it, and a later
    // sibling wins over both.
    for (int i = 0; i < object.ChildCount(); ++i)
        if (const SceneObject* inner = TopModal(object.Child(i))) found = inner;
    return found;
}

// The back-key handlers of the objects shown under `object`, in hierarchy order.
void CollectBackKeyHandlers(const SceneObject& object, std::vector<WeakRef<Component>>& out)
{
    if (!object.ActiveSelf()) return;
    for (Component* component : object.GetComponents<Component>())
        if (dynamic_cast<BackKeyHandler*>(component)) out.push_back(component->Weak());
    for (int i = 0; i < object.ChildCount(); ++i) CollectBackKeyHandlers(object.Child(i), out);
}

// Gives nullptr when the component has been destroyed or its object is no longer active, which
// makes Send drop the event.
PointerHandler* AsHandler(const WeakRef<Component>& ref)
{
    Component* component = ref.Get();
    if (!component || !IsActive(&component->Object())) return nullptr;
    return dynamic_cast<PointerHandler*>(component);
}

bool Send(const WeakRef<Component>& target, PointerEventKind kind, PointerEventData& data)
{
    PointerHandler* handler = AsHandler(target);
    if (!handler) return false;
    return handler->OnPointerEvent(kind, data);
}

// Sends to every handler of `object` itself that takes the kind (enter and exit are not
// passed up: each object along the way gets its own).
void SendToObject(SceneObject& object, PointerEventKind kind, PointerEventData& data)
{
    // The takers are chosen before the first one is called, so a handler that changes the object's
    // components doesn't disturb the walk.
    std::vector<WeakRef<Component>> handlers;
    for (Component* c : object.GetComponents<Component>())
        if (auto* h = dynamic_cast<PointerHandler*>(c); h && h->TakesPointerEvent(kind)) handlers.emplace_back(c);
    for (auto& h : handlers) Send(h, kind, data);
}

// An object counts as within itself. A null object is within nothing, so a press on empty space
// counts as outside the focused field.
bool IsWithin(const SceneObject* object, const SceneObject* ancestor)
{
    for (const SceneObject* o = object; o; o = o->Parent())
        if (o == ancestor) return true;
    return false;
}

} // namespace

// The nearest object with a taker wins, and on one object the first component that takes the kind.
// A null hit gives nullptr.
Component* FindPointerHandler(SceneObject* hit, PointerEventKind kind)
{
    for (SceneObject* o = hit; o; o = o->Parent())
        for (Component* c : o->GetComponents<Component>())
            if (auto* h = dynamic_cast<PointerHandler*>(c); h && h->TakesPointerEvent(kind)) return c;
    return nullptr;
}

PointerRouter::PointerRouter(SceneObject& root, const Raycaster& raycaster) : root(root), raycaster(raycaster) {}
PointerRouter::~PointerRouter()
{
    if (currentRouter == this) currentRouter = nullptr;
}

void PointerRouter::Enqueue(InputEvent event) { queue.push_back(std::move(event)); }

void PointerRouter::Dispatch()
{
    // Events queued by a handler wait for the next frame.
    std::deque<InputEvent> batch;
    // After the swap Enqueue appends to the emptied queue, not to the deque being iterated.
    batch.swap(queue);
    for (const auto& event : batch) Deliver(event);
}

bool PointerRouter::AnyTouchInProgress() const
{
    // A finger's entry is erased on release, while the mouse's stays, hence the test on the id.
    for (const auto& [id, state] : pointers)
        if (id != MousePointer && state.pressed) return true;
    return false;
}

bool PointerRouter::LeftMouseButtonPressed() const
{
    auto it = pointers.find(MousePointer);
    return it != pointers.end() && it->second.pressed;
}

SceneObject* PointerRouter::Raycast(Vec2 world) const
{
    const SceneObject* modal = TopModal(root);
    return raycaster.Raycast(modal ? const_cast<SceneObject&>(*modal) : root, world);
}

void PointerRouter::SetFocus(Component* component)
{
    Component* old = focus.Get();
    if (old == component) return;
    // The new focus is stored before anyone is told, so a handler that asks Focus() during the
    // change already sees it.
    focus = WeakRef<Component>(component);
    if (auto* handler = dynamic_cast<KeyboardHandler*>(old)) handler->OnFocusChanged(false);
    if (auto* handler = dynamic_cast<KeyboardHandler*>(component)) handler->OnFocusChanged(true);
    // A focused component that takes no keyboard is reported as nullptr, the same as no focus.
    if (OnTextInputChanged) OnTextInputChanged(dynamic_cast<KeyboardHandler*>(component) ? component : nullptr);
}

Component* PointerRouter::Focus() const { return focus.Get(); }

PointerEventData PointerRouter::MakeData(const PointerState& state, int pointerId, SceneObject* hit) const
{
    PointerEventData data;
    data.pointerId = pointerId;
    data.position = state.position;
    data.pressPosition = state.pressPosition;
    data.hit = WeakRef<SceneObject>(hit);
    data.pressHit = state.pressHit;
    data.dragging = state.dragging;
    return data;
}

void PointerRouter::OfferBackKey()
{
    const SceneObject* modal = TopModal(root);
    std::vector<WeakRef<Component>> handlers;
    CollectBackKeyHandlers(modal ? *modal : root, handlers);
    // Parents were collected before their children and earlier siblings before later ones, so
    // walking backwards offers the key to the topmost first.
    for (auto it = handlers.rbegin(); it != handlers.rend(); ++it) {
        // A handler may hide or destroy what the ones below it belong to.
        Component* component = it->Get();
        if (!component || !IsActive(&component->Object())) continue;
        // The cast needs no check, because only components that passed it were collected.
        if (dynamic_cast<BackKeyHandler*>(component)->OnBackKey()) return;
    }
}

void PointerRouter::Deliver(const InputEvent& event)
{
    if (auto* pointer = std::get_if<PointerInput>(&event)) return OnPointer(*pointer);
    if (auto* wheel = std::get_if<WheelInput>(&event)) return OnWheel(*wheel);
    auto* handler = dynamic_cast<KeyboardHandler*>(focus.Get());
    // A focused field that is hidden gets no keys. Typed text is then dropped, and Escape acts as
    // the back key.
    if (!handler || !IsActive(&focus.Get()->Object())) {
        // With no text field taking the keyboard, Escape is the back key.
        if (auto* key = std::get_if<KeyInput>(&event); key && key->key == Key::Escape) OfferBackKey();
        return;
    }
    if (auto* key = std::get_if<KeyInput>(&event)) handler->OnKey(*key);
    if (auto* text = std::get_if<TypedText>(&event)) handler->OnTypedText(*text);
    if (auto* composition = std::get_if<CompositionText>(&event)) handler->OnComposition(*composition);
}

void PointerRouter::UpdateHover(PointerState& state, SceneObject* hit, PointerEventData& data, bool leaveAll)
{
    std::vector<WeakRef<SceneObject>> chain;
    if (!leaveAll)
        for (SceneObject* o = hit; o; o = o->Parent()) chain.emplace_back(o);
    auto contains = [](const std::vector<WeakRef<SceneObject>>& list, const SceneObject* o) {
        return std::any_of(list.begin(), list.end(), [o](const WeakRef<SceneObject>& r) { return r.Get() == o; });
    };
    // Both lists hold weak references because an exit or enter handler may destroy objects further
    // along. An object in both lists gets neither event: moving between two children of one parent
    // leaves the parent hovered.
    std::vector<WeakRef<SceneObject>> old = std::move(state.hovered);
    state.hovered = chain;
    // Leaving: the deepest first.
    for (auto& ref : old)
        if (SceneObject* o = ref.Get(); o && !contains(chain, o)) SendToObject(*o, PointerEventKind::PointerExit, data);
    // Entering: the deepest first, as the pointer reaches the element and then its parents.
    for (auto& ref : chain)
        if (SceneObject* o = ref.Get(); o && !contains(old, o)) SendToObject(*o, PointerEventKind::PointerEnter, data);
}

void PointerRouter::OnPointer(const PointerInput& input)
{
    Vec2 world = raycaster.CanvasToWorld(input.position);
    PointerState& state = pointers[input.pointerId];
    Vec2 previous = state.position;
    state.position = world;
    SceneObject* hit = Raycast(world);
    // Runs for each pointer event before any handler does, including a repeated press that is
    // ignored below.
    if (OnPointerInput) OnPointerInput(input, hit);
    // This is a snapshot of the state as it was before the switch, so the branches that change the
    // press or the drag update `data` as well.
    PointerEventData data = MakeData(state, input.pointerId, hit);
    data.delta = world - previous;

    switch (input.action) {
    case PointerAction::Down: {
        if (state.pressed) break; // a second press of the same pointer without a release
        UpdateHover(state, hit, data, false);
        state.pressed = true;
        state.dragging = false;
        state.eligibleForClick = true;
        state.pressPosition = world;
        state.pressHit = WeakRef<SceneObject>(hit);
        data.pressPosition = world;
        data.pressHit = state.pressHit;
        // Press and drag handlers are looked up separately and may differ, as with a button inside
        // a scrolling list.
        state.pressHandler = WeakRef<Component>(FindPointerHandler(hit, PointerEventKind::PointerDown));
        state.dragHandler = WeakRef<Component>(FindPointerHandler(hit, PointerEventKind::BeginDrag));
        // A press outside the focused field takes its focus away.
        if (Component* focused = focus.Get(); focused && !IsWithin(hit, &focused->Object())) SetFocus(nullptr);
        // Sent after the old focus is cleared, so a field that takes the focus in this handler
        // keeps it.
        Send(state.pressHandler, PointerEventKind::PointerDown, data);
        break;
    }
    case PointerAction::Move: {
        UpdateHover(state, hit, data, false);
        if (!state.pressed) break;
        // Without a drag handler no drag starts, however far the pointer moves, and the press can
        // still end in a click.
        if (!state.dragging && state.dragHandler.Get()) {
            Vec2 moved = world - state.pressPosition;
            if (std::hypot(moved.x, moved.y) >= DragThreshold) {
                state.dragging = true;
                data.dragging = true;
                // When one component handles both, it keeps the press and gets its PointerUp at
                // the real release.
                if (state.pressHandler.Get() != state.dragHandler.Get()) {
                    // The drag takes the pointer over: the pressed element lets go, no click.
                    Send(state.pressHandler, PointerEventKind::PointerUp, data);
                    state.pressHandler.Reset();
                    state.eligibleForClick = false;
                }
                Send(state.dragHandler, PointerEventKind::BeginDrag, data);
            }
        }
        // The move that crosses the threshold sends both BeginDrag and Drag.
        if (state.dragging) Send(state.dragHandler, PointerEventKind::Drag, data);
        break;
    }
    case PointerAction::Up:
    case PointerAction::Cancel: {
        if (!state.pressed) break;
        UpdateHover(state, hit, data, false);
        // Cleared before PointerUp goes out, so a listener that asks whether the pointer is
        // pressed is told no.
        state.pressed = false;
        WeakRef<Component> pressed = state.pressHandler;
        Send(pressed, PointerEventKind::PointerUp, data);
        // A click needs the release to lead to the same component that took the press. A cancel
        // sends PointerUp but no click, and neither does a handler destroyed during PointerUp.
        if (input.action == PointerAction::Up && state.eligibleForClick && pressed.Get() &&
            FindPointerHandler(hit, PointerEventKind::PointerClick) == pressed.Get())
            Send(pressed, PointerEventKind::PointerClick, data);
        if (state.dragging) Send(state.dragHandler, PointerEventKind::EndDrag, data);
        state.dragging = false;
        state.pressHandler.Reset();
        state.dragHandler.Reset();
        // A lifted finger no longer hovers over anything, so the objects it was on get their exit
        // before its state is erased. The mouse keeps its hover and its entry.
        if (input.pointerId != MousePointer) {
            UpdateHover(state, nullptr, data, true);
            pointers.erase(input.pointerId);
        }
        break;
    }
    }
}

// Scrolling leaves the per-pointer state alone: a wheel turn changes no hover, press or focus
// here.
void PointerRouter::OnWheel(const WheelInput& input)
{
    Vec2 world = raycaster.CanvasToWorld(input.position);
    SceneObject* hit = Raycast(world);
    PointerEventData data;
    data.position = world;
    data.scrollDelta = input.delta;
    data.hit = WeakRef<SceneObject>(hit);
    Send(WeakRef<Component>(FindPointerHandler(hit, PointerEventKind::Scroll)), PointerEventKind::Scroll, data);
}

PointerRouter* PointerRouter::Current() { return currentRouter; }
// Each scope remembers the router it replaced, so nested scopes must end in reverse order.
PointerRouter::Scope::Scope(PointerRouter& router) : previous(currentRouter) { currentRouter = &router; }
PointerRouter::Scope::~Scope() { currentRouter = previous; }

// With no router installed, both queries answer false.
bool AnyTouchInProgress() { return currentRouter && currentRouter->AnyTouchInProgress(); }
bool LeftMouseButtonPressed() { return currentRouter && currentRouter->LeftMouseButtonPressed(); }

} // namespace Platform::Input
