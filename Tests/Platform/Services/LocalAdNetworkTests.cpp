/*
 * Drives the local advertising network through simulated frames, with a presenter that records
 * what would be on the screen. The fixture holds the settings, and each test builds the network
 * from them when they are ready. A load answers through its callback after the configured delay,
 * and the advertisement it hands over reports a reward, a closing or a failure through handlers of
 * its own. Frames have to be run for these answers to arrive.
 */
#include "Platform/Log/Log.h"
#include "Platform/Services/Local/LocalAdNetwork.h"
#include "Tests/Platform/Scene/Recorder.h"
#include "Tests/Support/RecordingPresenter.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Platform;
using namespace Platform::Local;
using TestSupport::RecordingPresenter;

namespace {

// The network is declared last and so destroyed first, before the presenter and the settings it
// was built with. It is optional because a test changes the settings before building it, and may
// build it again.
struct LocalAds : ::testing::Test {
    TestSupport::SceneRig rig;
    RecordingPresenter presenter;
    LocalServicesConfig config;
    std::optional<LocalAdNetwork> network;

    LocalAds()
    {
        // The waits below rest on these two figures: 0.9 s is too short for a load and 1.1 s is
        // enough, while a reward needs 4 s of showing.
        config.adLoadSeconds = 1;
        config.adCountdownSeconds = 4;
    }

    // Turns seconds into whole frames at 60 a second. The cast cuts off the fraction, so 0.5 is
    // added first to round to the nearest: 0.2 s gives 12.5 and so 12 frames.
    void Seconds(double s) { rig.Frames(static_cast<int>(s * 60 + 0.5)); }

    // Replaces any earlier network, starts the new one and runs the single frame within which it
    // must report ready. The reference points into the optional, so it ends with the next call.
    LocalAdNetwork& Started()
    {
        network.emplace(config, presenter);
        bool ready = false;
        network->Initialize([&] { ready = true; });
        rig.Frames(1);
        EXPECT_TRUE(ready);
        return *network;
    }

    // Loads an advertisement of the kind and waits for the answer.
    std::unique_ptr<FullScreenAd> Loaded(FullScreenAdKind kind, std::string* error = nullptr)
    {
        std::unique_ptr<FullScreenAd> ad;
        bool answered = false;
        network->Load(kind, "unit-1", [&](std::unique_ptr<FullScreenAd> a, const std::string& e) {
            answered = true;
            ad = std::move(a);
            // A failed load returns null, and the reason goes only to a caller that gave a place
            // for it.
            if (error) *error = e;
        });
        // No answer may come in the first 54 frames, and it must come in the next 12. The callback
        // writes to locals of this function, so it has to run before the return.
        Seconds(0.9);
        EXPECT_FALSE(answered) << "a load takes its time";
        Seconds(0.2);
        EXPECT_TRUE(answered);
        return ad;
    }
};

} // namespace

TEST_F(LocalAds, NothingLoadsBeforeTheNetworkHasStarted)
{
    network.emplace(config, presenter);
    std::string error = "none";
    bool answered = false;
    // Without Initialize the request is still answered, with a null advertisement and a reason, so
    // a caller waiting for the callback is not left hanging.
    network->Load(FullScreenAdKind::Rewarded, "unit-1", [&](std::unique_ptr<FullScreenAd> ad, const std::string& e) {
        answered = true;
        EXPECT_EQ(ad, nullptr);
        error = e;
    });
    Seconds(1.2);
    EXPECT_TRUE(answered);
    EXPECT_NE(error.find("not started"), std::string::npos) << error;

    // Load takes no callback here, so the refusal of a banner shows only in the log, below the
    // level of an error, and in the missing strip.
    auto banner = network->CreateBanner("banner-1");
    Log::Capture log;
    banner->Load();
    Seconds(1.2);
    EXPECT_EQ(presenter.bannerStrips, 0);
    EXPECT_EQ(log.Count("not started"), 1u);
    EXPECT_TRUE(log.Errors().empty()) << "a player without consent gets no banner, which is no fault";
}

