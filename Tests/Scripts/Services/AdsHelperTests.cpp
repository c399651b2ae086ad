/*
 * Checks how AdsHelper loads, shows and replaces rewarded ads, interstitials and the banner, using
 * a fake network that answers when the test says so. A load is recorded with its callback, Fill
 * answers the newest one of a kind, and the test then plays the ad by calling its reward, close or
 * failure callback. Such answers wait for the next frame, so a test runs one with the rig before
 * looking at the results. Counts of handler calls, requests and log lines show the outcome.
 */
#include "Platform/Log/Log.h"
#include "Platform/Services/AdNetwork.h"
#include "Scripts/Services/AdsHelper.h"
#include "Tests/Platform/Scene/Recorder.h"

#include <gtest/gtest.h>

#include <thread>

using namespace Platform;
using Tandorel::AdsHelper;

namespace {

// An advertisement the test plays by hand.
struct FakeAd final : FullScreenAd {
    bool canShow = true;
    int shows = 0;
    // Kept from the last Show, so the test can decide when, and on which thread, the reward is
    // earned.
    std::function<void()> reward;
    // Optional flag set by the destructor, which shows whether the service still holds the ad. It
    // has to outlive the ad.
    bool* destroyed = nullptr;

    ~FakeAd() override
    {
        if (destroyed) *destroyed = true;
    }
    bool CanShow() const override { return canShow; }
    // Opens nothing and reports nothing by itself; reward, closing and failure come from the test.
    void Show(std::function<void()> onReward) override
    {
        ++shows;
        reward = std::move(onReward);
    }
    std::vector<AdapterResponse> AdapterResponses() const override { return {{"Fake network", "fake-1", std::nullopt}}; }
};

struct FakeBanner final : BannerView {
    int loads = 0;
    // Empty until a test fills it, like a view whose load has not been answered.
    std::vector<AdapterResponse> responses;
    void Load() override { ++loads; }
    std::vector<AdapterResponse> AdapterResponses() const override { return responses; }
};

// A network whose loads wait until the test answers them.
struct FakeNetwork final : AdNetwork {
    // One request together with its callback, so that loads can be answered late, out of order or
    // from another thread.
    struct PendingLoad {
        FullScreenAdKind kind;
        std::string unitId;
        LoadCallback done;
    };
    // Entries stay after they are answered, so the list also counts the requests made, the oldest
    // at index 0.
    std::vector<PendingLoad> loads;
    // Plain pointers to views handed over to the caller of CreateBanner; one may be followed only
    // while its view is alive.
    std::vector<FakeBanner*> banners;

    // Reports ready inside the call, so tests need no frame for the start-up.
    void Initialize(std::function<void()> onReady) override { onReady(); }
    std::unique_ptr<BannerView> CreateBanner(const std::string&) override
    {
        auto banner = std::make_unique<FakeBanner>();
        banners.push_back(banner.get());
        return banner;
    }
    void Load(FullScreenAdKind kind, const std::string& unitId, LoadCallback done) override
    {
        loads.push_back({kind, unitId, std::move(done)});
    }
    void SetConsentMetadata(const std::string&, bool) override {}
    void RequestAdvertisingId(AdvertisingIdCallback) override {}
    void ForgetAdvertisingId() override {}

    int LoadsOf(FullScreenAdKind kind) const
    {
        int n = 0;
        for (const auto& l : loads) n += l.kind == kind;
        return n;
    }
    // The newest load of the kind.
    PendingLoad& Last(FullScreenAdKind kind)
    {
        // Walks backwards: i is compared before it is lowered, so the body sees size - 1 down to
        // 0, and an empty list skips the loop without the unsigned index wrapping into use.
        for (size_t i = loads.size(); i-- > 0;)
            if (loads[i].kind == kind) return loads[i];
        // A test that answers a load nobody asked for fails here by exception.
        throw std::logic_error("no load of that kind");
    }
};

// Counts how often each outcome is reported. The handlers point back to this object, so it must
// not move or go away while a show may still call them.
struct Calls {
    int completed = 0, failed = 0, closedEarly = 0;
    std::function<void()> Completed() { return [this] { ++completed; }; }
    std::function<void()> Failed() { return [this] { ++failed; }; }
    std::function<void()> ClosedEarly() { return [this] { ++closedEarly; }; }
};

// The order of the members matters: the network and its scope come before the service, so they are
// in place when it is built and still there when it is destroyed.
struct Ads : ::testing::Test {
    TestSupport::SceneRig rig;
    FakeNetwork network;
    AdNetwork::Scope networkScope {network};
    AdsHelper ads {"banner-unit", "rewarded-unit", "interstitial-unit"};
    Log::Capture log;
    Calls calls;

