#include "Platform/Tasks/NextFrame.h"

#include "Platform/Scene/Scene.h"
#include "Platform/Tasks/Scheduler.h"

namespace Platform {

void NextFrame::await_suspend(Task::Handle handle) const { Scene::Current().Tasks().WaitNextFrame(handle); }

} // namespace Platform
