#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

namespace Platform {

class Lifetime;

// A timed step of the main thread, written as a coroutine: `Task Blink() { co_await Delay(500); ... }`.
//
// Eager: the body runs inside the call that makes the task, up to its first suspension.
// `co_await std::move(child)` (or `co_await Child()`) suspends until the child finishes, then
// resumes the awaiter directly; an error thrown in the child is rethrown there.
// Dropping an unfinished Task destroys its frame: the step is cancelled where it waits. To let
// it run on its own, Detach() it or Spawn() it with an owner.
//
// Trap: the frame keeps the parameters, not a lambda's captures. A capturing lambda coroutine
// reads its captures through the closure object, which must outlive the task; a member function
// or a free function taking its inputs as parameters has no such trap.
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // An empty task: done, nothing to await.
    Task() = default;
    Task(Task&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Task& operator=(Task&& other) noexcept;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task();

    bool IsDone() const { return !handle || handle.done(); }

    // Fire and forget: the frame frees itself when the body ends. An error escaping the body is
    // written to the error log ("Unhandled error in a timed step: ...") and goes no further,
    // except a FatalError: it leaves the call that ran the body (Detach itself, or the
    // scheduler's ResumeDue, so Scene::Step) to end the run.
    void Detach() &&;

    class Awaiter;
    Awaiter operator co_await() && noexcept;

    struct promise_type {
        Task get_return_object() noexcept { return Task(Handle::from_promise(*this)); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept;
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        // The coroutine resumed when this one finishes, and its promise.
        std::coroutine_handle<> continuation;
        promise_type* awaiter = nullptr;
        std::exception_ptr error;
        bool errorSeen = false;
        bool detached = false;
        // Set by Spawn with an owner: once the owner is gone the chain is never resumed.
        bool hasOwner = false;
        std::weak_ptr<const void> owner;
        // Watched by the scheduler, so a wait whose frame was destroyed is dropped.
        std::shared_ptr<const char> life = std::make_shared<const char>('\0');
    };

private:
    friend void Spawn(Task&&, const Lifetime*);
    friend void Spawn(Task&&, std::weak_ptr<const void>);

    explicit Task(Handle h) : handle(h) {}
    void SetOwner(std::weak_ptr<const void> owner);

    Handle handle;
};

namespace Detail {
// Logs the error of a finished task nobody awaited. A FatalError is not logged but kept, for
// RethrowFatalTaskError.
void ReportTaskError(Task::promise_type& promise);
// Rethrows a FatalError kept by ReportTaskError: it ends the run, so nothing swallows it.
void RethrowFatalTaskError();
// The outermost task of the chain `promise` belongs to (the one nobody awaits).
Task::promise_type& RootOf(Task::promise_type& promise);
} // namespace Detail

inline auto Task::promise_type::final_suspend() noexcept
{
    struct Final {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept
        {
            auto& p = h.promise();
            if (p.continuation) return p.continuation;
            if (p.detached) {
                Detail::ReportTaskError(p);
                h.destroy();
            }
            return std::noop_coroutine();
        }
        void await_resume() const noexcept {}
    };
    return Final{};
}

// Suspends the awaiting coroutine until the child finishes; the child hands control straight
// back to it.
class Task::Awaiter {
public:
    explicit Awaiter(Handle child) : child(child) {}

    bool await_ready() const noexcept { return !child || child.done(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> parent) noexcept
    {
        child.promise().continuation = parent;
        if constexpr (std::is_same_v<P, promise_type>) child.promise().awaiter = &parent.promise();
    }
    void await_resume() const
    {
        if (child && child.promise().error) {
            child.promise().errorSeen = true;
            std::rethrow_exception(child.promise().error);
        }
    }

private:
    Handle child;
};

inline Task::Awaiter Task::operator co_await() && noexcept { return Awaiter(handle); }

} // namespace Platform
