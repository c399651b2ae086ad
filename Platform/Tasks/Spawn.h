#pragma once

#include "Platform/Scene/Forward.h"
#include "Platform/Tasks/Task.h"

#include <memory>

namespace Platform {

// Runs `task` on its own (as Detach does). With an owner: once the owner is destroyed the task
// is never resumed again, and its frame (with every task it awaits) is freed at the point where
// it would have resumed. A null owner is no owner.
void Spawn(Task&& task);
void Spawn(Task&& task, const SceneObject* owner);
void Spawn(Task&& task, const Component* owner);
// The same with the life of anything else (a LifeToken's Watch()).
void Spawn(Task&& task, std::weak_ptr<const void> owner);

} // namespace Platform
