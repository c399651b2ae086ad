/*
 * Checks when the reminder and review managers act on a player's games, using local services whose
 * effects can be read back. Each test brings the services up through UseServices, calls OnGameEnd
 * or OnStart with a user record, then looks at the store, the shown dialogs, the analytics file or
 * the log. The store and the clock outlive a call of UseServices, so calling it again stands for
 * the next start of the game, and a loop over cases has to clear what the case before left. Flags
 * on the user record decide whether a manager asks at all.
 */
#include "Platform/Json/Json.h"
#include "Platform/Log/Log.h"
#include "Platform/Services/Local/LocalNotifications.h"
#include "Platform/Tasks/Spawn.h"
#include "Scripts/Services/NotificationsManager.h"
#include "Scripts/Services/RateMyAppManager.h"
#include "Tests/Support/GameFixture.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace Tandorel;
using namespace Platform::Local;
using Platform::DateTime;
using Platform::DateTimeKind;

namespace {

class Reminders : public ::testing::Test, public TestSupport::GameFixture {
protected:
    // A parse error fails the test but does not stop it; the caller then goes on with an empty
    // record.
    NotificationsRecord Stored()
    {
        auto r = Platform::Json::Read<NotificationsRecord>(store->GetString(LocalNotifications::StoreKey));
        EXPECT_TRUE(r.Ok()) << r.error;
        return r.value.value_or(NotificationsRecord {});
    }
    // FromCivil reports an impossible date through its return value. The check is an EXPECT
    // because an ASSERT cannot be used in a function that returns a value.
    static DateTime Local(int year, int month, int day, int hour, int minute)
    {
        DateTime t;
        EXPECT_TRUE(DateTime::FromCivil(year, month, day, hour, minute, 0, 0, DateTimeKind::Local, t));
        return t;
    }
    // Gives the whole analytics file as one string; a file that does not exist reads as empty.
    // Callers compare with an earlier copy to see what a call added.
    std::string Events()
    {
        std::ifstream in(data.Path() / "analytics.jsonl");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    PersistedUserData user;
};

class ThrowingAnalytics final : public Platform::Analytics {
public:
    void LogEvent(const std::string&, const Parameters&) override { throw std::runtime_error("analytics is down"); }
    void ResetAnalyticsData() override {}
    void CheckAndFixDependencies(std::function<void(Platform::AnalyticsDependencyStatus)>) override {}
    void SetUp() override {}
};

} // namespace

TEST_F(Reminders, TheFirstLeavingOfTheLeaderboardAsksOnceAndSchedulesThreeRemindersByTheDayOfTheYear)
{
    struct Case {
        const char* name;
        int year, month, day;
        std::array<int, 3> titles, texts;
    };
    // The expected indexes equal the day of the year plus 1, 2 and 3, wrapped at 5 for titles and
    // at 8 for texts. Day 365 gives 366, 367 and 368: titles 1, 2, 3 and texts 6, 7, 0.
    const Case cases[] = {
        {"day 1", 2025, 1, 1, {2, 3, 4}, {2, 3, 4}},
        {"day 365", 2025, 12, 31, {1, 2, 3}, {6, 7, 0}},
        {"day 366 of a leap year", 2024, 12, 31, {2, 3, 4}, {7, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one store and one presenter. The old record, the permission state and
        // the dialog counts go first, so that three reminders and one dialog are counted from
        // nothing.
        store->SetString(LocalNotifications::StoreKey, "");
        store->SetString(LocalPermissions::StoreKey, "");
        presenter = {};
        UseServices({});
        user = {};
        DateTime at;
        ASSERT_TRUE(DateTime::FromCivil(c.year, c.month, c.day, 9, 15, 0, 0, DateTimeKind::Utc, at));
        clock.SetUtcNow(at);
        clock.SetZoneOffset(Platform::TimeSpan::FromHours(2)); // local 11:15

        ASSERT_FALSE(NotificationsManager::Instance().IsPermissionRequested(user));
        NotificationsManager::Instance().OnGameEnd(user);
        EXPECT_TRUE(user.IsNotificationPersissionRequested2);
        EXPECT_NE(presenter.OpenDialog("PermissionDialog"), nullptr) << "the permission is asked";
        auto record = Stored();
        ASSERT_EQ(record.Channels.size(), 1u);
        EXPECT_EQ(record.Channels[0].Id, "channel_id");
        EXPECT_EQ(record.Channels[0].Name, "Tandorel");
        EXPECT_EQ(record.Channels[0].Description, "Repetable notifications");
        EXPECT_EQ(record.Channels[0].Importance, 3);
        ASSERT_EQ(record.Scheduled.size(), 3u) << "scheduled without waiting for the answer";
        for (int k = 0; k < 3; ++k) {
            const auto& n = record.Scheduled[static_cast<size_t>(k)];
            EXPECT_EQ(n.Title, NotificationsManager::HEADERS[static_cast<size_t>(c.titles[static_cast<size_t>(k)])]) << k;
            EXPECT_EQ(n.Text, NotificationsManager::MESSAGES[static_cast<size_t>(c.texts[static_cast<size_t>(k)])]) << k;
            EXPECT_EQ(n.ChannelId, "channel_id");
            const auto fire = n.FireTime.ToCivil();
            // 11:15 plus 30 minutes is 11:45, and k = 0 is tomorrow. On 31 December the added days
            // carry into the next year, so the sum is made on a DateTime and not on the day
            // number.
            auto expected = (Local(c.year, c.month, c.day, 11, 45) + Platform::TimeSpan::FromDays(k + 1)).ToCivil();
            EXPECT_EQ(std::tie(fire.year, fire.month, fire.day, fire.hour, fire.minute),
                      std::tie(expected.year, expected.month, expected.day, expected.hour, expected.minute))
                << "one, two and three days and 30 minutes from now, local time";
        }
        EXPECT_NE(Events().find(R"("name":"NotificationPermission")"), std::string::npos);

        // A second leaving sends nothing and schedules nothing.
        const auto events = Events();
        // The flag set by the first call holds this one back. Comparing the whole event text
        // catches any added line, not just a second permission event.
        NotificationsManager::Instance().OnGameEnd(user);
        EXPECT_EQ(Stored().Scheduled.size(), 3u);
        EXPECT_EQ(Events(), events);
        EXPECT_EQ(presenter.DialogsShown("PermissionDialog"), 1);
    }
    EXPECT_EQ(NotificationsManager::HEADERS[0], std::string("Daily brain boost!"));
    EXPECT_EQ(NotificationsManager::MESSAGES[6], std::string("\u2642 Find hidden words and unlock new vocabulary!"));
}

TEST_F(Reminders, AtStartTheRemindersAreRenewedOnlyWhileNotificationsAreAllowed)
{
    LocalServicesConfig granted;
    granted.notifications = PermissionOutcome::Granted;
    UseServices(granted);
    user.IsNotificationPersissionRequested2 = true;
    NotificationsManager::Instance().OnGameEnd(user); // the flag is set: nothing happens
    EXPECT_TRUE(Stored().Scheduled.empty());

    // Without the permission, a start changes nothing.
    user.IsNotificationPersissionRequested2 = false;
    NotificationsManager::Instance().OnGameEnd(user);
    ASSERT_EQ(Stored().Scheduled.size(), 3u);
    // Kept as raw text, so that any change to the record shows, not just a different number of
    // reminders.
    const auto before = store->GetString(LocalNotifications::StoreKey);
    // Clearing the stored answer and taking default services leaves the player without the
    // permission, while the reminders stay under their own key.
    store->SetString(LocalPermissions::StoreKey, "");
    UseServices({});
    NotificationsManager::Instance().OnStart(user);
    EXPECT_EQ(store->GetString(LocalNotifications::StoreKey), before);

    // With it, three new reminders from this moment replace the old ones.
    UseServices(granted);
    // The configuration says how a request is answered, so the request has to be made before the
    // permission counts as held.
    services->permissions.RequestPermission(Platform::PostNotificationsPermission);
    // Without this step the new fire times would equal the old ones and the check below could not
    // tell them apart.
    clock.Advance(Platform::TimeSpan::FromHours(5));
    NotificationsManager::Instance().OnStart(user);
    auto record = Stored();
    // Had the new reminders been added to the old ones, there would be six.
    ASSERT_EQ(record.Scheduled.size(), 3u);
    EXPECT_EQ(record.Scheduled[0].FireTime, clock.Now() + Platform::TimeSpan::FromDays(1) + Platform::TimeSpan::FromMinutes(30));

    // Granted but never asked for this player: the old reminders go and none come.
    user.IsNotificationPersissionRequested2 = false;
    // The permission is enough to remove the old reminders; new ones also need the player's flag.
    NotificationsManager::Instance().OnStart(user);
    EXPECT_TRUE(Stored().Scheduled.empty());
}

TEST_F(Reminders, APermissionGrantedAlreadyIsNotAskedAndAnAnalyticsFailureStopsNothing)
{
    LocalServicesConfig granted;
    granted.notifications = PermissionOutcome::Granted;
    UseServices(granted);
    // Asked for ahead of the game's end, so OnGameEnd finds the permission held and takes the path
    // without a dialog.
    services->permissions.RequestPermission(Platform::PostNotificationsPermission);
    ThrowingAnalytics broken;
    Platform::Analytics::Scope brokenScope(broken);
    Platform::Log::Capture log;
    NotificationsManager::Instance().OnGameEnd(user);
    EXPECT_EQ(log.Count("analytics is down"), 1u) << "the event's failure is logged";
    EXPECT_EQ(presenter.DialogsShown("PermissionDialog"), 0);
    EXPECT_TRUE(Stored().Channels.empty()) << "no channel is registered when the permission was there";
    EXPECT_EQ(Stored().Scheduled.size(), 3u);
}

TEST_F(Reminders, RemindersThatFellDueWhileTheGameWasClosedAreLoggedAndDroppedAtStart)
{
    LocalServicesConfig granted;
    granted.notifications = PermissionOutcome::Granted;
    UseServices(granted);
    services->permissions.RequestPermission(Platform::PostNotificationsPermission);
    NotificationsManager::Instance().OnGameEnd(user);
    ASSERT_EQ(Stored().Scheduled.size(), 3u);
    // The reminders are due after one, two and three days, each plus 30 minutes. Two days and one
    // hour pass the first two and leave the third.
    clock.Advance(Platform::TimeSpan::FromDays(2) + Platform::TimeSpan::FromHours(1));
    Platform::Log::Capture log;
    UseServices(granted); // the next start of the game
    // The due reminders are dropped while the services are set up; OnStart has not been called
    // yet.
    EXPECT_EQ(log.Count("while the game was closed"), 2u);
    EXPECT_EQ(log.Count(", shown while the game was closed: \"New words await!\""), 1u);
    EXPECT_EQ(Stored().Scheduled.size(), 1u);

    // Well-formed JSON with a number where the list belongs, so it is the reading into the record
    // that fails. The text is moved to a second key and not lost.
    store->SetString(LocalNotifications::StoreKey, "{\"Scheduled\":7}");
    UseServices(granted);
    EXPECT_EQ(store->GetString(std::string(LocalNotifications::StoreKey) + ".unreadable"), "{\"Scheduled\":7}");
    NotificationsManager::Instance().OnStart(user);
    EXPECT_EQ(Stored().Scheduled.size(), 3u) << "an unreadable record counts as none";
}

TEST_F(Reminders, TheReviewPromptOpensOnceForAPlayerOfMoreThanFourGames)
{
    struct Case {
        const char* name;
        int gamePlayed;
        bool displayedBefore;
        ReviewOutcome outcome;
        bool flagAfter;
        bool prompt;
    };
    // Five games is the lowest count that asks. The flag records the attempt and not its outcome:
    // when the request fails no prompt opens, yet the flag is set and the player is not asked
    // again.
    const Case cases[] = {
        {"five games", 5, false, ReviewOutcome::Player, true, true},
        {"four games", 4, false, ReviewOutcome::Player, false, false},
        {"shown before", 9, true, ReviewOutcome::Player, true, false},
        {"the request fails", 7, false, ReviewOutcome::Error, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        presenter = {};
        LocalServicesConfig config;
        config.review = c.outcome;
        UseServices(config);
        // The analytics file is not cleared between cases. Searching from its old length keeps the
        // event of "five games" from being found again in "four games".
        const auto events = Events();
        user = {};
        user.GamePlayed = c.gamePlayed;
        user.IsRateMyAppDisplayed4 = c.displayedBefore;
        // The routine stays open as long as the prompt does, so it is spawned, and RunFor gives it
        // time to reach the prompt.
        Platform::Spawn(RateMyAppManager::Instance().OnGameEnd(user));
        RunFor(0.2);
        EXPECT_EQ(user.IsRateMyAppDisplayed4, c.flagAfter);
        EXPECT_EQ(RateMyAppManager::Instance().IsAlreadyDisplayed(user), c.flagAfter);
        EXPECT_EQ(presenter.OpenDialog("ReviewPrompt") != nullptr, c.prompt);
        const bool sent = Events().size() > events.size() && Events().find("RateMyAppAndroid", events.size()) != std::string::npos;
        // True when this call turned the flag from unset to set, which includes the failed
        // request.
        EXPECT_EQ(sent, c.flagAfter && !c.displayedBefore);
        if (c.prompt) {
            presenter.Press("ReviewPrompt", "ProjectPageButton");
            EXPECT_EQ(openedLinks.back(), "https://project.example/");
        }
    }
}

TEST_F(Reminders, TheReviewRoutineEndsWhenThePromptCloses)
{
    // With Player the prompt waits for a press. With Ok it closes by itself, after the first half
    // second and within the second that follows.
    for (auto outcome : {ReviewOutcome::Player, ReviewOutcome::Ok}) {
        presenter = {};
        LocalServicesConfig config;
        config.review = outcome;
        UseServices(config);
        user = {};
        user.GamePlayed = 6;
        // Kept in a variable instead of being spawned, so that IsDone can be asked.
        auto routine = RateMyAppManager::Instance().OnGameEnd(user);
        RunFor(0.5);
        ASSERT_NE(presenter.OpenDialog("ReviewPrompt"), nullptr);
        EXPECT_FALSE(routine.IsDone()) << "the routine waits for the launch to complete";
        if (outcome == ReviewOutcome::Player) presenter.Press("ReviewPrompt", "CloseButton");
        RunFor(1);
        EXPECT_EQ(presenter.OpenDialog("ReviewPrompt"), nullptr);
        EXPECT_TRUE(routine.IsDone());
    }
}
