#pragma once

#include "Scripts/Difficulties.h"

namespace Tandorel {

// The grid size rule: 8 by 8 on Easy, 11 by 10 on Medium, 14 by 12 on Hard; 0 by 0 for any
// value that is not a difficulty.
class BoardHelper {
public:
    static int GetRowsCount(Difficulties difficulty)
    {
        int d = static_cast<int>(difficulty);
        return d >= 0 && d <= 2 ? 3 * d + 8 : 0;
    }
    static int GetColumnsCount(Difficulties difficulty)
    {
        int d = static_cast<int>(difficulty);
        return d >= 0 && d <= 2 ? 2 * d + 8 : 0;
    }
};

} // namespace Tandorel
