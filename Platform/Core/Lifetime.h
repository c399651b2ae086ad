#pragma once

#include <memory>

namespace Platform {

// The liveness mark of a scene object or a component, watched by weak handles, tasks and tweens.
// A copy is a new life: it never shares the state of the token it was copied from.
class LifeToken {
public:
    LifeToken() = default;
    LifeToken(const LifeToken&) : LifeToken() {}
    LifeToken& operator=(const LifeToken&) { return *this; }

    // Every watch taken so far reports the end; the token cannot come back to life.
    void Expire() { state.reset(); }
    bool Alive() const { return state != nullptr; }
    // An expired token hands out watches that are expired already.
    std::weak_ptr<const void> Watch() const { return state; }

private:
    std::shared_ptr<const char> state = std::make_shared<const char>('\0');
};

// Something whose end timed steps and tweens watch: a scene object or a component. A task
// spawned with it as owner, or a tween aimed at it, stops once it is destroyed; they keep only
// a watch, never the thing itself, so they need nothing of the scene.
class Lifetime {
public:
    // Expires once this is destroyed (for a scene object, when its destruction runs).
    std::weak_ptr<const void> WatchLife() const { return life.Watch(); }

protected:
    Lifetime() = default;
    // A copy starts a life of its own.
    Lifetime(const Lifetime&) = default;
    Lifetime& operator=(const Lifetime&) = default;
    ~Lifetime() = default;

    LifeToken life;
};

} // namespace Platform
