#include "Scene/GameScene.h"

#include "Platform/Scene/Scene.h"
#include "Platform/Scene/SceneObject.h"
#include "Scripts/GameController.h"

namespace Tandorel {

void BuildGameScene(Platform::Scene& scene)
{
    auto& game = scene.Root().CreateChild("GameController");
    game.AddComponent<GameController>();
}

} // namespace Tandorel
