/*
 * Queues callables under a mutex and runs them in batches on the thread that drains. Post and
 * Drain share only the pending list, and the lock is never held while work runs.
 */
#include "Platform/Tasks/MainThreadQueue.h"

#include "Platform/Log/FatalError.h"
#include "Platform/Log/Log.h"

#include <exception>
#include <string>

namespace Platform {

void MainThreadQueue::Post(std::function<void()> work)
{
    // An empty function would throw std::bad_function_call when drained.
    if (!work) return;
    std::lock_guard lock(mutex);
    pending.push_back(std::move(work));
}

void MainThreadQueue::Drain()
{
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex);
        // Swapping the list out lets running work call Post without deadlocking on this mutex.
        batch.swap(pending);
    }
    for (size_t i = 0; i < batch.size(); ++i) {
        try {
            batch[i]();
        } catch (const FatalError&) {
            // The run ends; what was not reached yet stays queued, in order.
            std::lock_guard lock(mutex);
            // If the first of A, B, C throws, B and C go back ahead of anything posted meanwhile;
            // A is dropped.
            pending.insert(pending.begin(), std::make_move_iterator(batch.begin() + static_cast<long>(i) + 1),
                           std::make_move_iterator(batch.end()));
            throw;
        } catch (const std::exception& e) {
            Log::Error(std::string("Unhandled error in work posted to the main thread: ") + e.what());
        } catch (...) {
            Log::Error("Unhandled error in work posted to the main thread: an exception that is not a std::exception");
        }
    }
}

size_t MainThreadQueue::PendingCount() const
{
    std::lock_guard lock(mutex);
    return pending.size();
}

} // namespace Platform
