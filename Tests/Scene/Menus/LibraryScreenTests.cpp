/*
 * Checks which kind of row each library level gets for a word count, what the rows and the level
 * popup show, and when the list scrolls and the active row animates. The fixture writes a ladder
 * of 24 levels; a test then calls StartLibrary to store a history and build the screen, and Show
 * to fill it. The kind of a row is its class, so a failed cast means that the level is in another
 * state. Changes to the history in memory take effect at the next Show.
 */
#include "Platform/Log/Log.h"
#include "Platform/Services/UrlOpener.h"
#include "Platform/Text/NumberText.h"
#include "Platform/UI/Animator.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/ScrollRect.h"
#include "Scene/Menus/LibraryScreenBuilder.h"
#include "Scripts/Library/LibraryController.h"
#include "Scripts/Library/LibraryDifficultyEntryController.h"
#include "Scripts/Library/LibraryEntryController.h"
#include "Scripts/Library/LibraryEntryPopup.h"
#include "Tests/Scene/Menus/MenuWorld.h"
#include "Tests/Support/RecordingUrlOpener.h"

using namespace Tandorel;

namespace {

using RecordingOpener = TestSupport::RecordingUrlOpener;

// Thresholds of the test's ladder of 24 levels.
const std::vector<int> Thresholds = {30,   80,   150,  250,  400,  600,  850,   1150,  1500,  1900,  2400,  3000,
                                     3700, 4500, 5400, 6400, 7600, 9000, 10600, 12500, 14700, 17300, 20300, 23800};

class LibraryScreenTest : public TandorelTests::MenuWorld {
protected:
    // The ladder is written here so that it exists before StartLibrary starts the game.
    LibraryScreenTest()
    {
        std::string ladder = R"({"Definitions":[)";
        for (size_t i = 0; i < Thresholds.size(); ++i) {
            if (i) ladder += ",";
            // Sources for the popup test: level 1 has a secure web link, level 2 none, level 3 a
            // script address, and later levels plain web links ending in their zero-based index.
            // The x delimiter is needed because the script address contains a bracket followed by
            // a quote, which would end a plain raw string.
            std::string source = i == 0   ? R"(,"SourceLabel":"Wikipedia","SourceAddress":"https://example.org/first")"
                                 : i == 1 ? ""
                                 : i == 2 ? R"x(,"SourceLabel":"Script","SourceAddress":"javascript:alert(1)")x"
                                          : R"(,"SourceLabel":"Museum","SourceAddress":"http://example.org/)" + std::to_string(i) + "\"";
            ladder += R"({"Title":"Library )" + std::to_string(i + 1) + R"(","Description":"Story )" + std::to_string(i + 1) +
                      "\"" + source + R"(,"WordsRequirements":)" + std::to_string(Thresholds[i]) + "}";
        }
        content.Write("LibraryDefinitions.json", ladder + "]}");
    }

    // The history is stored before Start, which loads it. libraryData is pasted in as raw JSON,
    // and the default "null" means that no statistics are stored.
    void StartLibrary(int wordsCount, const std::string& libraryData = "null")
    {
        Store("history", R"({"WordsCount":)" + std::to_string(wordsCount) + R"(,"LibraryData":)" + libraryData + "}");
        Start([this](const MenuScreen& frame) { library = BuildLibraryScreen(frame, *popups, *controller); });
    }

    // A reference to the controller's own list, which changes with the next Show; tests that
    // compare before and after copy it.
    const std::vector<LibraryEntryController*>& Rows() { return library.controller->Entries(); }
    // Null when the row is of another kind. An index past the end throws, so a list that is too
    // short fails the test instead of reading beyond it.
    template <class Kind>
    Kind* RowAs(size_t i)
    {
        return dynamic_cast<Kind*>(Rows().at(i));
    }
    // 0 with the list at its top, growing as it scrolls down.
    float ContentOffset() { return library.controller->scrollRect->Content->AnchoredPosition.y; }

