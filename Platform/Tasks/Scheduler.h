#pragma once

#include "Platform/Tasks/Task.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Platform {

class Clock;

// The timed waits of the main thread. Holds only waiting handles, never a task: a wait whose
// frame was destroyed meanwhile is dropped, never resumed. Scene::Step drives it.
//
// Order of a pass: due time first, then the order in which the waits began. A wait that
// begins during a pass (a resumed task that waits again, even for 0 ms) waits for the next pass.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock);
    // Frees the frames of detached tasks still waiting, as Clear does.
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Starts a frame; Scene::Step calls it first. Next-frame waits that began before it are due
    // in the following ResumeDue. Two ResumeDue with no BeginFrame between count as two frames.
    void BeginFrame();
    // Resumes every wait that is due: timed waits whose time has come on the clock's steady
    // reading, next-frame waits begun before the current frame. Scene::Step calls it in step 4.
    void ResumeDue();
    // Waits not yet resumed (some may belong to frames already gone, until the next pass).
    size_t WaitingCount() const { return waits.size(); }
    // Frees the frames of detached tasks still waiting (with every task they await) and forgets
    // every wait; tasks held by a Task object are never resumed but stay its to free. The scene
    // calls it as it ends, before its objects go, so no frame outlives what it points to.
    void Clear();

    // For the awaitables: `handle` resumes once the steady clock has moved `ticks` from now.
    void WaitFor(Task::Handle handle, int64_t ticks);
    // For the awaitables: `handle` resumes in the next frame.
    void WaitNextFrame(Task::Handle handle);

    // Where the awaitables (Delay, NextFrame) wait: the scheduler of the scene being stepped,
    // else the one made last that is still alive (every scene has one, made with it), which is
    // the scheduler of Scene::Current(). Throws std::logic_error when there is none.
    static Scheduler& Current();
    // Marks a scheduler as the one being stepped while it lives; Scene::Step holds one. Nests.
    class Stepping {
    public:
        explicit Stepping(Scheduler& scheduler);
        ~Stepping();
        Stepping(const Stepping&) = delete;
        Stepping& operator=(const Stepping&) = delete;

    private:
        Scheduler* previous;
    };

private:
    struct Wait {
        int64_t due = 0;
        uint64_t order = 0;
        // 0 for a timed wait; otherwise the frame in which the wait began.
        uint64_t beganInFrame = 0;
        bool nextFrame = false;
        Task::Handle handle;
        std::weak_ptr<const char> life;
    };

    void Add(Wait wait);
    // Resumes the wait, or frees the chain when its owner is gone.
    static void Resume(const Wait& wait);

    const Clock& clock;
    std::vector<Wait> waits;
    uint64_t nextOrder = 0;
    uint64_t frame = 0;
    uint64_t resumedFrame = 0;
    bool resuming = false;
};

} // namespace Platform
