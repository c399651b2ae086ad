/*
 * Formats floats and vectors as short text, in fixed buffers where snprintf cuts an overlong
 * result instead of writing past the end.
 */
#include "Scripts/Leaderboard/VectorText.h"

#include <cstdio>

namespace Tandorel::Leaderboard {

std::string FloatText(float value)
{
    char text[32];
    // %g keeps six significant digits: 812.5 stays "812.5", but 1234567 becomes "1.23457e+06".
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

std::string VectorText(Platform::Vec2 value)
{
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f)", static_cast<double>(value.x), static_cast<double>(value.y));
    return text;
}

std::string VectorText(Platform::Vec3 value)
{
    char text[96];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", static_cast<double>(value.x), static_cast<double>(value.y),
                  static_cast<double>(value.z));
    return text;
}

} // namespace Tandorel::Leaderboard