    // Answers the newest load of the kind with an advertisement; the answer reaches the
    // service in the next frame.
    FakeAd* Fill(FullScreenAdKind kind)
    {
        auto ad = std::make_unique<FakeAd>();
        FakeAd* raw = ad.get();
        // Ownership goes to the callback, and the plain pointer stays usable only as long as the
        // service keeps the ad.
        network.Last(kind).done(std::move(ad), "");
        rig.Frames(1);
        return raw;
    }
    FakeAd* LoadedRewarded()
    {
        ads.LoadRewardedAd();
        return Fill(FullScreenAdKind::Rewarded);
    }
    FakeAd* LoadedInterstitial()
    {
        ads.LoadInterstitialAd();
        return Fill(FullScreenAdKind::Interstitial);
    }
};

} // namespace

TEST_F(Ads, RewardedOutcomes)
{
    // Nothing loaded: a load starts and the failure comes at once, inside the call.
    ads.ShowRewardedAd(calls.Completed(), calls.Failed(), calls.ClosedEarly());
    EXPECT_EQ(calls.failed, 1);
    // The total runs through the whole test: each of the five outcomes adds exactly one request,
    // ending at 5.
    EXPECT_EQ(network.LoadsOf(FullScreenAdKind::Rewarded), 1);
    EXPECT_EQ(network.loads[0].unitId, "rewarded-unit");

    // Loaded but it cannot be shown: the failure at once, and a new one is asked for.
    FakeAd* ad = Fill(FullScreenAdKind::Rewarded);
    // The log line carries the network's responses as JSON, with a missing error written as null.
    EXPECT_EQ(log.Count("AdsHelper.Rewarded ad loaded with response : "
                        R"([{"AdSourceName":"Fake network","AdSourceId":"fake-1","AdError":null}])"),
              1u);
    ad->canShow = false;
    ads.ShowRewardedAd(calls.Completed(), calls.Failed(), calls.ClosedEarly());
    EXPECT_EQ(calls.failed, 2);
    EXPECT_EQ(network.LoadsOf(FullScreenAdKind::Rewarded), 2);
    // The ad that could not be shown is given up, so nothing is held until the new load is
    // answered.
    EXPECT_FALSE(ads.HasRewardedAd());

    // Shown and failed to open: logged, the failure, a new load.
    ad = Fill(FullScreenAdKind::Rewarded);
    ads.ShowRewardedAd(calls.Completed(), calls.Failed(), calls.ClosedEarly());
    EXPECT_EQ(ad->shows, 1);
    ad->OnFailedToOpen("no window");
    EXPECT_EQ(calls.failed, 2) << "answers of the network reach the game in the next frame";
    rig.Frames(1);
    EXPECT_EQ(calls.failed, 3);
    EXPECT_EQ(log.Count("Rewarded ad failed to open full screen content with error : no window"), 1u);
    EXPECT_EQ(network.LoadsOf(FullScreenAdKind::Rewarded), 3);

    // Reward earned, then closed: the reward only, and a new load.
    ad = Fill(FullScreenAdKind::Rewarded);
    ads.ShowRewardedAd(calls.Completed(), calls.Failed(), calls.ClosedEarly());
    // Reward and closing arrive in the same frame. The closing must see that the reward was
    // earned, or closedEarly would count as well.
    ad->reward();
    ad->OnClosed();
    rig.Frames(1);
    EXPECT_EQ(calls.completed, 1);
    EXPECT_EQ(calls.closedEarly, 0);
    EXPECT_EQ(log.Count("Rewarded Ad full screen content closed."), 1u);
    EXPECT_EQ(network.LoadsOf(FullScreenAdKind::Rewarded), 4);

    // Closed before the reward: no reward and no failure; the caller hears it was left.
    ad = Fill(FullScreenAdKind::Rewarded);
    ads.ShowRewardedAd(calls.Completed(), calls.Failed(), calls.ClosedEarly());
    ad->OnClosed();
    rig.Frames(1);
    EXPECT_EQ(calls.completed, 1);
    EXPECT_EQ(calls.failed, 3);
    EXPECT_EQ(calls.closedEarly, 1);
    EXPECT_EQ(network.LoadsOf(FullScreenAdKind::Rewarded), 5);
}

