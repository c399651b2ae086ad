/*
 * Shows the banner for a found word and plays it through: fade in, hold, scroll while the text is
 * cut off, hold, fade out. SetWord restarts this for each word, StartMovement runs the scroll, and
 * OnTweenMovementFinished starts the ending. Sequence numbers tie each movement to its word, so
 * that a movement left from an earlier word cannot fade out the current one.
 */
#include "Scripts/WordInfo/WordFooterController.h"

#include "Platform/Scene/SceneObject.h"
#include "Platform/Tween/SequenceHandle.h"
#include "Platform/Tween/Tweener.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/RectTransform.h"
#include "Scripts/GameController.h"
#include "Scripts/UniqueWords/UniqueWordCounterManager.h"
#include "Scripts/WordInfo/BannerText.h"

#include <memory>

namespace Tandorel {

namespace {

constexpr float FadeInSeconds = 0.5f;
constexpr float FirstHoldSeconds = 2.5f;
constexpr float ScrollDistance = -2000;
constexpr float ScrollSeconds = 10;
constexpr float LastHoldSeconds = 3;
constexpr float FadeOutSeconds = 2;

} // namespace

void WordFooterController::Initialize()
{
    const auto& user = gameController ? gameController->UserData() : nullptr;
    const int played = user ? user->GamePlayed : 0;
    // The explanation shows after one to four games played; without a user record the count is 0
    // and it stays hidden.
    if (newWordsExplanationContainer) newWordsExplanationContainer->SetActive(played >= 1 && played <= 4);
    if (labelContainer) labelContainer->SetActive(false);
}

void WordFooterController::SetWord(const std::string& word, Languages language)
{
    if (newWordsExplanationContainer) newWordsExplanationContainer->SetActive(false);
    if (labelContainer) labelContainer->SetActive(true);
    const bool located = UniqueWordCounterManager::Instance().GetLocatedWords(language).contains(word);
    std::string translation;
    std::string description;
    if (gameController) {
        auto info = gameController->GetWordInfoData(language, word);
        if (language != Languages::English) translation = info->Translation;
        description = info->Description;
    }
    if (label) label->Text = BannerText(!located, word, translation, description);

    auto& tweens = Tweens();
    // Ends what still runs for the previous word, which works because the tweens below take the
    // container as their target.
    if (labelContainer) tweens.StopAll(*labelContainer);
    SetOpacity(0);
    if (labelRect) labelRect->SetOffsetMin({0, 0});

    // The word's own number; a movement may start the ending only while its number equals
    // currentTween.
    const int sequence = currentTween = ++lastSequence;
    auto fadeIn = tweens.Float(0, 1, FadeInSeconds, [this](float v) { SetOpacity(v); });
    auto built = tweens.Sequence().Append(fadeIn).AppendInterval(FirstHoldSeconds).AppendCallback([this, sequence] {
        StartMovement(sequence);
    });
    if (labelContainer) built.SetTarget(*labelContainer);
}

Platform::TweenHandle WordFooterController::StartMovement(int sequence)
{
    // The movement's step needs its own handle, and the sequence it belongs to may be replaced
    // by the result of its end; both are kept where the step can reach them.
    auto state = std::make_shared<std::pair<int, Platform::TweenHandle>>(sequence, Platform::TweenHandle {});
    auto& tweens = Tweens();
    // A text that fits ends the movement at its first step, so the banner lasts 0.5 + 2.5 + 3 + 2
    // = 8 seconds. A long one scrolls until it is no longer truncated, or for the full 10 seconds,
    // at most 18 in all.
    state->second = tweens.Float(0, ScrollDistance, ScrollSeconds, [this, state](float value) {
        if (label && label->IsTruncated()) {
            if (labelRect) labelRect->SetOffsetMin({value, 0});
            return;
        }
        state->first = OnTweenMovementFinished(state->first, state->second);
    });
    // Covers a text still truncated when the scroll runs out.
    state->second.OnComplete([this, state] { state->first = OnTweenMovementFinished(state->first, state->second); });
    if (labelContainer) state->second.SetTarget(*labelContainer);
    return state->second;
}

int WordFooterController::OnTweenMovementFinished(int sequence, Platform::TweenHandle movement)
{
    movement.Cancel();
    // Either the ending has already been started or a newer word has taken over.
    if (sequence != currentTween) return sequence;
    auto& tweens = Tweens();
    auto fadeOut = tweens.Float(1, 0, FadeOutSeconds, [this](float v) { SetOpacity(v); });
    auto next = tweens.Sequence().AppendInterval(LastHoldSeconds).Append(fadeOut);
    if (labelContainer) next.SetTarget(*labelContainer);
    // The fresh number is not put in currentTween, so a second call for the same movement stops at
    // the check above. With word number 1, the first call returns 2, and 2 no longer matches 1.
    return ++lastSequence;
}

void WordFooterController::SetOpacity(float opacity)
{
    if (label) label->Color = label->Color.WithAlpha(opacity);
    if (strip) strip->Alpha = opacity;
}

} // namespace Tandorel
