#pragma once

#include "Platform/Core/Installed.h"
#include "Platform/Core/Lifetime.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Platform {
class BannerView;
class FullScreenAd;
} // namespace Platform

namespace Tandorel {

// The game's one wrapper of the advertising network: the banner at the bottom of the game
// screen, one interstitial and one rewarded advertisement kept loaded, shown on request with
// the outcome reported through callbacks, and what happens written to the log.
//
// Every callback reaches the game on the main thread, whatever thread the network answers on:
// the network's answers are moved to the main thread's queue and run at the start of a frame
// (a failure found at once, with nothing loaded or nothing that can show, is reported inside
// the caller's own call). Each show replaces the handlers of the advertisement it shows, and
// reports at most one outcome, so nothing reaches a caller from an earlier show or after the
// reward was paid. An answer to a load that a newer load replaced is dropped.
class AdsHelper {
public:
    // With the advertising units of the build settings.
    AdsHelper();
    AdsHelper(std::string bannerUnitId, std::string rewardedUnitId, std::string interstitialUnitId);
    ~AdsHelper();
    AdsHelper(const AdsHelper&) = delete;
    AdsHelper& operator=(const AdsHelper&) = delete;

    // The instance of the run, installed by the program (or test) that runs the game.
    static AdsHelper& Instance() { return Platform::Installed<AdsHelper>::Require("advertising service"); }
    using Scope = Platform::Installed<AdsHelper>::Scope;

    // Asks for a new banner (making the banner view first when there is none) and logs what the
    // view's previous load answered.
    void ShowBanner();
    // Removes the banner, if there is one.
    void HideBanner();
    // Drops the held advertisement of the kind and asks for a new one.
    void LoadRewardedAd();
    void LoadInterstitialAd();
    // `onCompletition` when the player earns the reward; `onFail` when no rewarded advertisement
    // can be shown (then a new one is asked for); `onClosedWithoutReward` when the player
    // closes it before the reward.
    void ShowRewardedAd(std::function<void()> onCompletition, std::function<void()> onFail,
                        std::function<void()> onClosedWithoutReward = {});
    // `onCompletition` when the advertisement closes; `onFail` when none can be shown.
    void ShowInterstitialAd(std::function<void()> onCompletition, std::function<void()> onFail);

    bool HasBanner() const { return bannerView != nullptr; }
    bool HasRewardedAd() const { return rewardedAd != nullptr; }
    bool HasInterstitialAd() const { return interstitialAd != nullptr; }

private:
    struct Show;
    enum class Kind { Rewarded, Interstitial };
    void Load(Kind kind);
    // Drops a held advertisement that could not open and asks for a new one.
    void Replace(Kind kind);
    std::unique_ptr<Platform::FullScreenAd>& Held(Kind kind) { return kind == Kind::Rewarded ? rewardedAd : interstitialAd; }

    std::string bannerUnitId;
    std::string rewardedUnitId;
    std::string interstitialUnitId;
    std::unique_ptr<Platform::BannerView> bannerView;
    std::unique_ptr<Platform::FullScreenAd> rewardedAd;
    std::unique_ptr<Platform::FullScreenAd> interstitialAd;
    uint64_t rewardedLoad = 0;     // the latest load of each kind; older answers are dropped
    uint64_t interstitialLoad = 0;
    Platform::LifeToken life;
};

} // namespace Tandorel