TEST_F(LocalAds, RewardedOutcomesFromTheConfigurationAndThePlayer)
{
    struct Case {
        const char* name;
        RewardedOutcome outcome;
        double closeAfter;  // the player's close, in seconds after the show; negative: never
        bool rewarded;
        double closedAfter; // when OnClosed runs; negative: never
        bool failed;
    };
    // With Player the viewer decides: closing at 6 s comes after the 4 s countdown and keeps the
    // reward, closing at 1 s loses it. Reward closes by itself half a second after the countdown,
    // and CloseEarly at 2 s, before it ends.
    const Case cases[] = {
        {"watched to the end, then closed", RewardedOutcome::Player, 6, true, 6, false},
        {"closed by the player at once", RewardedOutcome::Player, 1, false, 1, false},
        {"played through by itself", RewardedOutcome::Reward, -1, true, 4.5, false},
        {"closed early by itself", RewardedOutcome::CloseEarly, -1, false, 2, false},
        {"fails to open", RewardedOutcome::FailOpen, -1, false, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the record of the case before, so that the number of advertisements checked below
        // belongs to this case alone.
        presenter = RecordingPresenter {};
        config.rewarded = c.outcome;
        Started();
        auto ad = Loaded(FullScreenAdKind::Rewarded);
        ASSERT_NE(ad, nullptr);
        ASSERT_TRUE(ad->CanShow());
        bool rewarded = false, closed = false, failed = false;
        double rewardAt = -1, closedAt = -1;
        double now = 0;
        ad->OnClosed = [&] {
            closed = true;
            closedAt = now;
        };
        ad->OnFailedToOpen = [&](const std::string& error) {
            failed = true;
            EXPECT_FALSE(error.empty());
        };
        ad->Show([&] {
            rewarded = true;
            rewardAt = now;
        });
        EXPECT_FALSE(ad->CanShow()) << "an advertisement shows once";
        // Eight seconds outlast the latest expected close, at 6 s. The time is set before the
        // frame runs, so a handler called in it notes the frame's start; the tolerance of 0.05 s
        // is three frames.
        for (int frame = 0; frame < 8 * 60; ++frame) {
            now = frame / 60.0;
            auto* shown = presenter.ShownAd();
            // ShownAd gives null when nothing is on the screen, which keeps the close from being
            // clicked again once it has taken effect.
            if (c.closeAfter >= 0 && now >= c.closeAfter && shown) {
                EXPECT_TRUE(shown->closable);
                shown->spec.OnCloseClicked();
            }
            rig.Frames(1);
        }
        EXPECT_EQ(rewarded, c.rewarded);
        if (c.rewarded) {
            EXPECT_NEAR(rewardAt, 4, 0.05) << "the reward comes when the countdown ends";
        }
        EXPECT_EQ(failed, c.failed);
        EXPECT_EQ(closed, c.closedAfter >= 0);
        if (c.closedAfter >= 0) {
            EXPECT_NEAR(closedAt, c.closedAfter, 0.05);
        }
        EXPECT_EQ(presenter.ShownAd(), nullptr) << "nothing stays on the screen";
        // An advertisement that fails to open never reaches the presenter, so none is recorded.
        EXPECT_EQ(presenter.ads.size(), c.failed ? 0u : 1u);
        if (!c.failed) {
            EXPECT_EQ(presenter.ads[0]->spec.Name, "RewardedAd");
        }
    }
}

TEST_F(LocalAds, ACountdownTellsWhatIsLeftAndAnInterstitialClosesOnlyOnceItHasPlayed)
{
    Started();
    auto rewarded = Loaded(FullScreenAdKind::Rewarded);
    rewarded->Show([] {});
    rig.Frames(1);
    ASSERT_NE(presenter.ShownAd(), nullptr);
    EXPECT_EQ(presenter.ShownAd()->status, "Reward in 4 s");
    EXPECT_TRUE(presenter.ShownAd()->closable) << "a rewarded advertisement can be left at any moment";
    // About 2.5 s of the countdown are left after this wait, and the text shows 3, not 2.
    Seconds(1.5);
    EXPECT_EQ(presenter.ShownAd()->status, "Reward in 3 s");
    // The countdown is now over, yet the advertisement stays up until the player closes it.
    Seconds(3);
    EXPECT_EQ(presenter.ShownAd()->status, "Reward earned");
    presenter.ShownAd()->spec.OnCloseClicked();
    rig.Frames(1);

    auto interstitial = Loaded(FullScreenAdKind::Interstitial);
    bool closed = false;
    interstitial->OnClosed = [&] { closed = true; };
    interstitial->Show({});
    rig.Frames(1);
    // The pointer is kept over the frames that follow, so closable and status are read from the
    // presenter's live entry.
    auto* shown = presenter.ShownAd();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->spec.Name, "InterstitialAd");
    EXPECT_FALSE(shown->closable);
    EXPECT_EQ(shown->status, "You can close it in 4 s");
    // 3.5 s still lie inside the countdown of 4 s, and the further second passes its end.
    Seconds(3.5);
    EXPECT_FALSE(shown->closable);
    Seconds(1);
    EXPECT_TRUE(shown->closable);
    EXPECT_FALSE(closed) << "the player closes it";
    shown->spec.OnCloseClicked();
    rig.Frames(1);
    EXPECT_TRUE(closed);
}

