#pragma once

#include "Platform/Core/Lifetime.h"
#include "Platform/Services/SocialNetwork.h"

namespace Platform::Local {

// The social network of the desktop: it initialises in the next frame, and an app activation
// is written to the log, where the real network would count it.
class LocalSocialNetwork final : public SocialNetwork {
public:
    bool IsInitialized() const override { return initialized; }
    void Initialize(std::function<void()> done) override;
    void ActivateApp() override;

    int Activations() const { return activations; }

private:
    bool initialized = false;
    int activations = 0;
    LifeToken life;
};

} // namespace Platform::Local
