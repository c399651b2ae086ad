/*
 * Supplies advertisement text from a random word among those found in the last game. The source
 * looks up the game controller and its user data at each call, so it follows the game's current
 * state.
 */
#include "Scene/Services/WordCreative.h"

#include "Platform/Random/Random.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/SceneObject.h"
#include "Scripts/GameController.h"
#include "Scripts/WordInfo/WordInfoData.h"

namespace Tandorel {

ServiceOverlays::CreativeSource WordOfTheGame(Platform::Scene& scene)
{
    // The scene is captured by reference and must outlive the returned source.
    return [&scene]() -> std::optional<ServiceOverlays::Creative> {
        auto controllers = scene.Root().GetComponentsInChildren<GameController>(true);
        if (controllers.empty()) return std::nullopt;
        auto& controller = *controllers.front();
        const auto& user = controller.UserData();
        if (!user || !user->LastGame || user->LastGame->FoundWords.empty()) return std::nullopt;
        const auto& game = *user->LastGame;
        auto it = game.FoundWords.begin();
        // The offset must stay below the word count: with 3 words, 0 to 2 are valid, and 3 would
        // reach the end iterator.
        std::advance(it, Platform::Random::Current().Range(0, static_cast<int>(game.FoundWords.size())));
        auto info = controller.GetWordInfoData(game.Language, *it);
        std::string headline = info->Word;
        if (!info->Translation.empty() && info->Translation != info->Word) headline += " \u2014 " + info->Translation;
        return ServiceOverlays::Creative {headline, info->Description};
    };
}

} // namespace Tandorel