    // Pins the culture for the life of the fixture, so label texts do not depend on the machine's
    // settings.
    Platform::Text::CultureScope culture {"en-US"};
    LibraryScreen library;
};

} // namespace

TEST_F(LibraryScreenTest, AFreshPlayerWorksOnTheFirstLevelAndEveryOtherIsLocked)
{
    StartLibrary(0);
    Show();
    ASSERT_EQ(Rows().size(), Thresholds.size());
    auto* first = RowAs<LibraryActiveEntryController>(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->title->Text, "Library 1");
    EXPECT_EQ(first->levelLabel->Text, "Level 1 - 30 Words");
    EXPECT_EQ(first->progressValue->Text, "0 / 30");
    EXPECT_FLOAT_EQ(first->progressBar->LocalScale.x, 0);
    EXPECT_FLOAT_EQ(first->progressBarImageFill->PixelsPerUnitMultiplier, 0);
    for (auto* cell : {first->easyDifficulty, first->mediumDifficulty, first->hardDifficulty}) {
        // With no games played there is no time to show, so a placeholder stands in instead of
        // zeros; the word count does show 0.
        EXPECT_EQ(cell->shortestTimeLabel->Text, "--:--:--");
        EXPECT_EQ(cell->averageTimeLabel->Text, "--:--:--");
        EXPECT_EQ(cell->wordsLabel->Text, "0");
    }
    // Locked levels hide their title but still tell how many words they need.
    for (size_t i = 1; i < Rows().size(); ++i) {
        auto* locked = RowAs<LibraryLockedEntryController>(i);
        ASSERT_NE(locked, nullptr) << i;
        EXPECT_EQ(locked->title->Text, "?????");
        EXPECT_EQ(locked->levelLabel->Text, "Level " + std::to_string(i + 1) + " - " + std::to_string(Thresholds[i]) + " Words");
    }
    auto* container = library.controller->container;
    ASSERT_EQ(container->ChildCount(), static_cast<int>(Thresholds.size()));
    for (int i = 0; i < container->ChildCount(); ++i)
        EXPECT_EQ(&container->Child(i), &Rows()[static_cast<size_t>(i)]->Object()) << "child i is level i";
}

TEST_F(LibraryScreenTest, ThirtyWordsCompleteTheFirstLevelAndShowTheirStatistics)
{
    // 30 words is exactly the first threshold: reaching it completes the level, exceeding it is
    // not required.
    StartLibrary(30, R"([{"Easy":{"Games":2,"TotalTime":"00:09:00","MinTime":"00:04:07","Words":30}}])");
    Show();
    auto* first = RowAs<LibraryCompletedEntryController>(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->title->Text, "Library 1");
    EXPECT_EQ(first->easyDifficulty->shortestTimeLabel->Text, "00:04:07");
    // Nine minutes over two games: 540 s / 2 = 270 s, or 00:04:30.
    EXPECT_EQ(first->easyDifficulty->averageTimeLabel->Text, "00:04:30");
    EXPECT_EQ(first->easyDifficulty->wordsLabel->Text, "30");
    // The stored level has statistics for Easy alone, and a missing difficulty reads like one
    // never played.
    EXPECT_EQ(first->hardDifficulty->averageTimeLabel->Text, "--:--:--");
    auto* second = RowAs<LibraryActiveEntryController>(1);
    ASSERT_NE(second, nullptr);
    // Progress counts all words found so far, not those since the last level, so level 2 starts at
    // 30 of 80 and not at 0 of 50.
    EXPECT_EQ(second->progressValue->Text, "30 / 80");
    EXPECT_FLOAT_EQ(second->progressBar->LocalScale.x, 30.0f / 80);
    // The fill's multiplier is 1.5 times the progress: 30 / 80 = 0.375 gives 0.5625.
    EXPECT_FLOAT_EQ(second->progressBarImageFill->PixelsPerUnitMultiplier, 30.0f / 80 * 1.5f);
    EXPECT_NE(RowAs<LibraryLockedEntryController>(2), nullptr);
}

