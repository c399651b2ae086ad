#pragma once

#include "Platform/Scene/Forward.h"

#include <memory>
#include <string>

namespace Platform {

// Engine internals of the scene: delivers component callbacks and keeps memory of destroyed
// objects alive while any callback is on the stack. Not for game code.
class ComponentCallbacks {
public:
    // Held by every engine operation that may run callbacks. Objects destroyed meanwhile are
    // freed when the outermost scope ends, so no callback or engine loop is left standing on
    // freed memory.
    class Scope {
    public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

    // Frees `object` when the outermost Scope ends (at once when none is open).
    static void Bury(std::unique_ptr<SceneObject> object);
    // Brings every component of the subtree in line with its object's activity: OnCreated and
    // OnShown for those that became active, OnHidden for those that stopped. Re-checks each
    // component right before its call, so callbacks may change anything.
    static void Refresh(SceneObject& top);
    static void Refresh(Component& component);
    // OnDestroyed for every created component of a subtree that is under a scene.
    static void NotifyDestroyed(SceneObject& top);
    // One frame of callbacks under `root`, on the components active when it starts.
    static void Frame(SceneObject& root, float frameSeconds);
    // OnApplicationPause or OnApplicationQuit of the components active under `root`.
    static void ApplicationPause(SceneObject& root, bool paused);
    static void ApplicationQuit(SceneObject& root);

private:
    enum class Callback { Created, Shown, Frame, Hidden, Destroyed, Paused, Resumed, Quit };
    // `callback` for every component shown under `root` when it starts that is still shown at
    // its turn (`frameSeconds` goes to OnFrame).
    static void Broadcast(SceneObject& root, Callback callback, float frameSeconds = 0);

    static bool Wanted(const Component& c);
    static void Sync(Component& c);
    static void Destroyed(Component& c);
    static void Call(Component& c, Callback callback, float frameSeconds = 0);
    static void Report(Component& c, Callback callback, const std::string& what);
};

} // namespace Platform
