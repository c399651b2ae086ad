#pragma once

#include "Scripts/TabControllerBase.h"

namespace Tandorel {

// One tab button of the statistics screen (its words and its games).
class TabController final : public TabControllerBase {
};

} // namespace Tandorel
