/*
 * Ends the life of task frames. A dropped Task destroys its frame, while Detach leaves an
 * unfinished one to final_suspend, which frees it when the body ends. On both paths the error of a
 * finished task goes through ReportTaskError, which logs it or keeps a FatalError for
 * RethrowFatalTaskError, since destructors and final_suspend must not throw.
 */
#include "Platform/Tasks/Task.h"

#include "Platform/Log/FatalError.h"
#include "Platform/Log/Log.h"
#include "Platform/Tasks/Spawn.h"

#include <string>

namespace Platform {

Task& Task::operator=(Task&& other) noexcept
{
    if (this != &other) {
        // The old frame is destroyed at the end of this block, when `handle` already holds the new
        // one.
        Task dropped(std::move(*this));
        handle = std::exchange(other.handle, {});
    }
    return *this;
}

Task::~Task()
{
    if (!handle) return;
    if (handle.done()) Detail::ReportTaskError(handle.promise());
    handle.destroy();
}

void Task::Detach() &&
{
    if (!handle) return;
    // Emptied first, so the destructor of this Task cannot destroy the frame a second time.
    Handle h = std::exchange(handle, {});
    if (h.done()) {
        Detail::ReportTaskError(h.promise());
        h.destroy();
        Detail::RethrowFatalTaskError();
    } else {
        h.promise().detached = true;
    }
}

void Task::SetOwner(std::weak_ptr<const void> owner)
{
    if (!handle || handle.done()) return;
    handle.promise().hasOwner = true;
    handle.promise().owner = std::move(owner);
}

void Spawn(Task&& task) { std::move(task).Detach(); }

void Spawn(Task&& task, const Lifetime* owner)
{
    // The owner must be set before Detach, which empties the handle that SetOwner writes through.
    if (owner) task.SetOwner(owner->WatchLife());
    std::move(task).Detach();
}

void Spawn(Task&& task, std::weak_ptr<const void> owner)
{
    task.SetOwner(std::move(owner));
    std::move(task).Detach();
}

namespace Detail {

namespace {
std::exception_ptr fatalTaskError;
}

void ReportTaskError(Task::promise_type& promise)
{
    if (!promise.error || promise.errorSeen) return;
    promise.errorSeen = true;
    try {
        std::rethrow_exception(promise.error);
    } catch (const FatalError&) {
        // The first FatalError wins until it is rethrown.
        if (!fatalTaskError) fatalTaskError = promise.error;
    } catch (const std::exception& e) {
        Log::Error(std::string("Unhandled error in a timed step: ") + e.what());
    } catch (...) {
        Log::Error("Unhandled error in a timed step: an exception that is not a std::exception");
    }
}

void RethrowFatalTaskError()
{
    if (auto error = std::exchange(fatalTaskError, nullptr)) std::rethrow_exception(error);
}

Task::promise_type& RootOf(Task::promise_type& promise)
{
    Task::promise_type* p = &promise;
    while (p->awaiter) p = p->awaiter;
    return *p;
}

} // namespace Detail

} // namespace Platform
