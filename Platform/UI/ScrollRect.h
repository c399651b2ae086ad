#pragma once

#include "Platform/Core/Event.h"
#include "Platform/Input/PointerHandler.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Vector.h"
#include "Platform/UI/LateUpdate.h"

namespace Platform::UI {

class RectTransform;

// A scroll view: Content moves inside Viewport (which clips it: give the viewport a RectMask)
// when the player drags it or turns the wheel over it.
//
// Enabled is the switch for scrolling by the user: off, drags and the wheel pass through to
// what lies below, and the content stays wherever code puts it (no pulling back, no inertia).
// On, after each frame's layout the content is kept to its bounds by the movement type:
// Clamped stops it at the ends, Elastic lets a drag pull past them and springs back,
// Unrestricted leaves it be. A released drag keeps moving and slows down (Inertia).
class ScrollRect final : public ComponentOf<ScrollRect>, public Input::PointerHandler, public LateUpdate {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    RectTransform* Content = nullptr;
    // The visible area; the scroll view's own rectangle when empty.
    RectTransform* Viewport = nullptr;
    bool Horizontal = false;
    bool Vertical = true;
    bool Enabled = true;
    MovementType Movement = MovementType::Elastic;
    float Elasticity = 0.1f;           // seconds to spring back
    bool Inertia = true;
    float DecelerationRate = 0.135f;   // velocity kept after one second
    float ScrollSensitivity = 60;      // units per wheel line
    Vec2 Velocity;                     // units per second

    // Runs with the content's anchored position whenever the view scrolls.
    Event<Vec2> OnValueChanged;

    // 0 at the bottom (or left) end, 1 at the top (or right); 0 when the content fits.
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);
    float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);
    void StopMovement() { Velocity = {}; }
    bool IsDragging() const { return dragging; }

    bool TakesPointerEvent(Input::PointerEventKind kind) const override;
    bool OnPointerEvent(Input::PointerEventKind kind, Input::PointerEventData& data) override;
    void OnLateUpdate() override;

protected:
    void OnFrame(float frameSeconds) override { lastFrameSeconds = frameSeconds; }
    void OnHidden() override;

private:
    RectTransform* View() const;
    // How far the content must move (in the content's parent units) to be within bounds.
    Vec2 Offset(Vec2 delta) const;
    void SetContentPosition(Vec2 position);
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(int axis, float value);
    // World units per unit of the content's parent.
    Vec2 ParentScale() const;

    bool dragging = false;
    Vec2 pointerStart;     // world
    Vec2 contentStart;     // anchored position when the drag began
    Vec2 previousPosition; // anchored position in the previous late update
    float lastFrameSeconds = 0;
    Vec2 springVelocity;
};

} // namespace Platform::UI
