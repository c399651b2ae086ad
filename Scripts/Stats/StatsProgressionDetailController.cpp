/*
 * Prepares the detail view for one language and only then activates it: the category rows are
 * reused, each told to show the given language instead of its own.
 */
#include "Scripts/Stats/StatsProgressionDetailController.h"

#include "Platform/UI/Image.h"
#include "Scripts/Stats/StatsProgressionController.h"

namespace Tandorel {

void StatsProgressionDetailController::Open(Languages language, Platform::UI::SpritePtr flagPicture,
                                            const std::shared_ptr<PersistedUserData>& userData,
                                            const AvailableBoards& availableBoards)
{
    if (flag) flag->Sprite = std::move(flagPicture);
    // The rows get no detail controller, since a row with a category returns before binding a
    // click.
    for (StatsProgressionController* row : categories)
        if (row) row->UpdateData(userData, availableBoards, nullptr, language);
    Object().SetActive(true);
}

} // namespace Tandorel
