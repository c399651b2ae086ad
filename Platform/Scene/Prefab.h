#pragma once

#include "Platform/Scene/SceneObject.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

namespace Platform {

// A template made by code: a recipe that builds a new, detached object with its children,
// components and links. Where a scene keeps a row template, each copy is built afresh by the
// recipe, so nothing has to be cloned and no link has to be retargeted.
class Prefab {
public:
    using Recipe = std::function<std::unique_ptr<SceneObject>()>;

    Prefab() = default;
    explicit Prefab(Recipe recipe) : recipe(std::move(recipe)) {}

    explicit operator bool() const { return static_cast<bool>(recipe); }

    // Builds a copy and places it under `parent` at `siblingIndex` (-1: last); its components
    // get their callbacks there, after the recipe has set every link. Throws std::logic_error
    // when the prefab is empty or its recipe made nothing.
    SceneObject& Instantiate(SceneObject& parent, int siblingIndex = -1) const
    {
        if (!recipe) throw std::logic_error("an empty prefab was asked for a copy under '" + parent.Path() + "'");
        auto made = recipe();
        if (!made) throw std::logic_error("a prefab's recipe made nothing under '" + parent.Path() + "'");
        return parent.AddChild(std::move(made), siblingIndex);
    }

private:
    Recipe recipe;
};

} // namespace Platform
