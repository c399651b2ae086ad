#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/UI/Sprite.h"
#include "Scripts/Languages.h"

#include <memory>
#include <vector>

namespace Platform::UI {
class Image;
}

namespace Tandorel {

struct AvailableBoards;
struct PersistedUserData;
class StatsProgressionController;

// The statistics screen's detail view: the progression of each category of one language, under
// the language's flag. Its category rows are shared by all languages and never reordered.
class StatsProgressionDetailController : public Platform::ComponentOf<StatsProgressionDetailController> {
public:
    // Set in the scene.
    Platform::UI::Image* flag = nullptr;
    std::vector<StatsProgressionController*> categories; // each names its category key

    // Fills the rows for `language`, shows `flagPicture`, and opens the view.
    void Open(Languages language, Platform::UI::SpritePtr flagPicture, const std::shared_ptr<PersistedUserData>& userData,
              const AvailableBoards& availableBoards);
};

} // namespace Tandorel