TEST_F(LocalAds, TheHandlersSetLastAreTheOnesThatHear)
{
    config.rewarded = RewardedOutcome::CloseEarly;
    Started();
    auto ad = Loaded(FullScreenAdKind::Rewarded);
    int first = 0, second = 0;
    ad->OnClosed = [&] { ++first; };
    ad->Show({});
    // The handler is swapped while the advertisement is showing. CloseEarly then closes it within
    // the 3 s, and the handler in place at that moment is called, not the one that was set at
    // Show.
    ad->OnClosed = [&] { ++second; };
    Seconds(3);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(LocalAds, NoFillAnswersWithAnErrorOfEveryKind)
{
    config.rewarded = RewardedOutcome::NoFill;
    config.interstitial = InterstitialOutcome::NoFill;
    config.banner = BannerOutcome::NoFill;
    Started();
    for (auto kind : {FullScreenAdKind::Rewarded, FullScreenAdKind::Interstitial}) {
        std::string error;
        // Loaded also checks the timing, so a load without a fill takes as long as one that
        // succeeds.
        EXPECT_EQ(Loaded(kind, &error), nullptr);
        EXPECT_NE(error.find("no fill"), std::string::npos) << error;
    }
    auto banner = network->CreateBanner("banner-1");
    banner->Load();
    Seconds(1.1);
    EXPECT_EQ(presenter.bannerStrips, 0);
    // A banner load that finds nothing still leaves one adapter response, which carries the error.
    ASSERT_EQ(banner->AdapterResponses().size(), 1u);
    EXPECT_TRUE(banner->AdapterResponses()[0].ErrorMessage.has_value());
}

TEST_F(LocalAds, ABannerShowsOneStripWhateverItsLoadsAndGoesWithItsView)
{
    Started();
    auto banner = network->CreateBanner("banner-1");
    EXPECT_TRUE(banner->AdapterResponses().empty()) << "no load has completed yet";
    banner->Load();
    Seconds(0.5);
    EXPECT_EQ(presenter.bannerStrips, 0);
    Seconds(0.6);
    EXPECT_EQ(presenter.bannerStrips, 1);
    ASSERT_EQ(banner->AdapterResponses().size(), 1u);
    EXPECT_EQ(banner->AdapterResponses()[0].AdSourceName, LocalAdNetwork::SourceName);
    EXPECT_FALSE(banner->AdapterResponses()[0].ErrorMessage.has_value());
    // A second load completes on the same banner and must not add a strip beside the first.
    banner->Load();
    Seconds(1.1);
    EXPECT_EQ(presenter.bannerStrips, 1);
    // Destroying the banner removes its strip at once, without a frame being run.
    banner.reset();
    EXPECT_EQ(presenter.bannerStrips, 0);

    network->SetConsentMetadata("gdpr.consent", true);
    EXPECT_EQ(network->ConsentMetadata().at("gdpr.consent"), true);
}
