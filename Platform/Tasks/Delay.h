#pragma once

#include "Platform/Tasks/Task.h"

#include <chrono>

namespace Platform {

// `co_await Delay(250)`: resumes in the first frame (step 4 of Scene::Step) in which the steady
// clock of Scene::Current() has moved at least that far since the wait began. Negative waits
// count as 0. Only inside a Task; with no scene the wait throws std::logic_error into the task.
class Delay {
public:
    explicit Delay(int milliseconds) : milliseconds(milliseconds) {}
    explicit Delay(std::chrono::milliseconds span) : milliseconds(span.count()) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle handle) const;
    void await_resume() const noexcept {}

private:
    int64_t milliseconds = 0;
};

} // namespace Platform
