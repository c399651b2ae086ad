#pragma once

#include "Platform/Core/Lifetime.h"
#include "Platform/Services/AdNetwork.h"
#include "Platform/Services/Local/LocalServicesConfig.h"

#include <map>
#include <string>

namespace Platform::Local {

class Presenter;

// The advertising network of the desktop: loads complete after `adLoadSeconds` on the main
// thread's timed waits, and a full-screen advertisement is a placeholder the presenter draws,
// with a countdown of `adCountdownSeconds`. A rewarded advertisement can be closed at any
// moment and grants its reward when the countdown ends; an interstitial can be closed once its
// countdown has ended. The outcomes come from the configuration (no fill, failing to open,
// playing through by itself, closing early). A load that completes before Initialize has
// completed answers with an error. No device advertising identifier exists here, so the
// network has one of its own: a random identifier kept in the preference store under
// `AdvertisingIdKey`, drawn on the first request and drawn anew after ForgetAdvertisingId.
// Everything answers on the main thread; a load or a show in progress ends with the network
// or the scene.
class LocalAdNetwork final : public AdNetwork {
public:
    static constexpr const char* SourceName = "Local ad network";
    static constexpr const char* AdvertisingIdKey = "services.advertisingId";

    LocalAdNetwork(const LocalServicesConfig& config, Presenter& presenter);

    void Initialize(std::function<void()> onReady) override;
    std::unique_ptr<BannerView> CreateBanner(const std::string& unitId) override;
    void Load(FullScreenAdKind kind, const std::string& unitId, LoadCallback onLoaded) override;
    void SetConsentMetadata(const std::string& key, bool value) override;
    void RequestAdvertisingId(AdvertisingIdCallback onAnswer) override;
    void ForgetAdvertisingId() override;

    bool IsInitialized() const { return initialized; }
    const std::map<std::string, bool>& ConsentMetadata() const { return consentMetadata; }

    const LocalServicesConfig& Config() const { return config; }
    Presenter& GetPresenter() const { return presenter; }
    std::weak_ptr<const void> Life() const { return life.Watch(); }

private:
    const LocalServicesConfig& config;
    Presenter& presenter;
    std::map<std::string, bool> consentMetadata;
    bool initialized = false;
    bool initializing = false;
    LifeToken life;
};

} // namespace Platform::Local
