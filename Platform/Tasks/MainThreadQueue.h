#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace Platform {

// Work handed to the main thread from anywhere: Post from any thread, Drain on the main thread
// (Scene::Step does it first in every frame).
class MainThreadQueue {
public:
    // Thread-safe. Work posted during a Drain runs in the next one.
    void Post(std::function<void()> work);
    // Runs, in posting order, what was posted before this call began. An error escaping one
    // piece of work is logged and the rest still runs; a FatalError leaves Drain (ending the
    // run) and what was not reached stays queued.
    void Drain();
    size_t PendingCount() const;

private:
    mutable std::mutex mutex;
    std::vector<std::function<void()>> pending;
};

} // namespace Platform
