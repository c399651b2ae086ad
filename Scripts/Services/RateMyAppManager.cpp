#include "Scripts/Services/RateMyAppManager.h"

namespace Tandorel {

RateMyAppManager& RateMyAppManager::Instance()
{
    static RateMyAppManager instance;
    return instance;
}

} // namespace Tandorel
