#pragma once

#include <functional>

namespace Tandorel {

// The advertising service: banner, interstitial and rewarded advertisements. No advertising
// network is connected on this platform yet: nothing ever loads, so every full-screen request
// reports its failure at once, as the service does when no advertisement is loaded.
class AdsHelper {
public:
    static AdsHelper& Instance();

    void ShowRewardedAd(const std::function<void()>& onCompletition, const std::function<void()>& onFail);
    void ShowInterstitialAd(const std::function<void()>& onCompletition, const std::function<void()>& onFail);
    void ShowBanner();
    void HideBanner();
    void LoadRewardedAd();
    void LoadInterstitialAd();
};

} // namespace Tandorel
