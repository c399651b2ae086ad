#include "Scene/GameScene.h"

#include "Platform/Json/EnumNames.h"
#include "Platform/Log/Log.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/SceneObject.h"
#include "Scene/MainMenu/MainMenuBuilder.h"
#include "Scripts/GameController.h"

#include <string>

namespace Tandorel {

void BuildGameScene(Platform::Scene& scene)
{
    // The controller starts the game up when it first becomes active: its links are set first.
    auto& game = scene.Root().CreateChild("GameController");
    game.SetActive(false);
    auto& controller = game.AddComponent<GameController>();

    // A flag opens the category chooser of its language once that exists; until then the
    // choice is only written to the log.
    MainMenu menu = BuildMainMenu(scene.Root(), [](Languages language) {
        Platform::Log::Info("Language chosen: " +
                            std::string(Platform::Json::EnumNames<Languages>::Names[static_cast<size_t>(language)]));
    });
    controller.mainMenu = menu.root;
    game.SetActive(true);
}

} // namespace Tandorel