TEST_F(Ads, InterstitialOutcomes)
{
    // Differs from the rewarded ad: showing with nothing loaded reports the failure but does not
    // ask for a load.
    ads.ShowInterstitialAd(calls.Completed(), calls.Failed());
    EXPECT_EQ(calls.failed, 1);
    EXPECT_EQ(network.LoadsOf(FullScreenAdKind::Interstitial), 0) << "nothing loaded starts no load";

    FakeAd* ad = LoadedInterstitial();
    ad->canShow = false;
    ads.ShowInterstitialAd(calls.Completed(), calls.Failed());
    EXPECT_EQ(calls.failed, 2);

    ad = Fill(FullScreenAdKind::Interstitial);
    ads.ShowInterstitialAd(calls.Completed(), calls.Failed());
    ad->OnFailedToOpen("busy");
    rig.Frames(1);
    EXPECT_EQ(calls.failed, 3);
    EXPECT_EQ(log.Count("Interstitial ad failed to open full screen content with error : busy"), 1u);

    ad = Fill(FullScreenAdKind::Interstitial);
    ads.ShowInterstitialAd(calls.Completed(), calls.Failed());
    // Taken just before the closing, so the check measures the one request that closing causes,
    // whatever the earlier steps asked for.
    const int loadsBefore = network.LoadsOf(FullScreenAdKind::Interstitial);
    ad->OnClosed();
    rig.Frames(1);
    // An interstitial has no reward, so its closing is what counts as completed.
    EXPECT_EQ(calls.completed, 1);
    EXPECT_EQ(calls.failed, 3);
    EXPECT_EQ(log.Count("Interstitial Ad full screen content closed."), 1u);
    EXPECT_EQ(network.LoadsOf(FullScreenAdKind::Interstitial), loadsBefore + 1);
}

TEST_F(Ads, AnInterstitialThatFailsToLoadIsNotAskedForAgainInThatRun)
{
    ads.LoadInterstitialAd();
    // A failed load is answered with no ad and an error text.
    network.Last(FullScreenAdKind::Interstitial).done(nullptr, "no fill");
    rig.Frames(1);
    EXPECT_EQ(log.Count("AdsHelper.Interstitial ad failed to load an ad with error : no fill"), 1u);
    // Each of the three shows fails at once, and the total of loads stays at the single request
    // made by hand.
    for (int i = 0; i < 3; ++i) ads.ShowInterstitialAd(calls.Completed(), calls.Failed());
    EXPECT_EQ(calls.failed, 3);
    EXPECT_EQ(network.LoadsOf(FullScreenAdKind::Interstitial), 1);
}

TEST_F(Ads, AnswersFromAnotherThreadRunOnTheMainThread)
{
    ads.LoadRewardedAd();
    auto made = std::make_unique<FakeAd>();
    FakeAd* ad = made.get();
    // Joined at once, so the answer has certainly been given before the next check. That the
    // service still holds no ad shows the answer is waiting for a frame.
    std::thread([&] { network.Last(FullScreenAdKind::Rewarded).done(std::move(made), ""); }).join();
    EXPECT_FALSE(ads.HasRewardedAd()) << "nothing runs on the network's thread";
    rig.Frames(1);
    ASSERT_TRUE(ads.HasRewardedAd());

    const auto mainThread = std::this_thread::get_id();
    // A default id stands for no thread, so a callback that never ran would fail the comparison
    // with the main thread.
    std::thread::id rewardedOn, closedOn;
    ads.ShowRewardedAd([&] { rewardedOn = std::this_thread::get_id(); }, calls.Failed());
    std::thread([&] {
        ad->reward();
        ad->OnClosed();
    }).join();
    ads.LoadInterstitialAd(); // the interstitial's closing is a caller's callback too
    // Fill runs a frame, so the reward and closing sent from the other thread above are already
    // delivered here.
    FakeAd* interstitial = Fill(FullScreenAdKind::Interstitial);
    ads.ShowInterstitialAd([&] { closedOn = std::this_thread::get_id(); }, calls.Failed());
    std::thread([&] { interstitial->OnClosed(); }).join();
    rig.Frames(1);
    EXPECT_EQ(rewardedOn, mainThread);
    EXPECT_EQ(closedOn, mainThread);
    EXPECT_EQ(calls.failed, 0);
}

