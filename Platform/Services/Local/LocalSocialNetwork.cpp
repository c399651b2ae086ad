/*
 * Initialize finishes a frame later in a spawned task that the life token watches.
 */
#include "Platform/Services/Local/LocalSocialNetwork.h"

#include "Platform/Log/Log.h"
#include "Platform/Tasks/NextFrame.h"
#include "Platform/Tasks/Spawn.h"

namespace Platform::Local {

void LocalSocialNetwork::Initialize(std::function<void()> done)
{
    // State and callback are parameters because the coroutine keeps those, while captures would
    // die with the lambda.
    auto start = [](bool& initialized, std::function<void()> done) -> Task {
        co_await NextFrame();
        initialized = true;
        if (done) done();
    };
    Spawn(start(initialized, std::move(done)), life.Watch());
}

void LocalSocialNetwork::ActivateApp()
{
    ++activations;
    Log::Info("Social network: app activation reported");
}

} // namespace Platform::Local
