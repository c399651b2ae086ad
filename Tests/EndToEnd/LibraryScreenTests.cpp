/*
 * Puts a word history into the store, restarts the game so that the new run reads it, and checks
 * the level rows, the story popup and its web link. PlayWorld, as a base of the fixture, has the
 * game running before a test body begins. The rows are read by position and the taps go by name.
 */
#include "Tests/EndToEnd/PlayWorld.h"

#include "Platform/Log/Log.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Text/NumberText.h"
#include "Platform/UI/Label.h"

#include <gtest/gtest.h>

using EndToEnd::PlayWorld;

namespace {

class LibraryScreen : public ::testing::Test, public PlayWorld {
protected:
    Platform::SceneObject& Level(int index) { return Find("LibraryScreen/Body/Content")->Child(index); }
    std::string TextOf(Platform::SceneObject& row, const std::string& child)
    {
        // Looks at direct children only; a missing child gives a text such as "(no Title)", which
        // shows up in the failed comparison.
        for (int i = 0; i < row.ChildCount(); ++i)
            if (row.Child(i).Name() == child) return row.Child(i).GetComponent<Platform::UI::Label>()->Text;
        return "(no " + child + ")";
    }

    // Bases are built before members, so PlayWorld's first start runs before this scope and a
    // Restart within it.
    Platform::Text::CultureScope culture {"en-US"};
};

} // namespace

TEST_F(LibraryScreen, ThirtyWordsCompleteTheFirstLevelAndTheSecondShowsItsProgress)
{
    store->SetString("history", R"({"WordsCount":30})");
    Restart();
    TapObject("TabBar/LibraryTab");
    EXPECT_EQ(Level(0).Name(), "CompletedLevel");
    EXPECT_EQ(TextOf(Level(0), "Level"), "Level 1 - 30 Words");
    EXPECT_EQ(Level(1).Name(), "ActiveLevel");
    // The thirty words of the completed level count on towards the second one, which does not
    // begin at 0.
    EXPECT_EQ(TextOf(Level(1), "Progress"), "30 / 80");
    EXPECT_EQ(Level(2).Name(), "LockedLevel");
    EXPECT_EQ(TextOf(Level(2), "Title"), "?????");

    // A tap on the completed level opens its story; its source opens as a web link.
    TapObject("LibraryScreen/Body/Content/CompletedLevel");
    ASSERT_TRUE(Find("LevelPopup")->ActiveInHierarchy());
    EXPECT_EQ(Find("LevelPopup/Card/Title")->GetComponent<Platform::UI::Label>()->Text, TextOf(Level(0), "Title"));
    // Must stand before the tap, since the link is logged while the tap's frames run.
    Platform::Log::Capture log;
    TapObject("LevelPopup/Card/SourceButton");
    EXPECT_EQ(log.Count("Open URL: https://"), 1u) << "a run without a window writes the link it would open";
    PressKey(Platform::Input::Key::Escape);
    EXPECT_FALSE(Find("LevelPopup")->ActiveInHierarchy());
    TapObject("LibraryScreen/Body/Content/LockedLevel");
    EXPECT_FALSE(Find("LevelPopup")->ActiveInHierarchy()) << "a locked level opens nothing";
}
