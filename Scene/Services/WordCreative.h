#pragma once

#include "Scene/Services/ServiceOverlays.h"

namespace Platform {
class Scene;
}

namespace Tandorel {

// Placeholder advertisements that show a word the player has found in the game on the screen,
// with its translation and description from the dictionary (never a word still to find); none
// while no word of the game is found.
ServiceOverlays::CreativeSource WordOfTheGame(Platform::Scene& scene);

} // namespace Tandorel
