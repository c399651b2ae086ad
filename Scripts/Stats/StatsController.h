#pragma once

#include "Platform/Scene/Component.h"

#include <vector>

namespace Tandorel {

class GameController;
class StatsLanguageController;
class StatsProgressionController;
class StatsProgressionDetailController;
class TabController;

// The statistics screen. Every showing recomputes every row from the stored records in one
// step, stands the rows best first (equal ones in scene order), regrows the games bars and
// opens on the words tab. The two tab buttons are bound after the first showing's rebuild.
class StatsController : public Platform::ComponentOf<StatsController> {
public:
    static constexpr float TabSeconds = 0.3f;

    // Set in the scene.
    GameController* gameController = nullptr;
    std::vector<StatsProgressionController*> progressionControllers; // language rows, scene order
    std::vector<StatsLanguageController*> languageControllers;       // games rows, scene order
    StatsProgressionDetailController* detailController = nullptr;
    TabController* progressionTab = nullptr;
    TabController* counterTab = nullptr;
    Platform::SceneObject* progressionContent = nullptr;
    Platform::SceneObject* counterContent = nullptr;

    void ShowProgression();
    void ShowCounters();

protected:
    void OnShown() override;

private:
    void Rebuild();

    bool tabsBound = false;
};

} // namespace Tandorel