TEST_F(LibraryScreenTest, AFinishedLevelReplacesOnlyTheRowsWhoseKindChanged)
{
    // 70 words lie between 30 and 80, so level 1 is completed and level 2 active. The 90 set below
    // pass 80 and move both states one level on.
    StartLibrary(70);
    Show();
    // Lets the delayed animation of the first showing finish, so it does not run into the second.
    RunFor(1.2);
    // A copy, since Rows() refers to the live list. The old pointers are only compared from here
    // on.
    std::vector<LibraryEntryController*> before = Rows();
    auto* container = library.controller->container;
    const int children = container->ChildCount();

    controller->PersistedHistory()->WordsCount = 90; // a game finished meanwhile
    Show();
    // No frame has run since the showing, so replaced rows must leave the container at once.
    ASSERT_EQ(container->ChildCount(), children);
    EXPECT_EQ(Rows()[0], before[0]);
    EXPECT_NE(Rows()[1], before[1]);
    EXPECT_NE(RowAs<LibraryCompletedEntryController>(1), nullptr);
    EXPECT_EQ(Rows()[1]->Object().SiblingIndex(), 1) << "the new row stands where the old one stood";
    EXPECT_NE(RowAs<LibraryActiveEntryController>(2), nullptr);
    EXPECT_EQ(Rows()[2]->Object().SiblingIndex(), 2);
    // Levels 4 and up were locked before and still are, so their rows must be the very same
    // objects.
    for (size_t i = 3; i < before.size(); ++i) EXPECT_EQ(Rows()[i], before[i]) << i;
    EXPECT_EQ(RowAs<LibraryActiveEntryController>(2)->progressValue->Text, "90 / 150");

    // Shown again with nothing new: no row is made or destroyed.
    std::vector<LibraryEntryController*> after = Rows();
    Show();
    EXPECT_EQ(Rows(), after);
    // Runs a frame so that a removal put off until later would show in the count too.
    Frame();
    EXPECT_EQ(container->ChildCount(), children);
}

TEST_F(LibraryScreenTest, TheActiveRowAnimatesHalfASecondAfterAShowingThatChangedItsProgress)
{
    StartLibrary(10);
    Show();
    auto* active = RowAs<LibraryActiveEntryController>(0);
    ASSERT_NE(active, nullptr);
    EXPECT_TRUE(active->NewValue()) << "a new row's text differs from its template's";
    // 0.45 s and 0.55 s bracket the half second after which the animation starts.
    RunFor(0.45);
    EXPECT_EQ(active->animator->Speed, 0) << "frozen at first";
    RunFor(0.1);
    EXPECT_EQ(active->animator->Speed, 1);
    EXPECT_FLOAT_EQ(ContentOffset(), 0) << "a row near the top does not move the list";

    // A second showing with the same progress leaves the animation frozen.
    Show();
    // Well past the delay, so a restart would have happened by now.
    RunFor(1.2);
    EXPECT_FALSE(active->NewValue());
    EXPECT_EQ(active->animator->Speed, 0);
}

TEST_F(LibraryScreenTest, AnActiveRowFarDownIsScrolledIntoViewThenAnimated)
{
    // 1600 words lie between the thresholds of levels 9 (1500) and 10 (1900), so the active row
    // has index 9.
    StartLibrary(1600); // level 10 is being worked on
    Show();
    auto* active = RowAs<LibraryActiveEntryController>(9);
    ASSERT_NE(active, nullptr);
    RunFor(0.28);
    EXPECT_FLOAT_EQ(ContentOffset(), 0) << "the layout settles for 300 ms first";
    // At 0.58 s the scroll is under way and at 0.88 s it has ended, which is why the two offsets
    // must differ.
    RunFor(0.3);
    const float midway = ContentOffset();
    EXPECT_GT(midway, 0);
    RunFor(0.3);
    const float end = ContentOffset();
    EXPECT_GT(end, midway);
    // In contrast to the first row, which leaves the list at 0, a far one has to move it beyond
    // the threshold.
    EXPECT_GT(end, LibraryController::ScrollThreshold);
    // The row's centre now stands in the middle of the view.
    auto* row = active->Object().GetComponent<Platform::UI::RectTransform>();
    auto* view = library.controller->scrollRect->Object().GetComponent<Platform::UI::RectTransform>();
    EXPECT_NEAR(row->WorldRect().Center().y, view->WorldRect().Center().y, 1.0f);
    EXPECT_EQ(active->animator->Speed, 0);
    // 0.98 s after the showing is still within the pause that follows the scroll; 1.13 s is past
    // it.
    RunFor(0.1);
    EXPECT_EQ(active->animator->Speed, 0) << "200 ms after the scroll";
    RunFor(0.15);
    EXPECT_EQ(active->animator->Speed, 1);
}

