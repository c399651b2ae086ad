/*
 * Drives the statistics screen through whole showings and checks row texts, row order, bar sizes
 * and tab state. The fixture writes a word index for the languages, a test stores player records,
 * and StartStats then builds the screen and starts the game, which reads those records. Records
 * therefore have to be stored before StartStats. Show opens the screen afresh, and RunFor or Frame
 * moves time on, so a check placed before them sees the start of an animation and one placed after
 * them sees its end.
 */
#include "Platform/Json/EnumNames.h"
#include "Platform/Text/NumberText.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/RectTransform.h"
#include "Scene/Menus/StatsScreenBuilder.h"
#include "Scripts/Stats/StatsController.h"
#include "Scripts/Stats/StatsDifficultyController.h"
#include "Scripts/Stats/StatsLanguageController.h"
#include "Scripts/Stats/StatsProgressionController.h"
#include "Scripts/Stats/StatsProgressionDetailController.h"
#include "Scripts/TabController.h"
#include "Tests/Scene/Menus/MenuWorld.h"

using namespace Tandorel;

namespace {

// Wraps a figure in the markup the rows put around their numbers, so the expected texts below
// compare markup as well as digits.
std::string Big(const std::string& number) { return "<b><size=120%>" + number + "</size></b>"; }

class StatsScreenTest : public TandorelTests::MenuWorld {
protected:
    StatsScreenTest()
    {
        // Every language holds 480 distinct words, 100 of them animals and 50 food.
        std::string index = R"({"Languages":{)";
        // Casting the counter to the enum relies on the languages being numbered from 0 without
        // gaps.
        for (int i = 0; i < LanguageCount; ++i) {
            // The comma goes before each entry but the first, which keeps the list valid JSON.
            if (i) index += ",";
            // Mixed has a figure of its own: the other eight categories add up to 390, not 480.
            index += "\"" + Platform::Json::EnumName(static_cast<Languages>(i)) +
                     R"(":{"Categories":{"Mixed":{"UniqueWordsCount":480},"Animals":{"UniqueWordsCount":100},)"
                     R"("Food":{"UniqueWordsCount":50},"Nature":{"UniqueWordsCount":40},"Home":{"UniqueWordsCount":40},)"
                     R"("Body":{"UniqueWordsCount":40},"Clothes":{"UniqueWordsCount":40},"Jobs":{"UniqueWordsCount":40},)"
                     R"("Sports":{"UniqueWordsCount":40}}})";
        }
        // The two braces close the language list and the outer object. Writing in the constructor
        // puts the index in place before any test starts the game.
        content.Write("Boards/AvailableBoards.json", index + "}}");
    }

    void StartStats()
    {
        // Start runs this callback before it activates the world, so `stats` is already filled
        // when the start-up code runs.
        Start([this](const MenuScreen& frame) { stats = BuildStatsScreen(frame, *popups, *controller); });
    }
    // A user record whose counters hold `counters` (JSON of language to category counts).
    void StoreCounters(const std::string& counters)
    {
        // The text is pasted in unescaped, so it must be a complete JSON object.
        Store("userData", R"({"NickName":"Ana","UniqueWordsCounters":)" + counters + "}");
    }

    StatsProgressionController& Row(Languages language)
    {
        // The array is indexed by enum value and keeps that order while the row objects move among
        // their siblings, so a lookup still works after sorting.
        return *stats.controller->progressionControllers[static_cast<size_t>(language)];
    }
    StatsLanguageController& Games(Languages language) { return *stats.controller->languageControllers[static_cast<size_t>(language)]; }
    static std::string Text(const StatsProgressionController& row) { return row.label->Text; }
    static Platform::Vec3 LabelPosition(const StatsProgressionController& row)
    {
        return row.label->Object().GetComponent<Platform::UI::RectTransform>()->LocalPosition();
    }
    static float BarScale(const StatsDifficultyController& cell)
    {
        // A bar's length is the horizontal scale of its figure, with 1 as full length.
        return cell.figure->GetComponent<Platform::UI::RectTransform>()->LocalScale.x;
    }
    StatsProgressionController& Category(const std::string& key)
    {
        for (auto* row : stats.detail->categories)
            if (row->category == key) return *row;
        // Throwing ends the test with the missing key named, where a null result would be
        // dereferenced by the caller.
        throw std::runtime_error("no category row " + key);
    }

    // Pins number formatting for the fixture's lifetime, so "2.50%" has a decimal point whatever
    // the machine's locale.
    Platform::Text::CultureScope culture {"en-US"};
    StatsScreen stats;
};

} // namespace

TEST_F(StatsScreenTest, AFreshPlayerSeesNoEntriesAndStubBarsInSceneOrder)
{
    StartStats();
    Show();
    RunFor(0.6);
    for (int i = 0; i < LanguageCount; ++i) {
        auto& row = Row(static_cast<Languages>(i));
        EXPECT_EQ(Text(row), "No entries yet");
        EXPECT_FALSE(row.progressBar->ActiveSelf());
        EXPECT_EQ(LabelPosition(row).y, 0);
        EXPECT_EQ(row.Object().SiblingIndex(), i + 1) << "after the hint, in scene order";
        auto& games = Games(static_cast<Languages>(i));
        EXPECT_EQ(games.Object().SiblingIndex(), i);
        for (auto* cell : {games.easyDificulty, games.mediumDificulty, games.hardDificulty}) {
            EXPECT_EQ(cell->label->Text, "0");
            // With no games at all the largest count is 0 and gives no ratio to scale by; a stub
            // of 0.02 is expected instead.
            EXPECT_FLOAT_EQ(BarScale(*cell), 0.02f);
        }
    }
    EXPECT_TRUE(stats.controller->progressionContent->ActiveSelf());
    EXPECT_FALSE(stats.controller->counterContent->ActiveSelf());
}

TEST_F(StatsScreenTest, NewWordsCountUpToTheirShareAndPutTheirLanguageFirst)
{
    StoreCounters(R"({"German":{"CategoryCounters":{"Mixed":12}}})");
    StartStats();
    Show();
    auto& german = Row(Languages::German);
    // German is third in scene order and would stand at 3; its 12 words lift it to 1 and push
    // English from 1 to 2.
    EXPECT_EQ(german.Object().SiblingIndex(), 1) << "the language with words found stands first";
    EXPECT_EQ(Row(Languages::English).Object().SiblingIndex(), 2);
    EXPECT_TRUE(german.progressBar->ActiveSelf());
    EXPECT_EQ(LabelPosition(german).y, 10) << "the label moves up over the bar";

    RunFor(0.75);
    EXPECT_GT(german.LastValue(), 0);
    EXPECT_LT(german.LastValue(), 12) << "half way through the count-up";
    // Together with the 0.75 before it this makes 1.55 seconds, enough for the count-up to end.
    RunFor(0.8);
    EXPECT_EQ(Text(german), Big("12") + " out of " + Big("480") + " words found\nrepresenting " + Big("2.50%"));
    // 12 of 480 is 0.025, which is raised to the minimum of 0.04; the text above still gives the
    // true 2.50%.
    EXPECT_FLOAT_EQ(german.progressBarFillment->AnchorMax.x, 0.04f) << "a share below 4 % still shows 4 %";

    // Shown again with nothing new: the value stands at once.
    Show();
    EXPECT_EQ(Text(german), Big("12") + " out of " + Big("480") + " words found\nrepresenting " + Big("2.50%"));
    Frame();
    // A count-up restarted from 0 would show a smaller value after a single frame.
    EXPECT_EQ(german.LastValue(), 12);

    // More words since: the count-up starts from what was shown.
    (*(*controller->UserData()->UniqueWordsCounters)[Languages::German].CategoryCounters)["Mixed"] = 240;
    // The record was changed in memory after start-up, so this showing has to read the counters
    // again.
    Show();
    Frame();
    // One frame into the run from 12 to 240 the value has barely moved, hence the narrow range.
    EXPECT_GE(german.LastValue(), 12);
    EXPECT_LT(german.LastValue(), 40);
    RunFor(1.6);
    EXPECT_EQ(Text(german), Big("240") + " out of " + Big("480") + " words found\nrepresenting " + Big("50.00%"));
    EXPECT_FLOAT_EQ(german.progressBarFillment->AnchorMax.x, 0.5f);
}

TEST_F(StatsScreenTest, RowsOfEqualProgressionAndEqualGamesKeepTheirSceneOrder)
{
    // Dutch is stored before English with the same 240 words, so the order inside the record
    // cannot pass for scene order.
    StoreCounters(R"({"Dutch":{"CategoryCounters":{"Mixed":240}},"English":{"CategoryCounters":{"Mixed":240}},)"
                  R"("Korean":{"CategoryCounters":{"Mixed":480}}})");
    // The totals are Czech 10, Polish 7 and Dutch 2, and the rows are expected in that order,
    // followed by the languages without games.
    Store("history", R"({"LanguageEntries":{"Czech":{"Games":{"Hard":3,"Easy":7}},"Polish":{"Games":{"Medium":7}},)"
                     R"("Dutch":{"Games":{"Easy":2}}}})");
    StartStats();
    Show();
    EXPECT_EQ(Row(Languages::Korean).Object().SiblingIndex(), 1);
    EXPECT_EQ(Row(Languages::English).Object().SiblingIndex(), 2);
    EXPECT_EQ(Row(Languages::Dutch).Object().SiblingIndex(), 3);
    EXPECT_EQ(Row(Languages::Spanish).Object().SiblingIndex(), 4);

    EXPECT_EQ(Games(Languages::Czech).Object().SiblingIndex(), 0);
    EXPECT_EQ(Games(Languages::Polish).Object().SiblingIndex(), 1);
    EXPECT_EQ(Games(Languages::Dutch).Object().SiblingIndex(), 2);
    EXPECT_EQ(Games(Languages::English).Object().SiblingIndex(), 3);

    // Bars on one scale: the largest count of any language fills its bar.
    auto& czech = Games(Languages::Czech);
    EXPECT_FLOAT_EQ(BarScale(*czech.hardDificulty), 0.01f) << "every showing grows the bars from almost nothing";
    RunFor(0.6);
    // The largest single count is 7, so 3 games give 3/7. Dutch, whose own best is 2, gets 2/7
    // below and not a full bar.
    EXPECT_FLOAT_EQ(BarScale(*czech.hardDificulty), 3.0f / 7);
    EXPECT_FLOAT_EQ(BarScale(*czech.mediumDificulty), 0.02f);
    EXPECT_FLOAT_EQ(BarScale(*czech.easyDificulty), 1);
    EXPECT_EQ(czech.hardDificulty->label->Text, "3");
    EXPECT_FLOAT_EQ(BarScale(*Games(Languages::Dutch).easyDificulty), 2.0f / 7);
    Show();
    // Unlike the word counts, which keep their value when shown again, the bars start over each
    // time.
    EXPECT_FLOAT_EQ(BarScale(*czech.easyDificulty), 0.01f);
}

TEST_F(StatsScreenTest, TheDetailViewShowsTheCategoriesOfTheClickedLanguage)
{
    StoreCounters(R"({"German":{"CategoryCounters":{"Mixed":30,"Animals":25,"Food":5}},)"
                  R"("English":{"CategoryCounters":{"Mixed":10,"Animals":10}}})");
    StartStats();
    Show();
    RunFor(1.6);
    Row(Languages::German).button->Click();
    ASSERT_TRUE(stats.detail->Object().ActiveSelf());
    EXPECT_EQ(stats.detail->flag->Sprite, Row(Languages::German).flag->Sprite);
    // The first opening of the detail view counts up, so its texts are read only after the run has
    // ended.
    RunFor(1.6);
    EXPECT_EQ(Text(Category("Animals")), Big("25") + " out of " + Big("100") + " words found\nrepresenting " + Big("25.00%"));
    EXPECT_EQ(Text(Category("Food")), Big("5") + " out of " + Big("50") + " words found\nrepresenting " + Big("10.00%"));
    EXPECT_EQ(Text(Category("Jobs")), "No entries yet");

    // Another language shows its values at once, and so does the first one again after it.
    stats.detail->Object().SetActive(false);
    Row(Languages::English).button->Click();
    // No time passes between the click and this check, so a count-up would fail it.
    EXPECT_EQ(Text(Category("Animals")), Big("10") + " out of " + Big("100") + " words found\nrepresenting " + Big("10.00%"));
    // German left 5 food words in this row; English has no food counter, so the old value must be
    // cleared.
    EXPECT_EQ(Text(Category("Food")), "No entries yet");
    Row(Languages::German).button->Click();
    EXPECT_EQ(Text(Category("Animals")), Big("25") + " out of " + Big("100") + " words found\nrepresenting " + Big("25.00%"));
    // German was opened twice, and a handler added on each opening would make this 2.
    EXPECT_EQ(Row(Languages::German).button->OnClick.CodeListenerCount(), 1);
}

TEST_F(StatsScreenTest, EveryShowingOpensOnTheWordsTabAndTheTabsAreBoundOnce)
{
    StartStats();
    Show();
    stats.controller->counterTab->button->Click();
    EXPECT_FALSE(stats.controller->progressionContent->ActiveSelf());
    EXPECT_TRUE(stats.controller->counterContent->ActiveSelf());
    // The contents switch at the click itself, while the colours need time to fade.
    RunFor(0.4);
    EXPECT_EQ(stats.controller->counterTab->buttonLabel->Color, stats.controller->counterTab->highlitedFontColor);
    EXPECT_EQ(stats.controller->progressionTab->buttonLabel->Color, stats.controller->progressionTab->defaultFontColor);
    EXPECT_FLOAT_EQ(stats.controller->progressionTab->buttonBackground->Color.a, 0);

    Show();
    EXPECT_TRUE(stats.controller->progressionContent->ActiveSelf());
    EXPECT_FALSE(stats.controller->counterContent->ActiveSelf());
    // After two showings a second listener would mean that tabs are bound on each showing.
    EXPECT_EQ(stats.controller->counterTab->button->OnClick.CodeListenerCount(), 1);
    EXPECT_EQ(stats.controller->progressionTab->button->OnClick.CodeListenerCount(), 1);

    // A quick second click is not undone by the first one's colour change.
    stats.controller->counterTab->button->Click();
    stats.controller->progressionTab->button->Click();
    // Both clicks fall in the same instant, so the first fade is still pending when the second
    // begins; the end state must belong to the second.
    RunFor(0.4);
    EXPECT_EQ(stats.controller->counterTab->buttonLabel->Color, stats.controller->counterTab->defaultFontColor);
    EXPECT_FLOAT_EQ(stats.controller->counterTab->buttonBackground->Color.a, 0);
    EXPECT_FLOAT_EQ(stats.controller->progressionTab->buttonBackground->Color.a, 1);
}

TEST_F(StatsScreenTest, WithoutAUserRecordEveryRowCountsNoWords)
{
    StoreCounters(R"({"German":{"CategoryCounters":{"Mixed":12}}})");
    StartStats();
    // Start-up has already read the 12 German words, so the account is deleted between loading and
    // the first showing.
    controller->DeleteAccount();
    Show();
    RunFor(1.6);
    EXPECT_EQ(Text(Row(Languages::German)), "No entries yet");
    EXPECT_EQ(Row(Languages::German).Object().SiblingIndex(), 3) << "back in scene order: German is the third language, after the hint";
}
