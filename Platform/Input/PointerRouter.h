#pragma once

#include "Platform/Input/InputEvent.h"
#include "Platform/Input/PointerEventData.h"
#include "Platform/Scene/WeakRef.h"

#include <deque>
#include <functional>
#include <map>
#include <vector>

namespace Platform {
class Component;
class SceneObject;
} // namespace Platform

namespace Platform::Input {

class KeyboardHandler;
class PointerHandler;
class Raycaster;

// Turns raw pointer input into events of the elements under the pointer, and keeps what
// polling asks (a touch in progress, the left mouse button held). Main thread only.
//
// Events are queued as they arrive and delivered by Dispatch, which the scene's input stage
// calls before the frame callbacks: within a frame every event comes before any frame
// callback, so a drag's own release events come before a release poll in a frame callback.
//
// For one pointer:
//   press     PointerDown to the element under it (the nearest object, from the topmost hit
//             graphic up, with a handler that takes presses); that element is remembered.
//   move      PointerExit / PointerEnter as the elements under it change (for a finger, and for
//             the mouse with or without a button held); once pressed and moved DragThreshold
//             units from the press, BeginDrag to the element that takes drags, then Drag with
//             every move. When that element is not the pressed one, the pressed element gets
//             its PointerUp at that moment and no click.
//   release   PointerUp to the pressed element wherever the pointer is; PointerClick to it when
//             released over it; then EndDrag, with the press and release positions, to the
//             dragged element. A finger then leaves every element it was over.
// A modal popup (ModalScope) traps every event that would reach below it.
//
// Keys and typed text go to the component with the keyboard focus; with none, Escape goes to
// the back-key handlers (BackKeyHandler).
class PointerRouter {
public:
    // `raycaster` finds what lies under the pointer; it must outlive the router.
    PointerRouter(SceneObject& root, const Raycaster& raycaster);
    ~PointerRouter();
    PointerRouter(const PointerRouter&) = delete;
    PointerRouter& operator=(const PointerRouter&) = delete;

    // Units a pressed pointer must move before a drag begins.
    float DragThreshold = 10;

    void Enqueue(InputEvent event);
    // Delivers the queued events in order.
    void Dispatch();

    // Polling, as of the events delivered so far.
    bool AnyTouchInProgress() const;
    bool LeftMouseButtonPressed() const;

    // The topmost object hit at a world point (inside the open modal popup, if any), or nullptr.
    SceneObject* Raycast(Vec2 world) const;

    // Told of every pointer input as it is delivered, with the object hit under it (null for
    // none); the app logs what an --input file's events reach.
    std::function<void(const PointerInput& input, SceneObject* hit)> OnPointerInput;

    // Keyboard focus: the component gets keys and typed text until the focus moves. A press
    // on anything outside the focused component's object takes the focus away.
    void SetFocus(Component* component);
    Component* Focus() const;
    // Told when the focus moves, with the component that now takes keys and typed text (a
    // KeyboardHandler) or null; the canvas passes it on to the window (the system's text entry
    // and input method).
    std::function<void(Component* field)> OnTextInputChanged;

    // The router of the running game (or test); null when none is set.
    static PointerRouter* Current();
    class Scope {
    public:
        explicit Scope(PointerRouter& router);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        PointerRouter* previous;
    };

private:
    struct PointerState {
        bool pressed = false;
        bool dragging = false;
        bool eligibleForClick = false;
        Vec2 position;
        Vec2 pressPosition;
        WeakRef<Component> pressHandler;
        WeakRef<Component> dragHandler;
        WeakRef<SceneObject> pressHit;
        std::vector<WeakRef<SceneObject>> hovered; // from the hit up to the root
    };

    void Deliver(const InputEvent& event);
    // Offers Escape to the back-key handlers shown, the topmost first (see BackKeyHandler).
    void OfferBackKey();
    void OnPointer(const PointerInput& input);
    void OnWheel(const WheelInput& input);
    void UpdateHover(PointerState& state, SceneObject* hit, PointerEventData& data, bool leaveAll);
    PointerEventData MakeData(const PointerState& state, int pointerId, SceneObject* hit) const;

    SceneObject& root;
    const Raycaster& raycaster;
    std::deque<InputEvent> queue;
    std::map<int, PointerState> pointers;
    WeakRef<Component> focus;
};

// Polling for the game's code, through the current router; false without one.
bool AnyTouchInProgress();
bool LeftMouseButtonPressed();

// The nearest object from `hit` up whose handler takes `kind`, or nullptr.
Component* FindPointerHandler(SceneObject* hit, PointerEventKind kind);

} // namespace Platform::Input
