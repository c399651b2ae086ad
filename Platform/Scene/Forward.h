/*
 * Lets headers name the scene types without including their definitions.
 */
#pragma once

namespace Platform {

struct Color;
struct Vec2;
struct Vec3;
class CloneMap;
class Component;
template <class Derived>
class ComponentOf;
class Scene;
class SceneObject;
template <class T>
class WeakRef;

} // namespace Platform
