#pragma once

#include "Platform/Core/Lifetime.h"
#include "Platform/Tasks/Task.h"

#include <memory>

namespace Platform {

// Runs `task` on its own (as Detach does). With an owner: once the owner is destroyed the task
// is never resumed again, and its frame (with every task it awaits) is freed at the point where
// it would have resumed. The owner is a scene object or a component; a null owner is no owner.
void Spawn(Task&& task);
void Spawn(Task&& task, const Lifetime* owner);
// The same with the life of anything else (a LifeToken's Watch()).
void Spawn(Task&& task, std::weak_ptr<const void> owner);

} // namespace Platform
