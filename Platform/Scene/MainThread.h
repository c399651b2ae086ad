#pragma once

#include "Platform/Scene/Scene.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <utility>

namespace Platform {

// Wraps `work` for a service that may answer on any thread: calling the wrapper posts the call,
// with its arguments moved along, to the main-thread queue of the scene current when the
// wrapper was made, so `work` runs on the main thread at the start of the next frame. A call
// after that scene ended runs nothing. Make the wrapper on the main thread, with a scene.
template <class... Args>
std::function<void(Args...)> OnMainThread(std::function<void(Args...)> work)
{
    Scene* scene = Scene::TryCurrent();
    if (!scene) throw std::logic_error("OnMainThread needs a scene");
    std::weak_ptr<MainThreadQueue> target = scene->SharedQueue();
    auto shared = std::make_shared<std::function<void(Args...)>>(std::move(work));
    return [target, shared](Args... args) {
        auto queue = target.lock();
        if (!queue) return;
        auto values = std::make_shared<std::tuple<std::decay_t<Args>...>>(std::forward<Args>(args)...);
        queue->Post([shared, values] { std::apply(*shared, std::move(*values)); });
    };
}

// The same for a lambda or any other callable with one call signature, which it takes from it.
template <class Work>
auto OnMainThread(Work work) -> decltype(std::function(std::move(work)))
{
    std::function function(std::move(work));
    return OnMainThread(std::move(function));
}

} // namespace Platform
