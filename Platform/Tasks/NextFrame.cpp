/*
 * Parks the awaiting task with the current scheduler until a later frame.
 */
#include "Platform/Tasks/NextFrame.h"

#include "Platform/Tasks/Scheduler.h"

namespace Platform {

void NextFrame::await_suspend(Task::Handle handle) const { Scheduler::Current().WaitNextFrame(handle); }

} // namespace Platform
