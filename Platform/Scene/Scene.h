#pragma once

#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/WeakRef.h"
#include "Platform/Tasks/MainThreadQueue.h"
#include "Platform/Tasks/Scheduler.h"
#include "Platform/Tween/Tweener.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Platform {

class Clock;

// The frame loop of one scene. Main thread only (except Queue().Post).
//
// Step runs one frame in this order:
//   1. the main-thread queue is drained;
//   2. the input stage (pointer events);
//   3. OnFrame of every component active in the hierarchy, in hierarchy order, on a snapshot
//      taken as the stage begins: components added meanwhile wait for the next frame, those
//      destroyed or deactivated meanwhile are skipped;
//   4. the scheduler resumes due timed waits and next-frame waits;
//   5. tweens step by frameSeconds;
//   6. deferred destructions (Destroy()) run, including those asked for during this step;
//   7. the late stage (layout, drawing).
class Scene {
public:
    explicit Scene(Clock& clock);
    // Hides and destroys every object (OnHidden, OnDestroyed), frees the frames of waiting
    // detached tasks, then frees the objects. Whatever the callbacks write to must outlive it.
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // Always active; cannot be moved, deactivated or destroyed.
    SceneObject& Root() { return *root; }
    const SceneObject& Root() const { return *root; }
    Clock& GetClock() const { return clock; }
    Scheduler& Tasks() { return scheduler; }
    Tweener& Tweens() { return tweener; }
    MainThreadQueue& Queue() { return *queue; }
    // The same queue, for work posted from other threads: it lives as long as a holder does,
    // so a post after the scene ended reaches nothing instead of a freed queue.
    std::weak_ptr<MainThreadQueue> SharedQueue() const { return queue; }
    // Frames begun so far: 0 before the first Step, N during and after the N-th.
    uint64_t FrameCount() const { return frameCount; }

    // One frame of `frameSeconds` (the time since the previous frame). Does not move the clock:
    // the game's clock is real time, a test advances its ManualClock. Not re-entrant: a Step
    // from inside a frame throws std::logic_error.
    void Step(float frameSeconds);
    // Tells every active component that the application goes to the background or comes
    // back (OnApplicationPause), or ends cleanly (OnApplicationQuit). Between frames only.
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();
    void SetInputStage(std::function<void()> stage) { inputStage = std::move(stage); }
    void SetLateStage(std::function<void()> stage) { lateStage = std::move(stage); }

    // The scene being stepped; between frames, the most recently made scene still alive.
    // Timed waits (Delay, NextFrame) go to its scheduler. Throws std::logic_error when there is
    // no scene at all.
    static Scene& Current();
    // Same, or nullptr when there is no scene.
    static Scene* TryCurrent();

private:
    friend class SceneObject;

    void DeferDestroy(SceneObject& object) { pendingDestroys.emplace_back(&object); }
    void RunDeferredDestroys();

    Clock& clock;
    std::shared_ptr<MainThreadQueue> queue = std::make_shared<MainThreadQueue>();
    Scheduler scheduler;
    Tweener tweener;
    std::unique_ptr<SceneObject> root;
    std::function<void()> inputStage;
    std::function<void()> lateStage;
    std::vector<WeakRef<SceneObject>> pendingDestroys;
    uint64_t frameCount = 0;
    bool stepping = false;
};

} // namespace Platform
