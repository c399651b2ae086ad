// After the end panel: where its continue button leads.

#include "Platform/Scene/SceneObject.h"
#include "Scripts/GameController.h"

namespace Tandorel {

void GameController::OnGameEndPopupContinue(int /*oldScore*/, int /*newScore*/)
{
    // Back to the main menu.
    if (fireworks) fireworks->SetActive(false);
    HideBoards();
    if (mainMenu) mainMenu->SetActive(true);
}

} // namespace Tandorel
