#include "Scripts/Services/AdsHelper.h"

#include "Platform/Log/Log.h"

namespace Tandorel {

AdsHelper& AdsHelper::Instance()
{
    static AdsHelper instance;
    return instance;
}

void AdsHelper::ShowRewardedAd(const std::function<void()>&, const std::function<void()>& onFail)
{
    Platform::Log::Info("Ads: no rewarded advertisement is loaded (no advertising network on this platform)");
    if (onFail) onFail();
}

void AdsHelper::ShowInterstitialAd(const std::function<void()>&, const std::function<void()>& onFail)
{
    Platform::Log::Info("Ads: no interstitial advertisement is loaded (no advertising network on this platform)");
    if (onFail) onFail();
}

void AdsHelper::ShowBanner() { Platform::Log::Info("Ads: banner asked for (no advertising network on this platform)"); }
void AdsHelper::HideBanner() {}
void AdsHelper::LoadRewardedAd() {}
void AdsHelper::LoadInterstitialAd() {}

} // namespace Tandorel
