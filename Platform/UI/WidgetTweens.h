#pragma once

#include "Platform/Scene/Color.h"
#include "Platform/Scene/Vector.h"
#include "Platform/Tween/TweenHandle.h"

#include <functional>

namespace Platform::UI {

class CanvasGroup;
class Graphic;
class RectTransform;

// Tweens of widget properties, from the value they have now to `to` over `seconds`, made on the
// tweener of the widget's scene (the current scene while the widget is detached) and bound to
// the widget's object: Tweener::StopAll(object) stops them, and destroying the object ends
// them without completion. `onStep` (optional) runs after each step, for example to rebuild a
// list's layout at once while one of its rows grows.
namespace WidgetTweens {

TweenHandle LocalPosition(RectTransform& rect, Vec3 to, float seconds, std::function<void()> onStep = {});
TweenHandle WorldPosition(RectTransform& rect, Vec3 to, float seconds, std::function<void()> onStep = {});
TweenHandle AnchoredPosition(RectTransform& rect, Vec2 to, float seconds, std::function<void()> onStep = {});
TweenHandle Size(RectTransform& rect, Vec2 to, float seconds, std::function<void()> onStep = {});
TweenHandle Scale(RectTransform& rect, Vec3 to, float seconds, std::function<void()> onStep = {});
// The opacity of a whole subtree.
TweenHandle Opacity(CanvasGroup& group, float to, float seconds, std::function<void()> onStep = {});
// The alpha of one graphic's colour; its red, green and blue stay.
TweenHandle Opacity(Graphic& graphic, float to, float seconds, std::function<void()> onStep = {});
TweenHandle Colour(Graphic& graphic, Color to, float seconds, std::function<void()> onStep = {});

} // namespace WidgetTweens

} // namespace Platform::UI
