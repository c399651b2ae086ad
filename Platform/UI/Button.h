#pragma once

#include "Platform/Core/Event.h"
#include "Platform/Input/PointerHandler.h"
#include "Platform/Scene/Color.h"
#include "Platform/Scene/Component.h"

namespace Platform::UI {

class Graphic;

// The tints a button gives its target graphic in each state.
struct ColorBlock {
    Color Normal = Color::White;
    Color Highlighted{0.95f, 0.95f, 0.95f, 1};
    Color Pressed{0.82f, 0.82f, 0.82f, 1};
    Color Disabled{0.78f, 0.78f, 0.78f, 0.5f};
    float FadeDuration = 0.1f; // seconds
};

// A clickable element. OnClick runs when a press that began on the button is released over
// it while the button is interactable (its own flag and every CanvasGroup above). Its
// listeners set in the scene (AddSceneListener) are kept apart from those added by code
// (AddListener), so code can RemoveAllCodeListeners without touching the scene's.
class Button final : public ComponentOf<Button>, public Input::PointerHandler {
public:
    Event<> OnClick;
    bool Interactable = true;
    // The graphic tinted by the state; the first Graphic of the object when left empty.
    Graphic* TargetGraphic = nullptr;
    ColorBlock Colors;

    bool IsInteractable() const;
    // Clicks as the pointer would, when interactable.
    void Click();

    bool TakesPointerEvent(Input::PointerEventKind kind) const override;
    bool OnPointerEvent(Input::PointerEventKind kind, Input::PointerEventData& data) override;
    // Takes part in cloned templates; links inside the template move to the copy.
    std::unique_ptr<Component> Clone() const override { return CopyOf(*this); }
    void RemapLinks(const CloneMap& map) override;

protected:
    void OnShown() override;
    void OnHidden() override;
    void OnFrame(float frameSeconds) override;

private:
    Color TargetTint() const;
    Graphic* Target() const;
    void ApplyTint(bool instant, float frameSeconds);

    bool pressed = false;
    bool hovered = false;
    Color shownTint = Color::White;
};

} // namespace Platform::UI
