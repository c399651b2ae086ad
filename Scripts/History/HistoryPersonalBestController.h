#pragma once

#include "Platform/Scene/Component.h"
#include "Scripts/History/HistoryList.h"

namespace Tandorel {

// The history screen's personal bests of Hard, Medium and Easy, an empty row for a difficulty
// without a finished game; rebuilt from the history record every time it is shown.
class HistoryPersonalBestController : public Platform::ComponentOf<HistoryPersonalBestController>, public HistoryList {
protected:
    void OnShown() override;
};

} // namespace Tandorel
