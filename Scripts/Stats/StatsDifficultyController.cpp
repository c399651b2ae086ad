/*
 * Keeps one count and draws it as a number and a growing bar. UpdateValue has to run before
 * AdjustSize, which reads the stored value; the two are separate because the scale depends on the
 * counts of the other rows as well.
 */
#include "Scripts/Stats/StatsDifficultyController.h"

#include "Platform/Scene/Scene.h"
#include "Platform/Text/NumberText.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/LayoutRebuilder.h"
#include "Platform/UI/RectTransform.h"
#include "Scripts/Stats/StatsFigures.h"

namespace Tandorel {

void StatsDifficultyController::UpdateValue(int newValue)
{
    value = newValue;
    if (label) label->Text = Platform::Text::FormatInteger(value);
}

void StatsDifficultyController::AdjustSize(int maximalValue)
{
    auto* bar = figure ? figure->GetComponent<Platform::UI::RectTransform>() : nullptr;
    if (!bar) return;
    // Set back at once, so the bar regrows from the start on each call, even when its value is
    // unchanged.
    bar->LocalScale.x = StartScale;
    const float target = Stats::GamesBarScale(value, maximalValue);
    auto* scene = GetScene() ? GetScene() : Platform::Scene::TryCurrent();
    // With no scene there is nothing to run the tween, so the final width is written directly.
    if (!scene) {
        bar->LocalScale.x = target;
        return;
    }
    // The tween runs on after this call returns; weak references let it skip a bar or container
    // destroyed meanwhile.
    Platform::WeakRef<Platform::UI::RectTransform> barRef = bar->Weak();
    Platform::WeakRef<Platform::UI::RectTransform> containerRef =
        container ? container->Weak() : Platform::WeakRef<Platform::UI::RectTransform>();
    scene->Tweens()
        .Float(StartScale, target, GrowSeconds,
               [barRef, containerRef](float scale) {
                   if (auto* b = barRef.Get()) b->LocalScale.x = scale;
                   if (auto* c = containerRef.Get()) Platform::UI::LayoutRebuilder::RebuildNow(*c);
               })
        .SetEase(Platform::Ease::InOutCirc)
        .SetTarget(*figure);
}

} // namespace Tandorel
