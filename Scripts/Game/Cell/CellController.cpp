#include "Scripts/Game/Cell/CellController.h"

#include "Platform/Input/EventTrigger.h"
#include "Platform/Tween/Tweener.h"
#include "Platform/UI/Animator.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/RectTransform.h"

namespace Tandorel {

namespace {

constexpr float HighlightTweenSeconds = 0.05f;
constexpr float StateTweenSeconds = 1.0f;
constexpr float AnimatorSwitchOffSeconds = 3.0f;
constexpr const char* ScaleUpTrigger = "BoardCell_LetterScaleUp";

} // namespace

void CellController::SetLetter(const std::string& letter)
{
    character = letter;
    if (label) label->Text = DisplayedLetter(letter);
}

std::string CellController::DisplayedLetter(const std::string& letter)
{
    // A Hindi letter may begin with the vowel sign short i, which the letter rules move to the
    // front of the letter after it. Shaped alone, a sign with nothing before it is drawn on a
    // dotted circle; a no-break space gives it a silent base, so the cell shows the sign in
    // front of its consonant as the rules place it.
    static const std::string shortI = "\u093F";
    if (letter.size() > shortI.size() && letter.compare(0, shortI.size(), shortI) == 0) return "\u00A0" + letter;
    return letter;
}

void CellController::SetColorAsDefault()
{
    SetColor(CellSetup.DefaultColor, false, 0);
    originalColor = CellSetup.DefaultColor;
}

void CellController::SetColorAsFirstLetter()
{
    SetColor(CellSetup.FirstLetterColor, false, 0);
    if (label) label->Color = CellSetup.FirstLetterFontColor;
}

void CellController::SetColorAsHighligted() { SetColor(CellSetup.HighlightedColor, true, HighlightTweenSeconds); }

void CellController::SetColorAsFound()
{
    Animate();
    SetColor(CellSetup.FoundColor, true, StateTweenSeconds);
    originalColor = CellSetup.FoundColor;
}

void CellController::SetColorAsTip()
{
    SetColor(CellSetup.TipColor, true, StateTweenSeconds);
    originalColor = CellSetup.TipColor;
}

void CellController::SetColorAsRemaining()
{
    Animate();
    SetColor(CellSetup.RemainingWordColor, true, StateTweenSeconds);
}

void CellController::ResetColorToOriginal() { SetColor(originalColor, false, 0); }

void CellController::Animate()
{
    if (!animator) return;
    animator->SetEnabled(true);
    animator->SetTrigger(ScaleUpTrigger);
    // Each call switches the animator off 3 s after itself; a later call does not postpone an
    // earlier one. The call is aimed at no object: a colour state stops every tween of the
    // background's object, which may be the cell's own, and must not take the switch-off along.
    Platform::WeakRef<Platform::UI::Animator> weak(animator);
    Tweens().DelayedCall(AnimatorSwitchOffSeconds, [weak] {
        auto* target = weak.Get();
        if (!target) return;
        target->SetEnabled(false);
        // A switched-off animator leaves what it moved as it was; a scale-up cut short by an
        // earlier call's switch-off must not leave the cell enlarged.
        if (auto* rect = target->Object().GetComponent<Platform::UI::RectTransform>()) rect->LocalScale = {1, 1, 1};
    });
}

void CellController::SetColor(Platform::Color color, bool tween, float tweenDuration)
{
    if (label) label->Color = CellSetup.DefaultFontColor;
    if (!background) return;
    auto& tweens = Tweens();
    if (activeLean) {
        // Stopped where it stands: the background keeps the colour it shows now.
        tweens.StopAll(background->Object());
        activeLean = {};
    }
    if (!tween) {
        background->Color = color;
        return;
    }
    Platform::WeakRef<Platform::UI::Image> image(background);
    activeLean = tweens
                     .To<Platform::Color>(background->Color, color, tweenDuration,
                                          [image](const Platform::Color& step) {
                                              // Whatever the target's opacity, a tweened background is opaque.
                                              if (auto* target = image.Get()) target->Color = step.WithAlpha(1);
                                          })
                     .SetTarget(background->Object());
}

} // namespace Tandorel
