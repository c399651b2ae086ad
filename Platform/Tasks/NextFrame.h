#pragma once

#include "Platform/Tasks/Task.h"

namespace Platform {

// `co_await NextFrame()`: resumes in step 4 of the next frame of Scene::Current(). Only inside a
// Task; with no scene the wait throws std::logic_error into the task.
class NextFrame {
public:
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle handle) const;
    void await_resume() const noexcept {}
};

} // namespace Platform
