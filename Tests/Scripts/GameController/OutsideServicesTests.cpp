#include "Platform/Log/Log.h"
#include "Platform/Scene/SceneObject.h"
#include "Scripts/GameController.h"
#include "Scripts/Services/ServiceSettings.h"
#include "Tests/Support/GameControllerFixture.h"

#include <gtest/gtest.h>

using namespace Tandorel;
using namespace Platform::Local;

namespace {

// Returning and AcceptTerms cover the two ways into a run: a stored player who skips the dialogs,
// and a new one who has to accept the terms. Returning must be called before Start and AcceptTerms
// after it.
class OutsideServices : public TestSupport::GameControllerFixture {
protected:
    // A player who played before, with the consent decision given.
    void Returning(const char* consent = nullptr)
    {
        store->SetString("userData", R"({"NickName":"Mia","IsOnboardingFinished":true})");
        // A null consent leaves the key as it is, so a test that reuses the store has to clear an
        // older decision itself.
        if (consent) store->SetString("services.consent", consent);
    }
    // The terms dialog of a first run, accepted.
    void AcceptTerms()
    {
        // Two frames, because the first shows the menu alone and the dialog opens in the second.
        // Pressing any earlier would find no dialog.
        Frame();
        Frame();
        ASSERT_NE(presenter.OpenDialog("TermsDialog"), nullptr);
        presenter.Press("TermsDialog", "AcceptButton");
        Frame();
    }
    bool AdsStarted() const { return services->ads.IsInitialized(); }
};

const char* Allowed = R"({"CanRequestAds":true,"DecidedAt":"2025-01-01T12:00:00Z"})";
const char* Refused = R"({"CanRequestAds":false,"DecidedAt":"2025-01-01T12:00:00Z"})";

} // namespace

TEST_F(OutsideServices, AFirstRunShowsTheTermsAfterTheFirstFrameAndStartsNothingUntilTheyAreAccepted)
{
    Start();
    Frame();
    EXPECT_EQ(presenter.dialogs.size(), 0u) << "the first frame is the menu's alone";
    Frame();
    const auto* terms = presenter.OpenDialog("TermsDialog");
    ASSERT_NE(terms, nullptr);
    // Time alone must not start anything: after three seconds with the dialog open, all the
    // services are still idle.
    RunFor(3);
    EXPECT_FALSE(AdsStarted());
    EXPECT_EQ(presenter.DialogsShown("ConsentForm"), 0);
    EXPECT_FALSE(services->analytics.IsSetUp());
    EXPECT_EQ(services->social.Activations(), 0);

    presenter.Press("TermsDialog", "PrivacyPolicyLink");
    presenter.Press("TermsDialog", "TermsOfUseLink");
    const std::string host = std::string("https://") + ServiceSettings::PolicyHost();
    EXPECT_EQ(openedLinks, (std::vector<std::string> {host + "/PrivacyPolicy.html", host + "/TermsOfUse.html"}));
    EXPECT_NE(presenter.OpenDialog("TermsDialog"), nullptr) << "a link leaves the dialog open";

    // Accepting opens the consent form and starts analytics and the social network together, while
    // ads go on waiting for the answer in the form.
    presenter.Press("TermsDialog", "AcceptButton");
    RunFor(0.1);
    EXPECT_NE(presenter.OpenDialog("ConsentForm"), nullptr);
    EXPECT_TRUE(services->analytics.IsSetUp()) << "analytics and the social network start without waiting for consent";
    EXPECT_EQ(services->social.Activations(), 1);
    EXPECT_FALSE(AdsStarted());
}

