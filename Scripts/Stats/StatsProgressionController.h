#pragma once

#include "Platform/Scene/Component.h"
#include "Scripts/Languages.h"

#include <memory>
#include <optional>
#include <string>

namespace Platform::UI {
class Button;
class Image;
class Label;
class RectTransform;
} // namespace Platform::UI

namespace Tandorel {

struct AvailableBoards;
struct PersistedUserData;
class StatsProgressionDetailController;

// One progression row of the statistics screen: the distinct words found of a language (a
// language row) or of one category of a language (a category row of the detail view), as a
// count, a percentage and a bar. A row whose count grew since it last showed it counts up to
// the new value over 1.5 s; one that shows another language than last time shows its value at
// once. A language row's click opens the detail view of its language.
class StatsProgressionController : public Platform::ComponentOf<StatsProgressionController> {
public:
    static constexpr float CountUpSeconds = 1.5f;
    // The fill never shows less than this much of the bar.
    static constexpr float MinimumFill = 0.04f;

    // Set in the scene.
    Languages language = Languages::English; // the row's own language
    std::string category;                    // empty for a language row; a category key otherwise
    Platform::UI::Label* label = nullptr;
    Platform::SceneObject* progressBar = nullptr;
    Platform::UI::RectTransform* progressBarFillment = nullptr; // its right edge is a fraction of the bar
    Platform::UI::Image* flag = nullptr;
    Platform::UI::Button* button = nullptr;

    // Recomputes and shows the row; a given `shownLanguage` is shown instead of the row's own.
    void UpdateData(const std::shared_ptr<PersistedUserData>& userData, const AvailableBoards& availableBoards,
                    StatsProgressionDetailController* detailController, std::optional<Languages> shownLanguage = {});
    // Writes the text and the fill for `locatedWords` (fractional during a count-up).
    void UpdateProgress(float locatedWords, int maximumWords);

    float Progression() const { return progression; }
    int LastValue() const { return lastValue; }
    float LastProgression() const { return lastProgression; }

private:
    float progression = 0;
    std::optional<Languages> localLanguage;
    int lastValue = 0;
    float lastProgression = 0;
};

} // namespace Tandorel
