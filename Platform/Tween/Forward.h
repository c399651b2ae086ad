/*
 * Lets headers name the tween types without including their definitions.
 */
#pragma once

namespace Platform {

enum class Ease;
class SequenceHandle;
class TweenHandle;
class TweenState;
class Tweener;

} // namespace Platform