// Ads start only after a positive decision, whether the player or the configuration makes it. A
// failed update or form counts as no decision: nothing is stored, no ads start and one error is
// logged. In the case of the failing update the form is set to ask the player, yet it never opens.
TEST_F(OutsideServices, TheConsentStepOfAFirstRunStartsAdsOnlyWhenThePlayerAllowsThem)
{
    struct Case {
        const char* name;
        ConsentUpdateOutcome update;
        ConsentFormOutcome form;
        const char* press; // the player's answer in the form, or null
        bool started;
        const char* stored; // what the store keeps afterwards, in part; null: nothing
    };
    const Case cases[] = {
        {"the player allows", ConsentUpdateOutcome::Ok, ConsentFormOutcome::Player, "AllowButton", true, R"("CanRequestAds":true)"},
        {"the player refuses", ConsentUpdateOutcome::Ok, ConsentFormOutcome::Player, "DenyButton", false, R"("CanRequestAds":false)"},
        {"allowed by the configuration", ConsentUpdateOutcome::Ok, ConsentFormOutcome::Allow, nullptr, true, R"("CanRequestAds":true)"},
        {"refused by the configuration", ConsentUpdateOutcome::Ok, ConsentFormOutcome::Deny, nullptr, false, R"("CanRequestAds":false)"},
        {"the update fails", ConsentUpdateOutcome::Error, ConsentFormOutcome::Player, nullptr, false, nullptr},
        {"the form fails", ConsentUpdateOutcome::Ok, ConsentFormOutcome::Error, nullptr, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case is a first run of its own, so the scene, the stored records, the dialogs and
        // the services are all renewed before Start.
        scene = std::make_unique<Platform::Scene>(clock);
        store->SetString("userData", "");
        store->SetString("services.consent", "");
        presenter = {};
        LocalServicesConfig config;
        config.consentUpdate = c.update;
        config.consentForm = c.form;
        // Ads take half a second to load, so the full second run after the answer is enough for
        // the preloading to finish.
        config.adLoadSeconds = 0.5;
        UseServices(config);
        // A helper for each case, so an ad preloaded in an allowed case cannot make a later,
        // refused one appear to have ads.
        AdsHelper caseAds {"banner", "rewarded", "interstitial"};
        AdsHelper::Scope adsOfTheCase {caseAds};
        Platform::Log::Capture log;
        Start();
        AcceptTerms();
        RunFor(0.1);
        // Without a button to press, the configuration has already answered or failed, and the
        // player must not have been shown a form.
        if (c.press) presenter.Press("ConsentForm", c.press);
        else EXPECT_EQ(presenter.DialogsShown("ConsentForm"), 0);
        RunFor(1);
        EXPECT_EQ(AdsStarted(), c.started);
        EXPECT_EQ(caseAds.HasRewardedAd(), c.started) << "preloaded once started";
        EXPECT_EQ(caseAds.HasInterstitialAd(), c.started);
        if (c.started) {
            EXPECT_EQ(services->ads.ConsentMetadata(), (std::map<std::string, bool> {{"gdpr.consent", true}, {"privacy.consent", true}}));
        } else {
            EXPECT_TRUE(services->ads.ConsentMetadata().empty()) << "no metadata without consent";
        }
        const std::string stored = store->GetString("services.consent");
        if (c.stored) EXPECT_NE(stored.find(c.stored), std::string::npos) << stored;
        else EXPECT_EQ(stored, "");
        const bool failing = c.update == ConsentUpdateOutcome::Error || c.form == ConsentFormOutcome::Error;
        EXPECT_EQ(log.Errors().size(), failing ? 1u : 0u);
    }
}

// None of these players is asked again, not even the one without a decision or with one that
// cannot be read; both simply get no ads. Analytics and the social network start in every case.
TEST_F(OutsideServices, AReturningPlayerGetsNoDialogAndAdsOnlyFromTheDecisionMadeBefore)
{
    struct Case {
        const char* name;
        const char* stored;
        bool started;
        bool form;
    };
    const Case cases[] = {
        {"allowed before", Allowed, true, false},
        {"refused before", Refused, false, false},
        {"never asked", nullptr, false, false},
        {"a decision that does not read", R"({"CanRequestAds":"perhaps"})", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene = std::make_unique<Platform::Scene>(clock);
        // Needed for the player who was never asked: Returning then stores no decision, and the
        // refusal of the case before would still be there.
        store->SetString("services.consent", "");
        presenter = {};
        UseServices({});
        Returning(c.stored);
        Start();
        RunFor(2);
        EXPECT_EQ(presenter.DialogsShown("TermsDialog"), 0);
        EXPECT_EQ(presenter.DialogsShown("ConsentForm"), c.form ? 1 : 0);
        EXPECT_EQ(AdsStarted(), c.started);
        EXPECT_TRUE(services->analytics.IsSetUp());
        EXPECT_EQ(services->social.Activations(), 1);
    }
    // Left by the last case: the unreadable decision is kept under its own key, as it was.
    EXPECT_EQ(store->GetString("services.consent.unreadable"), R"({"CanRequestAds":"perhaps"})");
}

// Once the first run has saved its player, the user record alone would make the next run look like
// a returning player's. The separate terms record, still holding Accepted as false, is what brings
// the dialog back.
TEST_F(OutsideServices, APlayerWhoLeftBeforeClosingTheTermsSeesThemAgain)
{
    // The first run stored its player (a clean quit does) while the terms were still open.
    Start();
    RunFor(0.1);
    ASSERT_NE(presenter.OpenDialog("TermsDialog"), nullptr);
    EXPECT_NE(store->GetString("services.terms").find(R"("Accepted":false)"), std::string::npos);
    // Gives the save loop time to write the player, which is the state the second run has to cope
    // with.
    RunFor(5.5);
    ASSERT_FALSE(store->GetString("userData").empty());

    // A new scene, presenter and set of services on the same store play the next launch of the
    // game.
    scene = std::make_unique<Platform::Scene>(clock);
    presenter = {};
    UseServices({});
    Start();
    RunFor(0.1);
    ASSERT_NE(presenter.OpenDialog("TermsDialog"), nullptr) << "the terms are still owed to the player";
    RunFor(1);
    EXPECT_FALSE(AdsStarted());
    presenter.Press("TermsDialog", "AcceptButton");
    // Stored by the press itself, before another frame runs, so leaving right after accepting does
    // not bring the terms back.
    EXPECT_NE(store->GetString("services.terms").find(R"("Accepted":true)"), std::string::npos);
    RunFor(0.1);
    ASSERT_NE(presenter.OpenDialog("ConsentForm"), nullptr);
    presenter.Press("ConsentForm", "AllowButton");
    RunFor(0.1);
    EXPECT_TRUE(AdsStarted());
}

// Analytics that cannot be resolved costs one log line and nothing more: the stored consent still
// starts the ads.
TEST_F(OutsideServices, AnAnalyticsServiceThatIsMissingIsLoggedAndPlayGoesOn)
{
    LocalServicesConfig config;
    config.analytics = AnalyticsOutcome::Missing;
    UseServices(config);
    Returning(Allowed);
    Platform::Log::Capture log;
    Start();
    RunFor(1.5);
    EXPECT_FALSE(services->analytics.IsSetUp());
    EXPECT_EQ(log.Count("Could not resolve all usage analytics dependencies: UnavailableMissing"), 1u);
    EXPECT_TRUE(AdsStarted());
}
