/*
 * Plays the statistics screen from stored counters to the labels on it. The test writes a user
 * record into the store, restarts the game to have it read, then taps its way to the tab and the
 * detail view and compares label texts with ones built here. Totals come from the game's own
 * boards, so a changed word list does not break the test.
 */
#include "Tests/EndToEnd/PlayWorld.h"

#include "Platform/Scene/SceneObject.h"
#include "Platform/Text/NumberText.h"
#include "Platform/UI/Label.h"
#include "Scripts/GameController.h"

#include <gtest/gtest.h>

#include <cstdio>

using EndToEnd::PlayWorld;

namespace {

class StatsScreen : public ::testing::Test, public PlayWorld {
protected:
    std::string LabelOf(const std::string& row)
    {
        return Find(row + "/TextArea/Label")->GetComponent<Platform::UI::Label>()->Text;
    }
    int WordsIn(const std::string& language, const std::string& key)
    {
        return Controller().AvailableBoards().Languages.Find(language)->Categories.Find(key)->UniqueWordsCount;
    }
    // With 37 found of 200 the share reads 18.50%; the 100.0 keeps the division from dropping the
    // fraction.
    static std::string Expected(int found, int of)
    {
        char percent[32];
        std::snprintf(percent, sizeof percent, "%.2f%%", 100.0 * found / of);
        return "<b><size=120%>" + std::to_string(found) + "</size></b> out of <b><size=120%>" + std::to_string(of) +
               "</size></b> words found\nrepresenting <b><size=120%>" + percent + "</size></b>";
    }

    // Expected writes a dot as the decimal separator, so the culture is fixed for the fixture's
    // lifetime.
    Platform::Text::CultureScope culture {"en-US"};
};

} // namespace

TEST_F(StatsScreen, StoredCountersShowTheirShareAndTheDetailViewOpensOnATap)
{
    store->SetString("userData", R"({"NickName":"Ana","IsOnboardingFinished":true,"UniqueWordsCounters":)"
                                 R"({"English":{"CategoryCounters":{"Mixed":37,"Animals":12}}}})");
    // The record has to be in the store before this, as the restarted game is what reads it.
    Restart();
    TapObject("TabBar/StatsTab");
    RunFor(1.6);
    EXPECT_EQ(LabelOf("Words/Content/English"), Expected(37, WordsIn("English", "Mixed")));
    EXPECT_EQ(LabelOf("Words/Content/Spanish"), "No entries yet");
    EXPECT_EQ(Find("Words/Content/English")->SiblingIndex(), 1) << "the only language with words stands first";

    TapObject("Words/Content/English");
    ASSERT_TRUE(Find("StatsDetail")->ActiveInHierarchy());
    RunFor(1.6);
    EXPECT_EQ(LabelOf("StatsDetail/Card/Categories/Rows/Animals"), Expected(12, WordsIn("English", "Animals")));
    PressKey(Platform::Input::Key::Escape);
    EXPECT_FALSE(Find("StatsDetail")->ActiveInHierarchy()) << "the back key closes the detail view";
    EXPECT_TRUE(Find("StatsScreen")->ActiveInHierarchy());
}
