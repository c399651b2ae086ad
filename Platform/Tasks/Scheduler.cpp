#include "Platform/Tasks/Scheduler.h"

#include "Platform/Time/Clock.h"

#include <algorithm>
#include <stdexcept>

namespace Platform {

namespace {
// Schedulers alive, oldest first, and the one being stepped.
std::vector<Scheduler*> liveSchedulers;
Scheduler* steppedScheduler = nullptr;
} // namespace

Scheduler::Scheduler(const Clock& clock) : clock(clock) { liveSchedulers.push_back(this); }

Scheduler::~Scheduler()
{
    Clear();
    liveSchedulers.erase(std::remove(liveSchedulers.begin(), liveSchedulers.end(), this), liveSchedulers.end());
    if (steppedScheduler == this) steppedScheduler = nullptr;
}

Scheduler& Scheduler::Current()
{
    if (steppedScheduler) return *steppedScheduler;
    // A scheduler lives and dies with its scene, so none means no scene.
    if (liveSchedulers.empty()) throw std::logic_error("Scene::Current: no scene exists");
    return *liveSchedulers.back();
}

Scheduler::Stepping::Stepping(Scheduler& scheduler) : previous(steppedScheduler) { steppedScheduler = &scheduler; }
Scheduler::Stepping::~Stepping() { steppedScheduler = previous; }

void Scheduler::Clear()
{
    // Freeing a frame runs its locals' destructors, which may start more waits.
    while (!waits.empty()) {
        auto pending = std::move(waits);
        waits.clear();
        for (auto& wait : pending) {
            if (wait.life.expired()) continue;
            auto& root = Detail::RootOf(wait.handle.promise());
            if (root.detached) Task::Handle::from_promise(root).destroy();
        }
    }
}

void Scheduler::BeginFrame() { ++frame; }

void Scheduler::ResumeDue()
{
    if (resuming) return;
    if (frame == resumedFrame) ++frame;
    resumedFrame = frame;
    resuming = true;
    const int64_t now = clock.SteadyTicks();
    const uint64_t passBegan = nextOrder;
    std::vector<Wait> due;
    std::vector<Wait> still;
    for (auto& wait : waits) {
        // A wait whose frame is gone (its task was dropped) is forgotten here.
        if (wait.life.expired()) continue;
        bool ready = wait.order < passBegan && (wait.nextFrame ? wait.beganInFrame < frame : wait.due <= now);
        (ready ? due : still).push_back(std::move(wait));
    }
    waits = std::move(still);
    std::stable_sort(due.begin(), due.end(), [](const Wait& a, const Wait& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    // Each resumption may end, start or destroy other tasks: Resume checks every wait afresh.
    for (size_t i = 0; i < due.size(); ++i) {
        Resume(due[i]);
        try {
            Detail::RethrowFatalTaskError();
        } catch (...) {
            // The run ends; the waits not reached stay, so their frames are freed with the scheduler.
            waits.insert(waits.end(), std::make_move_iterator(due.begin() + static_cast<long>(i) + 1),
                         std::make_move_iterator(due.end()));
            resuming = false;
            throw;
        }
    }
    resuming = false;
}

void Scheduler::WaitFor(Task::Handle handle, int64_t ticks)
{
    Wait wait;
    wait.due = clock.SteadyTicks() + std::max<int64_t>(ticks, 0);
    wait.handle = handle;
    Add(std::move(wait));
}

void Scheduler::WaitNextFrame(Task::Handle handle)
{
    Wait wait;
    wait.due = clock.SteadyTicks();
    wait.nextFrame = true;
    wait.beganInFrame = frame;
    wait.handle = handle;
    Add(std::move(wait));
}

void Scheduler::Add(Wait wait)
{
    wait.order = nextOrder++;
    wait.life = wait.handle.promise().life;
    waits.push_back(std::move(wait));
}

void Scheduler::Resume(const Wait& wait)
{
    if (wait.life.expired()) return;
    auto& root = Detail::RootOf(wait.handle.promise());
    if (root.hasOwner && root.owner.expired()) {
        // The owner is gone: free the whole chain once, from its outermost frame.
        if (root.detached) Task::Handle::from_promise(root).destroy();
        return;
    }
    wait.handle.resume();
}

} // namespace Platform
