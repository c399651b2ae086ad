/*
 * Gives a tab its click action and its selected or unselected look. Each selection change cancels
 * the two tweens kept from the previous one before it starts its own, so quick switching between
 * tabs leaves only the latest change running.
 */
#include "Scripts/TabControllerBase.h"

#include "Platform/Scene/Scene.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/WidgetTweens.h"
#include "Scripts/ButtonBinding.h"

namespace Tandorel {

void TabControllerBase::RegisterCall(std::function<void()> action)
{
    Rebind(button, std::move(action));
}

void TabControllerBase::AnimateSelection(bool selected, float duration)
{
    backgroundTween.Cancel();
    labelTween.Cancel();
    if (buttonBackground) backgroundTween = Platform::UI::WidgetTweens::Opacity(*buttonBackground, selected ? 1.0f : 0.0f, duration);
    if (!buttonLabel) return;
    // The label tween is already cancelled here, so nothing overwrites the default colour
    // afterwards.
    if (!selected) {
        buttonLabel->Color = defaultFontColor;
        return;
    }
    // Falls back to the current scene when the component belongs to none.
    auto* scene = GetScene() ? GetScene() : &Platform::Scene::Current();
    Platform::WeakRef<Platform::UI::Label> label = buttonLabel->Weak();
    labelTween = scene->Tweens()
                     .To<Platform::Color>(buttonLabel->Color, highlitedFontColor, duration,
                                          [label](const Platform::Color& c) {
                                              // The label may be destroyed before the tween ends,
                                              // so it is looked up at each step.
                                              if (auto* l = label.Get()) l->Color = c.WithAlpha(1);
                                          })
                     .SetTarget(buttonLabel->Object());
}

} // namespace Tandorel
