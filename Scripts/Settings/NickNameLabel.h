#pragma once

#include "Platform/Scene/Component.h"

#include <string>

namespace Platform::UI {
class Label;
}

namespace Tandorel {

class GameController;

// Shows the player's nickname as typed (never as markup), kept up to date while shown, so a
// name changed in the popup over the settings shows at once.
class NickNameLabel : public Platform::ComponentOf<NickNameLabel> {
public:
    // Set in the scene.
    Platform::UI::Label* label = nullptr;
    GameController* gameController = nullptr;

protected:
    void OnShown() override { Refresh(); }
    void OnFrame(float) override { Refresh(); }

private:
    void Refresh();

    std::string shown;
    bool filled = false;
};

} // namespace Tandorel
