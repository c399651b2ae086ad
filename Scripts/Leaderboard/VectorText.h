#pragma once

#include "Platform/Scene/Vector.h"

#include <string>

namespace Tandorel::Leaderboard {

// Numbers and vectors in the leaderboard's log lines: "812.5", "(0.00, 812.50, 0.00)".
std::string FloatText(float value);
std::string VectorText(Platform::Vec2 value);
std::string VectorText(Platform::Vec3 value);

} // namespace Tandorel::Leaderboard
