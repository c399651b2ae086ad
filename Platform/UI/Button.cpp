/*
 * Keeps two flags, pressed and hovered, from pointer events and turns them, with the interactable
 * state, into a goal colour that OnFrame fades the target graphic towards. Interactability is
 * worked out anew at each query, so a group switched off above shows in the tint on the next frame
 * with no notice sent to the button. Showing snaps to the goal colour without a fade.
 */
#include "Platform/UI/Button.h"

#include "Platform/Scene/CloneMap.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Graphic.h"

#include <algorithm>

namespace Platform::UI {

using Input::PointerEventKind;

bool Button::IsInteractable() const { return Interactable && GroupsAllowInteraction(Object()); }

void Button::Click()
{
    if (IsInteractable()) OnClick.Invoke();
}

bool Button::TakesPointerEvent(PointerEventKind kind) const
{
    switch (kind) {
    case PointerEventKind::PointerDown:
    case PointerEventKind::PointerUp:
    case PointerEventKind::PointerClick:
    case PointerEventKind::PointerEnter:
    case PointerEventKind::PointerExit:
        return true;
    default:
        return false;
    }
}

bool Button::OnPointerEvent(PointerEventKind kind, Input::PointerEventData&)
{
    switch (kind) {
    // A press while not interactable leaves the flag false, so the pressed tint does not appear
    // even if the button becomes interactable before the release.
    case PointerEventKind::PointerDown: pressed = IsInteractable(); break;
    case PointerEventKind::PointerUp: pressed = false; break;
    case PointerEventKind::PointerEnter: hovered = true; break;
    case PointerEventKind::PointerExit: hovered = false; break;
    case PointerEventKind::PointerClick:
        pressed = false;
        if (!IsInteractable()) return false;
        OnClick.Invoke();
        return true;
    default: return false;
    }
    return true;
}

void Button::RemapLinks(const CloneMap& map) { map.Remap(TargetGraphic); }

Graphic* Button::Target() const { return TargetGraphic ? TargetGraphic : Object().GetComponent<Graphic>(); }

Color Button::TargetTint() const
{
    // The order is the priority: disabled wins over pressed, pressed over hovered.
    if (!IsInteractable()) return Colors.Disabled;
    if (pressed) return Colors.Pressed;
    if (hovered) return Colors.Highlighted;
    return Colors.Normal;
}

void Button::ApplyTint(bool instant, float frameSeconds)
{
    Color goal = TargetTint();
    if (instant || Colors.FadeDuration <= 0) {
        shownTint = goal;
    } else if (shownTint != goal) {
        // The fraction is of the gap still left, so the fade slows as it nears the goal: 0.02 s
        // frames with a 0.1 s duration give t = 0.2, and after five frames about a third of the
        // gap remains.
        float t = std::clamp(frameSeconds / Colors.FadeDuration, 0.0f, 1.0f);
        shownTint = Color::Lerp(shownTint, goal, t);
        // Such steps alone would only creep up on the goal; within 0.004 on every channel the tint
        // jumps to it, and later frames leave it unchanged.
        auto close = [](float a, float b) { return a - b < 0.004f && b - a < 0.004f; };
        if (close(shownTint.r, goal.r) && close(shownTint.g, goal.g) && close(shownTint.b, goal.b) && close(shownTint.a, goal.a))
            shownTint = goal;
    }
    if (Graphic* target = Target()) target->Tint = shownTint;
}

void Button::OnShown() { ApplyTint(true, 0); }

void Button::OnHidden()
{
    // Stale flags would tint the button as held or hovered when it is shown again.
    pressed = false;
    hovered = false;
}

void Button::OnFrame(float frameSeconds) { ApplyTint(false, frameSeconds); }

} // namespace Platform::UI
