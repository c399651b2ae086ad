/*
 * Wires a tab's click and plays its selection change: the background fades either way, while the
 * label tweens to the highlight or drops straight to the default colour.
 */
#include "Scripts/TabController.h"

#include "Platform/Scene/Scene.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/WidgetTweens.h"
#include "Scripts/ButtonBinding.h"

namespace Tandorel {

void TabController::RegisterCall(std::function<void()> action) { Rebind(button, std::move(action)); }

void TabController::AnimateSelection(bool selected, float duration)
{
    // Both handles are cancelled first, or a running change would go on writing over the new one.
    backgroundTween.Cancel();
    labelTween.Cancel();
    if (buttonBackground) backgroundTween = Platform::UI::WidgetTweens::Opacity(*buttonBackground, selected ? 1.0f : 0.0f, duration);
    if (!buttonLabel) return;
    if (!selected) {
        buttonLabel->Color = defaultFontColor;
        return;
    }
    Platform::WeakRef<Platform::UI::Label> label = buttonLabel->Weak();
    auto* scene = GetScene() ? GetScene() : &Platform::Scene::Current();
    labelTween = scene->Tweens()
        .ColorTween(buttonLabel->Color, highlitedFontColor, duration,
                    [label](Platform::Color colour) {
                        // The weak reference turns a step into nothing once the label is gone;
                        // alpha stays 1 whatever the two colours hold.
                        if (auto* l = label.Get()) l->Color = colour.WithAlpha(1);
                    })
        .SetTarget(buttonLabel->Object());
}

} // namespace Tandorel
