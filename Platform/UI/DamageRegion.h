#pragma once

#include "Platform/Scene/Vector.h"
#include "Platform/UI/Rect.h"

#include <vector>

namespace Platform::UI {

class DisplayList;

// Where the frame `after` can look different from the frame `before`, as a few rectangles of
// whole pixels inside the screen (`screen` is its size in pixels); empty when the two frames
// draw the same. Outside every rectangle, replaying `after` would change no pixel of what
// `before` drew, so a renderer that keeps its frame redraws only inside them.
//
// A command counts as unchanged when the other frame draws the same command under the same
// clip in the same order relative to the other unchanged ones, wherever it stands in the list:
// a few sparks moving over a still screen damage only the sparks' old and new places, not the
// whole stretch of the list between the first and the last of them. A change hidden under a
// large opaque fill drawn later in the same frame (a panel over a board) damages nothing.
// Each changed command lies whole inside one rectangle (none is drawn in two parts); changes
// that touch share a rectangle, and more than MostDamageRects apart ones are gathered into
// fewer, larger rectangles.
constexpr size_t MostDamageRects = 40;
std::vector<Rect> FindDamage(const DisplayList& before, const DisplayList& after, Vec2 screen);

} // namespace Platform::UI
