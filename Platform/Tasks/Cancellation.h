#pragma once

#include <atomic>
#include <memory>

namespace Platform {

// A cheap copy that tells whether its source asked to cancel. A default token is never cancelled.
// Safe to read from any thread.
class CancellationToken {
public:
    CancellationToken() = default;

    bool IsCancellationRequested() const { return state && state->load(std::memory_order_acquire); }
    // False for a default token, which nothing can cancel.
    bool CanBeCancelled() const { return state != nullptr; }

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<const std::atomic<bool>> state) : state(std::move(state)) {}

    std::shared_ptr<const std::atomic<bool>> state;
};

// Hands out tokens and cancels them all at once; cancelling is final. Copies share the state.
class CancellationTokenSource {
public:
    void Cancel() { state->store(true, std::memory_order_release); }
    bool IsCancellationRequested() const { return state->load(std::memory_order_acquire); }
    CancellationToken Token() const { return CancellationToken(state); }

private:
    std::shared_ptr<std::atomic<bool>> state = std::make_shared<std::atomic<bool>>(false);
};

} // namespace Platform
