#include "Tests/EndToEnd/PlayWorld.h"

#include "Platform/Scene/SceneObject.h"
#include "Platform/UI/Label.h"
#include "Scripts/Game/Board/BoardController.h"
#include "Scripts/Game/Cell/CellController.h"
#include "Scripts/GameController.h"
#include "Scripts/PersistedData.h"
#include "Platform/Json/Json.h"
#include "Platform/Services/Local/LocalNotifications.h"
#include "Scripts/Services/NotificationsManager.h"
#include "Scripts/TimerController.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace Tandorel;
using EndToEnd::PlayWorld;
using namespace Platform::Local;

namespace {

class PlayWithServices : public ::testing::Test, public PlayWorld {
protected:
    // The fixture also has a method called FirstRun, but lookup before `::` considers only types
    // and namespaces, so this names the one inherited from PlayWorld.
    PlayWithServices() : PlayWorld(FirstRun::Left) {}

    // Needs a game to have been started: LastGame is null for a new player and is dereferenced
    // here without a check.
    const Game& CurrentGame() { return *Controller().UserData()->LastGame; }
    TimerController& Timer() { return *Controller().timerController; }

    // The cells marked by a tip, as (row, column).
    std::vector<std::pair<int, int>> Tipped()
    {
        std::vector<std::pair<int, int>> tipped;
        // A cell counts as tipped when its original colour equals the tip colour of its own setup.
        // Places where CellAt gives null are skipped. The scan runs row by row, so the result is
        // ordered by row and then by column.
        for (int r = 0; r < 14; ++r)
            for (int c = 0; c < 12; ++c)
                if (auto* cell = Board().CellAt(r, c); cell && cell->OriginalColor() == cell->CellSetup.TipColor)
                    tipped.emplace_back(r, c);
        return tipped;
    }
    // The back button only opens a confirmation, so leaving takes two taps. The game is abandoned,
    // not finished.
    void QuitToMenu()
    {
        TapObject("TopBar/BackButton");
        TapObject("ReturnToMenuPopup/Card/YesButton");
    }
    // A first run, its dialogs answered, with `config` for the services.
    void FirstRun(const LocalServicesConfig& config, bool allowAds = true)
    {
        // Has to be set before Restart, so that the run started there plays with these services.
        servicesConfig = config;
        Restart();
        Frame(); // the terms open in the second frame
        // A failed ASSERT returns from this helper only; the calling test carries on after it.
        ASSERT_TRUE(IsShown("Services/TermsDialog"));
        TapObject("Services/TermsDialog/Card/AcceptButton");
        // The consent form follows the accepted terms after a short moment, not within the same
        // tap.
        RunFor(0.1);
        ASSERT_TRUE(IsShown("Services/ConsentForm"));
        TapObject(allowAds ? "Services/ConsentForm/Card/AllowButton" : "Services/ConsentForm/Card/DenyButton");
        Frame();
    }
    std::string AnalyticsText()
    {
        // Reads the whole log in one go. A file that cannot be opened yields an empty string, not
        // an error.
        std::ifstream in(data.Path() / "analytics.jsonl");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Four games started and left from the menu.
    void StartAndLeaveFourGames()
    {
        // Each game counts as soon as it is started, so the next game a test starts is the
        // player's fifth.
        for (int game = 1; game <= 4; ++game) {
            StartFromMenu("English", "Animals", "Easy");
            QuitToMenu();
        }
    }
    // A game played to its last word and continued to the leaderboard of its difficulty,
    // confirming the nickname when it is asked for.
    void FinishAGameOnToItsLeaderboard(bool nicknameAsked)
    {
        StartFromMenu("English", "Food", "Easy");
        FinishGameAt(120);
        // The end popup needs its time to come up after the last word before its button can be
        // tapped.
        RunFor(3.1);
        TapObject("GameEndPopup/Card/ContinueButton");
        // The nickname is asked for on the first finished game only. Passing the wrong flag either
        // taps a popup that is not there or leaves it standing in front of the leaderboard.
        if (nicknameAsked) TapObject("ChangeNickPopup/Card/Buttons/ConfirmButton");
        RunFor(7);
    }
};

} // namespace

TEST_F(PlayWithServices, ATipBeforeAnyAdvertisementHasLoadedFailsAtOnceAndAfterTheLoadMarksOneFirstLetter)
{
    LocalServicesConfig config;
    // Long enough that the first tap finds nothing loaded. The later waits add up to 1 + 20 = 21
    // seconds after the failed tip, so even a load begun by that tip is complete by then.
    config.adLoadSeconds = 20;
    config.adCountdownSeconds = 3;
    config.rewarded = RewardedOutcome::Reward;
    FirstRun(config);
    StartFromMenu("English", "Animals", "Easy");

    TapObject("TopBar/TipButton");
    EXPECT_TRUE(IsShown("Popups/AdFailPopup"));
    EXPECT_FALSE(Timer().IsPaused()) << "the clock runs on";
    EXPECT_FALSE(IsShown("Services/RewardedAd"));
    EXPECT_TRUE(Tipped().empty());
    const auto before = CurrentGame().Duration;
    TapObject("AdFailPopup/Card/OkButton");
    EXPECT_FALSE(IsShown("Popups/AdFailPopup"));
    RunFor(1);
    // Asks for 0.9 of the second that was run, which leaves room for the length of single frames.
    EXPECT_GT(CurrentGame().Duration.TotalSeconds(), before.TotalSeconds() + 0.9);

    RunFor(20); // the loads of start-up and of the failed tip have completed
    TapObject("TopBar/TipButton");
    EXPECT_TRUE(IsShown("Services/RewardedAd"));
    EXPECT_TRUE(Timer().IsPaused()) << "no play time passes under the advertisement";
    // The 0.7 seconds beyond the countdown of 3 cover the closing that follows the reward.
    RunFor(3.7); // it plays through by itself: the reward at 3 s, then it closes
    EXPECT_FALSE(IsShown("Services/RewardedAd"));
    EXPECT_FALSE(Timer().IsPaused());
    EXPECT_FALSE(IsShown("Popups/AdFailPopup"));
    auto tipped = Tipped();
    ASSERT_EQ(tipped.size(), 1u);
    // The tip may pick any word, so its one cell is compared with the start of every placement,
    // row with row and column with column; a single match is enough.
    bool firstLetter = false;
    for (const auto& p : Controller().Data()->Placements)
        firstLetter = firstLetter || (p.StartingRowIndex == tipped[0].first && p.StartingColumnIndex == tipped[0].second);
    EXPECT_TRUE(firstLetter) << "the tip marks the first letter of a word";
}

TEST_F(PlayWithServices, AnAdvertisementClosedBeforeItsRewardResumesTheClockAndGivesNothing)
{
    LocalServicesConfig config;
    // Only the load time is set; countdown and outcome keep their defaults, under which the
    // advertisement is still open after a second and waits for its close button.
    config.adLoadSeconds = 0.5;
    FirstRun(config);
    StartFromMenu("English", "Animals", "Easy");
    RunFor(1);
    TapObject("TopBar/TipButton");
    ASSERT_TRUE(IsShown("Services/RewardedAd"));
    EXPECT_TRUE(Timer().IsPaused());
    RunFor(1);
    TapObject("Services/RewardedAd/CloseButton");
    Frame();
    EXPECT_FALSE(IsShown("Services/RewardedAd"));
    EXPECT_FALSE(Timer().IsPaused()) << "the game is never left paused while the player plays on";
    EXPECT_TRUE(Tipped().empty());
    EXPECT_FALSE(IsShown("Popups/AdFailPopup"));
}

TEST_F(PlayWithServices, TheTipButtonAnswersEveryOutcomeOfTheAdvertisementWithTheClockRunning)
{
    // `popup` tells whether the failure popup is expected and `tips` how many cells end up marked.
    // An advertisement that opened but was closed early gives neither: the popup is for
    // advertisements that could not be shown.
    struct Case {
        const char* name;
        RewardedOutcome outcome;
        bool popup;
        size_t tips;
    };
    const Case cases[] = {
        {"no advertisement to show", RewardedOutcome::NoFill, true, 0},
        {"it fails to open", RewardedOutcome::FailOpen, true, 0},
        {"closed before the reward", RewardedOutcome::CloseEarly, false, 0},
        {"played to its reward", RewardedOutcome::Reward, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocalServicesConfig config;
        config.adLoadSeconds = 0.5;
        config.adCountdownSeconds = 2;
        config.rewarded = c.outcome;
        FirstRun(config);
        StartFromMenu("English", "Animals", "Easy");
        RunFor(1);
        TapObject("TopBar/TipButton");
        // Outlasts the countdown of 2 seconds, so an advertisement that did open has ended by
        // itself before the checks.
        RunFor(3);
        EXPECT_EQ(IsShown("Popups/AdFailPopup"), c.popup);
        EXPECT_FALSE(IsShown("Services/RewardedAd"));
        EXPECT_FALSE(Timer().IsPaused());
        EXPECT_EQ(Tipped().size(), c.tips);
        // The popup is answered first, so that it does not stand over the game when the back
        // button is tapped.
        if (c.popup) TapObject("AdFailPopup/Card/OkButton");
        QuitToMenu();
        // FirstRun asserts that both the terms and the consent form appear, so the player and both
        // answers have to be overwritten before the next case restarts.
        store->SetString("userData", ""); // the next case is a first run again
        store->SetString("services.terms", "");
        store->SetString("services.consent", "");
    }
}

TEST_F(PlayWithServices, APlaceholderAdvertisementShowsAWordAlreadyFoundAndNeverOneToFind)
{
    LocalServicesConfig config;
    config.adLoadSeconds = 0.5;
    FirstRun(config);
    StartFromMenu("English", "Animals", "Easy");
    RunFor(1);
    // Looks the label up on each call, because the advertisement is closed and shown again between
    // the two uses.
    auto headline = [&] { return Find("Services/RewardedAd/Creative/Headline")->GetComponent<Platform::UI::Label>()->Text; };
    TapObject("TopBar/TipButton");
    ASSERT_TRUE(IsShown("Services/RewardedAd"));
    EXPECT_EQ(headline(), "Your advertisement here") << "no word is found yet";
    TapObject("Services/RewardedAd/CloseButton");
    Frame();

    const auto& placement = Controller().Data()->Placements[0];
    RunFor(1);
    DragWord(placement);
    ASSERT_TRUE(CurrentGame().FoundWords.contains(placement.Word));
    // Gives the next advertisement its 0.5 seconds to load after the first one was closed.
    RunFor(1);
    TapObject("TopBar/TipButton");
    ASSERT_TRUE(IsShown("Services/RewardedAd"));
    const auto info = Controller().GetWordInfoData(Languages::English, placement.Word);
    // `rfind` from position 0 can match only at the start, so this checks that the headline begins
    // with the word and lets more text follow it.
    EXPECT_EQ(headline().rfind(info->Word, 0), 0u) << headline();
    EXPECT_EQ(Find("Services/RewardedAd/Creative/Body")->GetComponent<Platform::UI::Label>()->Text, info->Description);
}

TEST_F(PlayWithServices, APlayerWhoRefusedConsentSeesNoAdvertisementOnThatRunNorTheNext)
{
    LocalServicesConfig config;
    config.adLoadSeconds = 0.5;
    FirstRun(config, false);
    StartFromMenu("English", "Animals", "Easy");
    // The user record is first saved after about 5 seconds. Without this wait the restart below
    // would find neither the player nor the unfinished game.
    RunFor(6); // past the first save of the user record
    TapObject("TopBar/TipButton");
    EXPECT_TRUE(IsShown("Popups/AdFailPopup"));
    EXPECT_FALSE(Timer().IsPaused());
    TapObject("AdFailPopup/Card/OkButton");
    // A refusal keeps the advertising from being started at all, which is why the tip fails
    // although the load time has long passed.
    EXPECT_FALSE(services->ads.IsInitialized());

    Restart(); // the unfinished game comes back
    RunFor(3);
    EXPECT_FALSE(IsShown("Services/TermsDialog"));
    EXPECT_FALSE(IsShown("Services/ConsentForm")) << "the decision is kept";
    ASSERT_TRUE(Controller().IsGameInProgress());
    TapObject("TopBar/TipButton");
    EXPECT_TRUE(IsShown("Popups/AdFailPopup"));
    EXPECT_FALSE(services->ads.IsInitialized());
    EXPECT_EQ(Find("Services/RewardedAd"), nullptr);
    EXPECT_EQ(Find("Services/BannerAd"), nullptr);
}

TEST_F(PlayWithServices, TheTermsDialogComesBackUntilThePlayerHasClosedIt)
{
    // Plays four runs on one store: left after 2 seconds with nothing saved, left after 6 with the
    // player saved but the terms unanswered, then answered and saved, and last a run that must ask
    // nothing. The second restart shows that a stored player alone does not count as accepted
    // terms.
    Frame();
    ASSERT_TRUE(IsShown("Services/TermsDialog"));
    RunFor(2);
    Restart(); // left within 5 seconds: nothing was stored
    Frame();
    EXPECT_TRUE(IsShown("Services/TermsDialog"));
    RunFor(6);
    ASSERT_FALSE(store->GetString("userData").empty());
    Restart(); // the player was stored, and the terms are still open
    Frame();
    EXPECT_TRUE(IsShown("Services/TermsDialog"));
    AnswerFirstRunDialogs();
    EXPECT_FALSE(IsShown("Services/TermsDialog"));
    EXPECT_FALSE(IsShown("Services/ConsentForm"));
    // Long enough for another save, so the last run starts from a stored player.
    RunFor(5.5);
    Restart();
    RunFor(1);
    EXPECT_FALSE(IsShown("Services/TermsDialog"));
    EXPECT_FALSE(IsShown("Services/ConsentForm"));
    EXPECT_TRUE(services->ads.IsInitialized()) << "the allowed advertising starts without asking";
}

TEST_F(PlayWithServices, InterstitialsComeEveryTwelvePacingPointsOnceTheReviewPromptWasShown)
{
    LocalServicesConfig config;
    config.adLoadSeconds = 0.5;
    config.adCountdownSeconds = 2;
    config.interstitial = InterstitialOutcome::Show;
    FirstRun(config);
    // Interstitials are held back until the review prompt has been shown; setting the flag by hand
    // spares the test the five games leading up to it.
    Controller().UserData()->IsRateMyAppDisplayed4 = true;
    RunFor(1);
    for (int round = 0; round < 2; ++round) {
        for (int game = 1; game <= 4; ++game) {
            SCOPED_TRACE("round " + std::to_string(round) + ", Hard game " + std::to_string(game));
            StartFromMenu("English", "Animals", "Hard");
            if (game < 4) {
                EXPECT_FALSE(IsShown("Services/InterstitialAd"));
                // A Hard game adds 3 points when it starts: 3, 6 and 9 stay below the limit, and
                // the fourth reaches 12 and opens the interstitial.
                EXPECT_EQ(Controller().UserData()->AdsLimitCounter, 3 * game);
                QuitToMenu();
                continue;
            }
            EXPECT_TRUE(IsShown("Services/InterstitialAd"));
            EXPECT_TRUE(Timer().IsPaused()) << "the clock waits for the interstitial";
            // The counter keeps its 12 while the interstitial is open and returns to 0 only once
            // it has closed, as checked further down.
            EXPECT_EQ(Controller().UserData()->AdsLimitCounter, 12);
            RunFor(0.6); // the game's banner has loaded meanwhile: it stays under the interstitial
            ASSERT_TRUE(IsShown("Services/BannerAd"));
            // A lower sibling index means lying underneath, so a banner that finishes loading late
            // must not be placed over the open interstitial.
            EXPECT_LT(Find("Services/BannerAd")->SiblingIndex(), Find("Services/InterstitialAd")->SiblingIndex());
            // Together with the 0.6 seconds above this makes 2.7, past the countdown of 2, after
            // which this outcome closes by itself.
            RunFor(2.1);
            EXPECT_FALSE(IsShown("Services/InterstitialAd"));
            EXPECT_EQ(Controller().UserData()->AdsLimitCounter, 0) << "the counter starts again after an interstitial";
            EXPECT_FALSE(Timer().IsPaused());
            QuitToMenu();
            // Without this pause the following round could reach 12 points with nothing loaded to
            // show.
            RunFor(1); // the next interstitial loads
        }
    }
    const auto text = AnalyticsText();
    size_t ready = 0;
    // The quotes are part of the search, so longer names containing this one do not count. One
    // event per round makes two.
    for (size_t at = text.find("\"interstatial_ready\""); at != std::string::npos; at = text.find("\"interstatial_ready\"", at + 1))
        ++ready;
    EXPECT_EQ(ready, 2u);
}

TEST_F(PlayWithServices, TheBannerFromTheThirdGameOnLeavesTheFoundWordBannerAndTheListUncovered)
{
    LocalServicesConfig config;
    config.adLoadSeconds = 0.5;
    FirstRun(config);
    for (int game = 1; game <= 3; ++game) {
        StartFromMenu("English", "Animals", "Easy");
        RunFor(1);
        // Compares both ways: the banner must be absent in games 1 and 2 and present in game 3,
        // which is then left running to be measured.
        EXPECT_EQ(IsShown("Services/BannerAd"), game == 3) << "game " << game;
        if (game < 3) QuitToMenu();
    }
    auto strip = RectOf("Services/BannerAd");
    for (const char* above : {"GameScreen/Banner", "GameScreen/WordListArea", "GameScreen/BoardArea"}) {
        auto r = RectOf(above);
        // y grows upwards, so the bottom edge of each area must be at or above the top edge of the
        // strip.
        EXPECT_GE(r.y, strip.y + strip.height) << above << " lies above the banner advertisement";
    }
    QuitToMenu();
    EXPECT_EQ(Find("Services/BannerAd"), nullptr) << "quitting a game removes the banner";
}

TEST_F(PlayWithServices, TheFirstLeaderboardLeftAfterTheFifthGameAsksForRemindersAndOffersTheReviewOnce)
{
    LocalServicesConfig config;
    config.adLoadSeconds = 0.5;
    FirstRun(config);
    StartAndLeaveFourGames();
    // `firstTime` also decides whether the nickname is confirmed on the way, since only the first
    // finished game asks for it.
    auto finishAndLeaveTheLeaderboard = [&](bool firstTime) {
        FinishAGameOnToItsLeaderboard(firstTime);
        ASSERT_TRUE(IsShown("EndOfGameLeaderboard"));
        // The device's clock says the last day of the year.
        Platform::DateTime lastDay;
        ASSERT_TRUE(Platform::DateTime::FromCivil(2025, 12, 31, 20, 0, 0, 0, Platform::DateTimeKind::Utc, lastDay));
        // Set before the leaderboard is left, because leaving it schedules the reminders and their
        // times count from this clock.
        clock.SetUtcNow(lastDay);
        TapObject("EndOfGameLeaderboard/ContinueButton");
        RunFor(0.2);
    };
    finishAndLeaveTheLeaderboard(true);
    EXPECT_TRUE(IsShown("MainMenu"));
    EXPECT_TRUE(IsShown("Services/PermissionDialog"));
    EXPECT_FALSE(IsShown("Services/ReviewPrompt")) << "one dialog at a time";
    EXPECT_TRUE(Controller().UserData()->IsNotificationPersissionRequested2);
    // The flag is already set while the prompt still waits behind the permission dialog, so it
    // marks the offer as made, not as seen.
    EXPECT_TRUE(Controller().UserData()->IsRateMyAppDisplayed4);

    // Three reminders, by day 365: titles 1, 2, 3 and texts 6, 7, 0, a day apart, 30 minutes past.
    auto stored = Platform::Json::Read<NotificationsRecord>(store->GetString(LocalNotifications::StoreKey));
    ASSERT_TRUE(stored.value) << stored.error;
    // The reminders are stored before the permission dialog is answered; scheduling does not wait
    // for the answer.
    ASSERT_EQ(stored.value->Scheduled.size(), 3u);
    // The texts wrap from 7 back to 0 within these three days while the titles run on, so the two
    // lists are indexed independently.
    const int titles[] = {1, 2, 3}, texts[] = {6, 7, 0};
    for (int k = 0; k < 3; ++k) {
        const auto& n = stored.value->Scheduled[static_cast<size_t>(k)];
        EXPECT_EQ(n.Title, NotificationsManager::HEADERS[static_cast<size_t>(titles[k])]);
        EXPECT_EQ(n.Text, NotificationsManager::MESSAGES[static_cast<size_t>(texts[k])]);
        const auto fire = n.FireTime.ToCivil();
        // From 31 December 20:00 the first reminder falls on 1 January 20:30, so this also covers
        // the step over the end of the year.
        EXPECT_EQ(fire.day, k + 1) << "January " << k + 1;
        EXPECT_EQ(fire.hour, 20);
        EXPECT_EQ(fire.minute, 30);
    }
    TapObject("Services/PermissionDialog/Card/AllowButton");
    EXPECT_FALSE(IsShown("Services/PermissionDialog"));
    EXPECT_TRUE(services->permissions.HasPermission(Platform::PostNotificationsPermission));
    ASSERT_TRUE(IsShown("Services/ReviewPrompt")) << "five games were shown before";
    TapObject("Services/ReviewPrompt/Card/ProjectPageButton");
    EXPECT_EQ(openedLinks, (std::vector<std::string> {"https://project.example/"}));
    EXPECT_FALSE(IsShown("Services/ReviewPrompt"));

    // The next game's leaderboard asks for nothing, and the review is never offered again.
    finishAndLeaveTheLeaderboard(false);
    RunFor(1);
    EXPECT_EQ(Find("Services/PermissionDialog"), nullptr);
    EXPECT_EQ(Find("Services/ReviewPrompt"), nullptr);
    const auto text = AnalyticsText();
    // The first and last occurrence are the same, so the review was not logged a second time by
    // the second leaderboard.
    EXPECT_EQ(text.find("RateMyAppAndroid"), text.rfind("RateMyAppAndroid"));
    EXPECT_NE(text.find("NotificationPermission"), std::string::npos);
}

TEST_F(PlayWithServices, TheBackKeyRefusesTheReminderPermissionPutsOffTheReviewAndLeavesTheTermsOpen)
{
    Frame();
    ASSERT_TRUE(IsShown("Services/TermsDialog"));
    PressKey(Platform::Input::Key::Escape);
    EXPECT_TRUE(IsShown("Services/TermsDialog")) << "the terms are answered only by accepting them";
    EXPECT_FALSE(IsShown("Services/ConsentForm"));

    LocalServicesConfig config;
    config.adLoadSeconds = 0.5;
    // Starts over with this configuration. The terms left open above were never accepted, so they
    // appear again for the helper to answer.
    FirstRun(config);
    StartAndLeaveFourGames();
    FinishAGameOnToItsLeaderboard(true);
    TapObject("EndOfGameLeaderboard/ContinueButton");
    RunFor(0.2);
    ASSERT_TRUE(IsShown("Services/PermissionDialog"));
    PressKey(Platform::Input::Key::Escape);
    EXPECT_FALSE(IsShown("Services/PermissionDialog"));
    EXPECT_FALSE(services->permissions.HasPermission(Platform::PostNotificationsPermission)) << "back is a refusal";
    // A refusal moves the queue on just as a permission does; the review does not depend on the
    // answer.
    ASSERT_TRUE(IsShown("Services/ReviewPrompt")) << "the next dialog comes up";
    EXPECT_TRUE(IsShown("MainMenu"));
    PressKey(Platform::Input::Key::Escape);
    EXPECT_FALSE(IsShown("Services/ReviewPrompt"));
    EXPECT_TRUE(openedLinks.empty()) << "not now opens nothing";
    EXPECT_TRUE(IsShown("MainMenu"));
}

TEST_F(PlayWithServices, TheBackKeyClosesAFullScreenAdvertisementOnlyWhileItsCloseButtonShows)
{
    LocalServicesConfig config;
    config.adLoadSeconds = 0.5;
    config.adCountdownSeconds = 2;
    FirstRun(config);
    Controller().UserData()->IsRateMyAppDisplayed4 = true;
    // One short of the limit, so the 3 points of a Hard game pass 12 at once and the first game
    // already opens an interstitial.
    Controller().UserData()->AdsLimitCounter = 11;
    RunFor(1);
    StartFromMenu("English", "Animals", "Hard");
    ASSERT_TRUE(IsShown("Services/InterstitialAd"));
    PressKey(Platform::Input::Key::Escape);
    EXPECT_TRUE(IsShown("Services/InterstitialAd")) << "not before it can be closed";
    EXPECT_FALSE(IsShown("ReturnToMenuPopup")) << "nor does the key reach the game below";
    // Past the countdown of 2 seconds. With the default outcome the interstitial does not close by
    // itself but shows its button and waits.
    RunFor(2.1);
    ASSERT_TRUE(IsShown("Services/InterstitialAd/CloseButton"));
    PressKey(Platform::Input::Key::Escape);
    Frame();
    EXPECT_FALSE(IsShown("Services/InterstitialAd"));
    EXPECT_FALSE(IsShown("ReturnToMenuPopup"));
    EXPECT_EQ(Controller().UserData()->AdsLimitCounter, 0) << "closed as by its button";
    EXPECT_FALSE(Timer().IsPaused());

    // A rewarded one can be closed at any moment: back before the reward gives nothing.
    TapObject("Onboarding/Card/PlayButton");
    RunFor(1);
    TapObject("TopBar/TipButton");
    ASSERT_TRUE(IsShown("Services/RewardedAd"));
    // A quarter of the 2 second countdown, so the reward has not been earned when the key is
    // pressed.
    RunFor(0.5);
    PressKey(Platform::Input::Key::Escape);
    Frame();
    EXPECT_FALSE(IsShown("Services/RewardedAd"));
    EXPECT_FALSE(IsShown("ReturnToMenuPopup"));
    EXPECT_FALSE(Timer().IsPaused());
    EXPECT_TRUE(Tipped().empty());
}