TEST_F(LibraryScreenTest, WithEveryLevelCompletedNothingScrollsOrAnimates)
{
    // Far above the last threshold of 23800, so there is no active row to scroll to or animate.
    StartLibrary(99999);
    Show();
    // Longer than the 1.13 s within which the far row above had scrolled and started to animate.
    RunFor(1.5);
    for (size_t i = 0; i < Rows().size(); ++i) EXPECT_NE(RowAs<LibraryCompletedEntryController>(i), nullptr) << i;
    EXPECT_FLOAT_EQ(ContentOffset(), 0);
}

TEST_F(LibraryScreenTest, TheLevelPopupOffersOnlyAWebSourceAndOpensItThroughTheLinkOpener)
{
    RecordingOpener opener;
    // While this scope lives, links go to the recorder, so clicking a source opens no browser.
    Platform::UrlOpener::Scope openerScope(opener);
    // 500 words lie between 400 and 600: levels 1 to 5 are completed and level 6 is active.
    StartLibrary(500);
    Show();
    auto* popup = library.popup;
    RowAs<LibraryCompletedEntryController>(0)->detailButton->Click();
    ASSERT_TRUE(popup->Object().ActiveSelf());
    EXPECT_EQ(popup->title->Text, "Library 1");
    EXPECT_EQ(popup->description->Text, "Story 1");
    ASSERT_TRUE(popup->buttonSource->Object().ActiveSelf());
    EXPECT_EQ(popup->sourceLabel->Text, "Source: Wikipedia");
    popup->buttonSource->Click();
    EXPECT_EQ(opener.opened, std::vector<std::string> {"https://example.org/first"});

    // Closed by hand, so that the next click has to fill and open it again.
    popup->Object().SetActive(false);
    RowAs<LibraryCompletedEntryController>(1)->detailButton->Click();
    EXPECT_EQ(popup->title->Text, "Library 2");
    EXPECT_FALSE(popup->buttonSource->Object().ActiveSelf()) << "a level without a source shows no button";
    EXPECT_EQ(popup->SourceUrl(), "https://example.org/first") << "kept from the last level with one, unused";

    // Capturing starts only now, so the one message counted belongs to level 3.
    Platform::Log::Capture log;
    RowAs<LibraryCompletedEntryController>(2)->detailButton->Click();
    EXPECT_FALSE(popup->buttonSource->Object().ActiveSelf()) << "a script is never offered as a source";
    EXPECT_EQ(log.Count("its source address is not a web link"), 1u);

    auto* active = RowAs<LibraryActiveEntryController>(5);
    ASSERT_NE(active, nullptr) << "500 words work on level 6";
    active->detailButton->Click();
    ASSERT_TRUE(popup->buttonSource->Object().ActiveSelf());
    EXPECT_EQ(popup->sourceLabel->Text, "Source: Museum");
    popup->buttonSource->Click();
    // Level 6 has a plain web link, which is accepted just as the secure one of level 1.
    EXPECT_EQ(opener.opened.back(), "http://example.org/5");
    // The popup has been opened for four levels by now. If each opening added a listener, a single
    // click would open several links.
    EXPECT_EQ(popup->buttonSource->OnClick.CodeListenerCount(), 1);
}