TEST_F(Ads, NothingReachesACallerFromAnEarlierShowOrAfterTheReward)
{
    FakeAd* ad = LoadedRewarded();
    Calls first;
    ads.ShowRewardedAd(first.Completed(), first.Failed(), first.ClosedEarly());
    Calls second;
    // Shown twice before any answer comes, so the one failure that follows must go to the second
    // caller alone.
    ads.ShowRewardedAd(second.Completed(), second.Failed(), second.ClosedEarly()); // the same advertisement again
    ad->OnFailedToOpen("late");
    rig.Frames(1);
    EXPECT_EQ(first.failed, 0) << "the first show's handlers were replaced";
    EXPECT_EQ(second.failed, 1);

    ad = Fill(FullScreenAdKind::Rewarded);
    Calls paid;
    ads.ShowRewardedAd(paid.Completed(), paid.Failed(), paid.ClosedEarly());
    ad->reward();
    // Reward, failure and closing are all waiting when the frame runs. The reward comes first and
    // settles the show, so the other two must not reach the caller.
    ad->OnFailedToOpen("after the reward");
    ad->OnClosed();
    rig.Frames(1);
    EXPECT_EQ(paid.completed, 1);
    EXPECT_EQ(paid.failed, 0) << "no failure after the reward was paid";
    EXPECT_EQ(paid.closedEarly, 0);
}

TEST_F(Ads, AnAnswerToALoadThatANewerLoadReplacedIsDropped)
{
    ads.LoadRewardedAd();
    ads.LoadRewardedAd();
    ASSERT_EQ(network.loads.size(), 2u);
    // Declared before the ad that will write to it on destruction.
    bool olderDestroyed = false;
    auto older = std::make_unique<FakeAd>();
    older->destroyed = &olderDestroyed;
    // The newer load is answered first. When the older answer comes, its ad must be destroyed
    // without pushing out the one already held.
    network.loads[1].done(std::make_unique<FakeAd>(), "");
    rig.Frames(1);
    ASSERT_TRUE(ads.HasRewardedAd());
    network.loads[0].done(std::move(older), "");
    rig.Frames(1);
    EXPECT_TRUE(olderDestroyed) << "the older answer is not held";
    EXPECT_TRUE(ads.HasRewardedAd());
}

TEST_F(Ads, TheBannerKeepsOneViewAndLogsWhatItsLastLoadAnswered)
{
    // Hiding before any banner exists must do nothing, and the count of 1 below shows that it
    // created no view.
    ads.HideBanner(); // nothing to hide
    ads.ShowBanner();
    ASSERT_EQ(network.banners.size(), 1u);
    FakeBanner* banner = network.banners[0];
    EXPECT_EQ(banner->loads, 1);
    EXPECT_EQ(log.Count("AdsHelper.Response"), 0u) << "a new view holds no responses";
    // One response without an error, one with a text and one with an empty text. The first and the
    // last are both logged as NONE.
    banner->responses = {{"Source A", "a-1", std::nullopt}, {"Source B", "b-2", std::string("timeout")}, {"Source C", "c-3", std::string()}};
    ads.ShowBanner();
    // Showing again keeps the view and loads it once more. This second call logs the responses set
    // in between, since the first had none to log.
    EXPECT_EQ(network.banners.size(), 1u);
    EXPECT_EQ(banner->loads, 2);
    EXPECT_EQ(log.Count("AdsHelper.Response: Source A/a-1/NONE"), 1u);
    EXPECT_EQ(log.Count("AdsHelper.Response: Source B/b-2/timeout"), 1u);
    EXPECT_EQ(log.Count("AdsHelper.Response: Source C/c-3/NONE"), 1u);
    EXPECT_TRUE(ads.HasBanner());
    // Hiding gives the view up, so the earlier pointer is not used from here on and only the
    // number of views is checked.
    ads.HideBanner();
    EXPECT_FALSE(ads.HasBanner());
    ads.ShowBanner();
    EXPECT_EQ(network.banners.size(), 2u) << "after hiding, a new view";
}
