#pragma once

namespace Platform {
class Scene;
}

namespace Tandorel {

// Builds every screen, popup and link of the game under the scene's root. The game controller
// starts the game up as soon as it becomes active.
void BuildGameScene(Platform::Scene& scene);

} // namespace Tandorel
