/*
 * Links a component to its surroundings and names it for error messages. The owner pointer decides
 * the outcome: without it Object throws, GetScene gives null and Tweens falls back to the current
 * scene.
 */
#include "Platform/Scene/Component.h"

#include "Platform/Scene/Scene.h"
#include "Platform/Scene/SceneObject.h"

#include <cxxabi.h>
#include <cstdlib>
#include <stdexcept>
#include <typeinfo>

namespace Platform {

namespace Detail {
std::weak_ptr<const void> WatchLife(const Component& component) { return component.WatchLife(); }
} // namespace Detail

namespace {
// Drops the namespaces of the outermost name: "Platform::Box<Game::Cell>" gives "Box<Game::Cell>".
std::string WithoutNamespace(const std::string& full)
{
    size_t start = 0;
    int depth = 0;
    for (size_t i = 0; i < full.size(); ++i) {
        char c = full[i];
        // Colons inside brackets belong to arguments and must not move the start: in
        // "Platform::Box<Game::Cell>" only the first pair counts, giving start = 10.
        if (c == '<' || c == '(') ++depth;
        else if (c == '>' || c == ')') --depth;
        else if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') start = i + 2;
    }
    return full.substr(start);
}
} // namespace

SceneObject& Component::Object() const
{
    if (!owner) throw std::logic_error("component " + TypeName() + " is not attached to an object");
    return *owner;
}

Scene* Component::GetScene() const { return owner ? owner->GetScene() : nullptr; }

Tweener& Component::Tweens() const
{
    if (Scene* scene = GetScene()) return scene->Tweens();
    return Scene::Current().Tweens();
}

std::string Component::TypeName() const
{
    // The class is polymorphic, so typeid of the object names the derived class, not Component.
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string full = status == 0 && demangled ? demangled : mangled;
    // The demangler allocates its result with malloc; on failure it is null, which free accepts.
    std::free(demangled);
    return WithoutNamespace(full);
}

std::unique_ptr<Component> Component::Clone() const
{
    throw std::logic_error("component " + TypeName() +
                           " cannot be copied: it takes no part in cloning (a component that does overrides Clone)");
}

} // namespace Platform
