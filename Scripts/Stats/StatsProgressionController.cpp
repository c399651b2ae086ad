/*
 * Turns the stored counters into one row's text, bar and sort key. UpdateData looks up the found
 * and possible words, then shows them through UpdateProgress, either directly or step by step from
 * a tween. UpdateProgress records what is on display in `lastValue`, and the next UpdateData
 * compares against that to decide whether to count up. Language rows additionally get a click
 * handler that leads to the detail view.
 */
#include "Scripts/Stats/StatsProgressionController.h"

#include "Platform/Json/EnumNames.h"
#include "Platform/Log/Log.h"
#include "Platform/Scene/Scene.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/RectTransform.h"
#include "Scripts/ButtonBinding.h"
#include "Scripts/Stats/StatsFigures.h"
#include "Scripts/Stats/StatsProgressionDetailController.h"

#include <algorithm>

namespace Tandorel {

void StatsProgressionController::UpdateData(const std::shared_ptr<PersistedUserData>& userData,
                                            const AvailableBoards& availableBoards,
                                            StatsProgressionDetailController* detailController,
                                            std::optional<Languages> shownLanguage)
{
    const Languages lang = shownLanguage.value_or(language);
    // A language row has no category of its own and reads the key that stands for all of them
    // together.
    const std::string key = category.empty() ? Stats::AllCategories : category;
    const int located = Stats::LocatedWords(userData.get(), lang, key);
    const std::optional<int> known = Stats::MaximumWords(availableBoards, lang, key);
    if (!known)
        Platform::Log::Error("Statistics: the board index has no \"" + key + "\" for " + Platform::Json::EnumName(lang) +
                             "; its row counts no words to find");
    // A maximum of 0 makes the progression 0 and the text a bare count, so the row still shows
    // what was found.
    const int maximum = known.value_or(0);
    // Holds the final figure at once, so the screen can sort by it while the count-up still runs;
    // `lastProgression` follows the display instead.
    progression = Stats::Progression(static_cast<float>(located), maximum);
    if (progressBar) progressBar->SetActive(located > 0);

    // The first update has no earlier language and counts as the same one, so a new row counts up
    // from 0.
    const bool sameLanguage = !localLanguage || *localLanguage == lang;
    localLanguage = lang;
    // Going from 12 to 15 is animated; an equal or smaller count, or another language, is written
    // directly.
    if (sameLanguage && lastValue < located) {
        auto* scene = GetScene() ? GetScene() : Platform::Scene::TryCurrent();
        if (scene) {
            // The row may be destroyed before the count-up ends, so the tween holds it weakly.
            Platform::WeakRef<StatsProgressionController> self = Weak();
            scene->Tweens()
                .Float(static_cast<float>(lastValue), static_cast<float>(located), CountUpSeconds,
                       [self, maximum](float value) {
                           if (auto* row = self.Get()) row->UpdateProgress(value, maximum);
                       })
                .SetTarget(Object());
        } else {
            UpdateProgress(static_cast<float>(located), maximum);
        }
    } else {
        UpdateProgress(static_cast<float>(located), maximum);
    }

    if (!category.empty()) return;
    // A language row: its label stands higher while the bar is shown, and its click opens the
    // detail view of its language.
    if (label)
        if (auto* rect = label->Object().GetComponent<Platform::UI::RectTransform>())
            rect->SetLocalPosition({0, located > 0 ? 10.0f : 0.0f, 0});
    Platform::UI::SpritePtr picture = flag ? flag->Sprite : nullptr;
    const AvailableBoards* boards = &availableBoards;
    // Bound on each update because the handler captures this update's values. It shares ownership
    // of the user record but holds the boards by address, so the boards must outlive the binding.
    Rebind(button, [detailController, lang, picture, userData, boards] {
        if (detailController) detailController->Open(lang, picture, userData, *boards);
    });
}

void StatsProgressionController::UpdateProgress(float locatedWords, int maximumWords)
{
    lastValue = Stats::ShownCount(locatedWords);
    lastProgression = Stats::Progression(locatedWords, maximumWords);
    if (label) label->Text = Stats::ProgressText(locatedWords, maximumWords);
    // Moves the fill's right edge: a progression of 0.01 is drawn as 0.04, one of 0.5 as it is.
    if (progressBarFillment) progressBarFillment->AnchorMax.x = std::max(MinimumFill, lastProgression);
}

} // namespace Tandorel
