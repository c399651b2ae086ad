/*
 * Keeps one rewarded and one interstitial advertisement in a slot each, and a banner view beside
 * them. Load empties a slot and asks the network for a new advertisement; the answer fills the
 * slot later, on the main thread. A show sets its handlers on the held advertisement, and they
 * share one Show object that lets a single outcome through. Handlers hold a watch on the helper's
 * life and check it before touching members, since they can run after the helper is gone.
 */
#include "Scripts/Services/AdsHelper.h"

#include "Platform/Log/Log.h"
#include "Platform/Scene/MainThread.h"
#include "Platform/Services/AdNetwork.h"
#include "Scripts/Services/ServiceSettings.h"

#include <nlohmann/json.hpp>

#include <exception>

namespace Tandorel {

using Platform::FullScreenAd;
using Platform::Log;
using Platform::OnMainThread;

// One show of an advertisement: it reports one outcome at most.
struct AdsHelper::Show {
    std::function<void()> onCompletition;
    std::function<void()> onFail;
    std::function<void()> onClosedWithoutReward;
    bool reported = false;

    void Report(const std::function<void()>& callback)
    {
        if (reported) return;
        // Set before the call, so a callback that throws or leads back here cannot cause a second
        // report.
        reported = true;
        if (callback) callback();
    }
};

namespace {

std::string ResponsesJson(const FullScreenAd& ad)
{
    // The ordered kind of JSON keeps the keys in the order written; the plain one would sort them.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& r : ad.AdapterResponses())
        list.push_back({{"AdSourceName", r.AdSourceName},
                        {"AdSourceId", r.AdSourceId},
                        {"AdError", r.ErrorMessage ? nlohmann::ordered_json(*r.ErrorMessage) : nlohmann::ordered_json(nullptr)}});
    return list.dump();
}

} // namespace

AdsHelper::AdsHelper()
    : AdsHelper(ServiceSettings::BannerAdUnit(), ServiceSettings::RewardedAdUnit(), ServiceSettings::InterstitialAdUnit())
{
}

AdsHelper::AdsHelper(std::string bannerUnitId, std::string rewardedUnitId, std::string interstitialUnitId)
    : bannerUnitId(std::move(bannerUnitId)), rewardedUnitId(std::move(rewardedUnitId)),
      interstitialUnitId(std::move(interstitialUnitId))
{
}

// Defined here, where BannerView and FullScreenAd are complete types; the header only declares
// them, and unique_ptr needs the full type to delete.
AdsHelper::~AdsHelper() = default;

void AdsHelper::ShowBanner()
{
    // The view is kept between calls, so a second call only loads again; HideBanner drops it.
    if (!bannerView) bannerView = Platform::AdNetwork::Current().CreateBanner(bannerUnitId);
    bannerView->Load();
    for (const auto& r : bannerView->AdapterResponses())
        Log::Info("AdsHelper.Response: " + r.AdSourceName + "/" + r.AdSourceId + "/" +
                  (r.ErrorMessage && !r.ErrorMessage->empty() ? *r.ErrorMessage : std::string("NONE")));
}

void AdsHelper::HideBanner() { bannerView.reset(); }

void AdsHelper::LoadRewardedAd() { Load(Kind::Rewarded); }

void AdsHelper::LoadInterstitialAd()
{
    // An exception from the request is logged and ends here, whereas LoadRewardedAd lets it
    // through to its caller.
    try {
        Load(Kind::Interstitial);
    } catch (const std::exception& e) {
        Log::Error(std::string("LoadInterstitialAd fail!!! ") + e.what());
    }
}

void AdsHelper::Load(Kind kind)
{
    // The slot stays empty until the answer comes, so a show requested in between reports failure.
    Held(kind).reset();
    const bool rewarded = kind == Kind::Rewarded;
    // The answer carries this number. If load 1 is still open when load 2 starts, the first answer
    // finds 1 against 2 and is dropped.
    const uint64_t load = ++(rewarded ? rewardedLoad : interstitialLoad);
    const std::string name = rewarded ? "Rewarded" : "Interstitial";
    std::function<void(std::unique_ptr<FullScreenAd>, const std::string&)> answered =
        [this, alive = life.Watch(), kind, load, name](std::unique_ptr<FullScreenAd> ad, const std::string& error) {
            // The life check must come first: the counters are members and cannot be read once the
            // helper is gone.
            if (alive.expired() || load != (kind == Kind::Rewarded ? rewardedLoad : interstitialLoad)) return;
            if (!ad || !error.empty()) {
                Log::Error("AdsHelper." + name + " ad failed to load an ad with error : " + error);
                return;
            }
            Log::Info("AdsHelper." + name + " ad loaded with response : " + ResponsesJson(*ad));
            Held(kind) = std::move(ad);
        };
    Platform::AdNetwork::Current().Load(rewarded ? Platform::FullScreenAdKind::Rewarded : Platform::FullScreenAdKind::Interstitial,
                                        rewarded ? rewardedUnitId : interstitialUnitId, OnMainThread(std::move(answered)));
}

void AdsHelper::Replace(Kind kind)
{
    if (kind == Kind::Rewarded) LoadRewardedAd();
    else LoadInterstitialAd();
}

void AdsHelper::ShowRewardedAd(std::function<void()> onCompletition, std::function<void()> onFail,
                               std::function<void()> onClosedWithoutReward)
{
    if (!rewardedAd) {
        LoadRewardedAd();
        if (onFail) onFail();
        return;
    }
    auto show = std::make_shared<Show>(Show {std::move(onCompletition), std::move(onFail), std::move(onClosedWithoutReward)});
    const auto alive = life.Watch();
    // Remembers which load the shown advertisement came from, so a late failure does not throw
    // away a newer one.
    const uint64_t load = rewardedLoad;
    rewardedAd->OnClosed = OnMainThread([this, alive, show] {
        if (alive.expired()) return;
        Log::Info("Rewarded Ad full screen content closed.");
        // Does nothing if the reward was already reported, as the flag in Show is then set.
        show->Report(show->onClosedWithoutReward);
        LoadRewardedAd();
    });
    rewardedAd->OnFailedToOpen = OnMainThread([this, alive, show, load](const std::string& error) {
        if (alive.expired()) return;
        Log::Error("Rewarded ad failed to open full screen content with error : " + error);
        show->Report(show->onFail);
        // An advertisement that failed once is not shown again: a new one is asked for.
        if (load == rewardedLoad) Replace(Kind::Rewarded);
    });
    if (rewardedAd->CanShow()) {
        rewardedAd->Show(OnMainThread([alive, show] {
            if (!alive.expired()) show->Report(show->onCompletition);
        }));
    } else {
        // This destroys the advertisement with its handlers; the local `show` keeps the callbacks
        // alive for the report.
        Replace(Kind::Rewarded);
        show->Report(show->onFail);
    }
}

void AdsHelper::ShowInterstitialAd(std::function<void()> onCompletition, std::function<void()> onFail)
{
    // Created outside the try block so that the catch can still report through it.
    auto show = std::make_shared<Show>(Show {std::move(onCompletition), std::move(onFail), {}});
    try {
        if (!interstitialAd) {
            show->Report(show->onFail);
            return;
        }
        const auto alive = life.Watch();
        const uint64_t load = interstitialLoad;
        interstitialAd->OnClosed = OnMainThread([this, alive, show] {
            if (alive.expired()) return;
            Log::Info("Interstitial Ad full screen content closed.");
            LoadInterstitialAd();
            show->Report(show->onCompletition);
        });
        interstitialAd->OnFailedToOpen = OnMainThread([this, alive, show, load](const std::string& error) {
            if (alive.expired()) return;
            Log::Error("Interstitial ad failed to open full screen content with error : " + error);
            show->Report(show->onFail);
            if (load == interstitialLoad) Replace(Kind::Interstitial);
        });
        if (interstitialAd->CanShow()) {
            // There is no reward to wait for, so the callback is empty and the outcome comes from
            // the two handlers above.
            interstitialAd->Show({});
        } else {
            Replace(Kind::Interstitial);
            show->Report(show->onFail);
        }
    } catch (const std::exception& e) {
        Log::Error("ShowInterstitialAd fail!!!");
        Log::Error(e.what());
        // Has no effect if an outcome was already reported, for example when onFail itself threw.
        show->Report(show->onFail);
    }
}

} // namespace Tandorel
