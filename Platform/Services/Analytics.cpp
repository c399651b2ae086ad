/*
 * Names a dependency status with string literals, so the returned views never dangle.
 */
#include "Platform/Services/Analytics.h"

namespace Platform {

std::string_view StatusName(AnalyticsDependencyStatus status)
{
    return status == AnalyticsDependencyStatus::Available ? "Available" : "UnavailableMissing";
}

} // namespace Platform