TEST_F(LibraryScreenTest, StoredStatisticsForMoreOrFewerLevelsThanTheLadderShowWhatFitsAndStoreNothing)
{
    std::string many = "[";
    // 30 levels of statistics, six more than the ladder has.
    for (int i = 0; i < 30; ++i) many += std::string(i ? "," : "") + R"({"Hard":{"Games":1,"TotalTime":"00:10:00","MinTime":"00:10:00","Words":20}})";
    StartLibrary(35, many + "]");
    // Taken after the start, so the comparison at the end covers only what the showing does.
    const std::string stored = store->GetString("history");
    Show();
    EXPECT_EQ(Rows().size(), Thresholds.size());
    EXPECT_EQ(Rows()[0]->hardDifficulty->shortestTimeLabel->Text, "00:10:00");
    EXPECT_EQ(controller->PersistedHistory()->LibraryData->size(), 30u) << "statistics of levels not in the ladder are kept";
    EXPECT_EQ(store->GetString("history"), stored);
}

TEST_F(LibraryScreenTest, FewerStoredLevelsThanTheLadderAreFilledUpInMemoryOnly)
{
    // Statistics for level 1 alone; the other 23 levels have to be added.
    StartLibrary(35, R"([{"Easy":{"Games":1,"TotalTime":"00:02:00","MinTime":"00:02:00","Words":12}}])");
    const std::string stored = store->GetString("history");
    Show();
    EXPECT_EQ(Rows().size(), Thresholds.size());
    EXPECT_EQ(Rows()[0]->easyDifficulty->wordsLabel->Text, "12");
    // Added levels start with empty statistics.
    EXPECT_EQ(Rows()[1]->easyDifficulty->wordsLabel->Text, "0");
    EXPECT_EQ(controller->PersistedHistory()->LibraryData->size(), Thresholds.size());
    EXPECT_EQ(store->GetString("history"), stored) << "looking at the library stores nothing";
}

TEST_F(LibraryScreenTest, ATemplateWithoutItsRowStopsTheRebuildThereAndKeepsTheRowsBefore)
{
    // 100 words complete levels 1 and 2 (30 and 80) and leave level 3 active, so level 4 is the
    // first to need the locked template.
    StartLibrary(100);
    // Makes a bare object without a row component, so the copy succeeds but gives the controller
    // no row to use.
    library.controller->lockedEntryTemplate = Platform::Prefab([] { return std::make_unique<Platform::SceneObject>("Broken"); });
    Platform::Log::Capture log;
    Show();
    EXPECT_EQ(Rows().size(), 3u) << "two completed rows and the active one";
    EXPECT_EQ(log.Count("the row template of level 4 has no row component"), 1u);
    // Tries level 4 again and fails again; a failed copy left in the container would raise the
    // count above 3.
    Show();
    EXPECT_EQ(library.controller->container->ChildCount(), 3) << "a failed copy does not stay behind";

    // A row that must be replaced by a broken template ends the list there, whatever stood after it.
    library.controller->lockedEntryTemplate = library.controller->activeEntryTemplate;
    Show();
    ASSERT_EQ(Rows().size(), Thresholds.size());
    library.controller->completedEntryTemplate = Platform::Prefab([] { return std::make_unique<Platform::SceneObject>("Broken"); });
    // 200 words pass 150, so level 3 needs a completed row and meets the broken template. Levels 1
    // and 2 keep the completed rows they have.
    controller->PersistedHistory()->WordsCount = 200; // level 3 is now completed
    Show();
    EXPECT_EQ(Rows().size(), 2u);
    // The rows after level 3 go too, although their own state did not ask for it, so container and
    // list stay equal.
    EXPECT_EQ(library.controller->container->ChildCount(), 2);
    // Runs past the delays of the earlier showing, whose active row is gone by now, to see that
    // nothing still acts on it.
    RunFor(1.2);
}
