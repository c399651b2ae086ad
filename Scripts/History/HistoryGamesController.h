#pragma once

#include "Platform/Scene/Component.h"
#include "Scripts/History/HistoryList.h"

namespace Tandorel {

// The history screen's list of last games, newest first, padded with empty rows up to five;
// rebuilt from the history record every time it is shown.
class HistoryGamesController : public Platform::ComponentOf<HistoryGamesController>, public HistoryList {
protected:
    void OnShown() override;
};

} // namespace Tandorel
