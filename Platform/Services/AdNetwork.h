#pragma once

#include "Platform/Core/Installed.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

// One mediated ad source's part in an ad network's answer.
struct AdapterResponse {
    std::string AdSourceName;
    std::string AdSourceId;
    std::optional<std::string> ErrorMessage; // none when the source answered without an error
};

// A banner view of the standard size at the bottom of the screen. Destroying the object
// removes the banner.
class BannerView {
public:
    virtual ~BannerView() = default;
    // Asks for a new banner with a new, empty request.
    virtual void Load() = 0;
    // What the sources answered to the view's last completed load; empty before one completed.
    virtual std::vector<AdapterResponse> AdapterResponses() const = 0;
};

// A loaded interstitial or rewarded advertisement, shown full screen. Each handler is one
// slot: setting it replaces the handler set before, so a show can leave no handler behind.
// A network may call the handlers (and the reward callback) on any thread.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    std::function<void()> OnClosed;
    std::function<void(const std::string& error)> OnFailedToOpen;

    virtual bool CanShow() const = 0;
    // Shows it; a rewarded advertisement calls `onReward` when the player has earned the reward.
    virtual void Show(std::function<void()> onReward) = 0;
    virtual std::vector<AdapterResponse> AdapterResponses() const = 0;
};

enum class FullScreenAdKind { Interstitial, Rewarded };

// The advertising network. Its answers may come on any thread; callers that touch the game
// move them to the main thread.
class AdNetwork {
public:
    // The advertisement, or none and the load error's text.
    using LoadCallback = std::function<void(std::unique_ptr<FullScreenAd> ad, const std::string& error)>;

    virtual ~AdNetwork() = default;
    // Starts the network; `onReady` runs once it is ready.
    virtual void Initialize(std::function<void()> onReady) = 0;
    virtual std::unique_ptr<BannerView> CreateBanner(const std::string& unitId) = 0;
    // Asks for an advertisement of the kind with a new, empty request; `onLoaded` runs once.
    virtual void Load(FullScreenAdKind kind, const std::string& unitId, LoadCallback onLoaded) = 0;
    // Consent metadata of the mediated networks ("gdpr.consent", "privacy.consent").
    virtual void SetConsentMetadata(const std::string& key, bool value) = 0;

    // The advertising identifier, answered later (never inside this call); empty when the
    // network has none.
    using AdvertisingIdCallback = std::function<void(const std::string& id)>;
    virtual void RequestAdvertisingId(AdvertisingIdCallback onAnswer) = 0;
    // The player's account is gone: an identifier the network made of its own is forgotten,
    // and the next request answers with a new one. (A device's own advertising identifier is
    // the player's to reset in the system settings; a network over it keeps it.)
    virtual void ForgetAdvertisingId() = 0;

    static AdNetwork& Current() { return Installed<AdNetwork>::Require("advertising network"); }
    using Scope = Installed<AdNetwork>::Scope;
};

} // namespace Platform
