/*
 * Suspends a task by handing its handle to the current scheduler, milliseconds converted to ticks.
 */
#include "Platform/Tasks/Delay.h"

#include "Platform/Tasks/Scheduler.h"
#include "Platform/Time/TimeSpan.h"

namespace Platform {

void Delay::await_suspend(Task::Handle handle) const
{
    Scheduler::Current().WaitFor(handle, milliseconds * TimeSpan::TicksPerMillisecond);
}

} // namespace Platform
