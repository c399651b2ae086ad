/*
 * Opens the difficulty dialog for one language and category and passes the player's choice on to
 * the game controller. Show stores both values, and SelectDfifficulty reads them back when a
 * button is pressed, so Show has to come first.
 */
#include "Scripts/Category/DifficultySelectonController.h"

#include "Platform/Json/EnumNames.h"
#include "Platform/Log/Log.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Scripts/GameController.h"

#include <utility>

namespace Tandorel {

void DifficultySelectonController::Show(Languages language, const std::string& category, Platform::UI::SpritePtr flag)
{
    if (image) image->Sprite = std::move(flag);
    this->language = language;
    this->category = category;
    Object().SetActive(true);

    // Bound the first time the dialog shows, for its whole life, beside whatever else the
    // buttons have.
    if (!bound) {
        // Show runs at every opening; without this flag each opening would add another listener,
        // and one press would start the game several times.
        bound = true;
        for (auto [target, difficulty] : {std::pair {buttonEasy, Difficulties::Easy}, std::pair {buttonMedium, Difficulties::Medium},
                                          std::pair {buttonHard, Difficulties::Hard}})
            if (target) target->OnClick.AddListener([this, difficulty = difficulty] { SelectDfifficulty(difficulty); });
    }

    // Asked anew at every opening, since the answer depends on language and category. Without a
    // game controller all three buttons stay disabled.
    for (auto [target, difficulty] : {std::pair {buttonEasy, Difficulties::Easy}, std::pair {buttonMedium, Difficulties::Medium},
                                      std::pair {buttonHard, Difficulties::Hard}})
        if (target) target->Interactable = gameController && gameController->IsDifficultyEnabled(language, category, difficulty);
}

void DifficultySelectonController::SelectDfifficulty(Difficulties difficulty)
{
    // Hidden before the check below, so the dialog closes even when no game can start.
    Object().SetActive(false);
    if (!gameController) {
        Platform::Log::Error("Difficulty dialog " + Object().Path() + " has no game controller; " + category + " (" +
                             Platform::Json::EnumName(language) + ") cannot start");
        return;
    }
    gameController->StartGame(language, category, difficulty);
}

} // namespace Tandorel
