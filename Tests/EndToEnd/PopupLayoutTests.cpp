#include "Tests/EndToEnd/PlayWorld.h"

#include "Platform/Scene/SceneObject.h"
#include "Platform/UI/Label.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using EndToEnd::PlayWorld;
using Platform::UI::Rect;

namespace {

class PopupLayout : public ::testing::Test, public PlayWorld {
protected:
    PopupLayout() : PlayWorld(FirstRun::Left) {}
};

} // namespace

// A popup's card is as tall as its texts and buttons: every text fits its band, and no empty
// band stands between the last text and the buttons (or the card's bottom edge).
TEST_F(PopupLayout, ThePopupsCardsFitTheirTextsWithNoEmptyBandAboveTheButtons)
{
    struct Case {
        std::string popup;
        std::vector<std::string> texts;   // top to bottom
        std::vector<std::string> buttons; // at the bottom of the card; none: the card's edge
    };
    const Case cases[] = {
        {"Onboarding", {"Title", "Text"}, {"PlayButton"}},
        {"AdFailPopup", {"Title", "Text"}, {"OkButton"}},
        {"ReturnToMenuPopup", {"Title", "Text"}, {"YesButton", "CancelButton"}},
        {"DeleteAccountPopup", {"Title", "Text"}, {"DeleteButton", "CancelButton"}},
        {"DeleteAccountCompletedPopup", {"Title", "Text"}, {}},
    };
    constexpr float MaxBand = 72; // the room a text leaves above the buttons or the card's edge
    for (const auto& c : cases) {
        SCOPED_TRACE(c.popup);
        const std::string card = c.popup + "/Card";
        const Rect whole = RectOf(card);
        float lowest = whole.YMax(); // y grows upwards
        for (const auto& name : c.texts) {
            const Rect band = RectOf(card + "/" + name);
            auto* label = Find(card + "/" + name)->GetComponent<Platform::UI::Label>();
            ASSERT_NE(label, nullptr);
            const float text = label->PreferredSize(band.width).y;
            EXPECT_GE(band.height, text) << name << " is cut off";
            EXPECT_LE(band.height, text + 16) << name << "'s band is taller than its text";
            EXPECT_LE(band.YMax(), lowest) << name << " overlaps the line above it";
            lowest = std::min(lowest, band.y);
        }
        float below = whole.y;
        for (const auto& name : c.buttons) below = std::max(below, RectOf(card + "/" + name).YMax());
        EXPECT_GE(lowest - below, 0) << "the texts run into the buttons";
        EXPECT_LE(lowest - below, MaxBand) << "an empty band above the buttons";
    }
}

// The settings' cards keep their lines clear of their buttons: the nickname and the account's
// text stand above the button under them with a gap, and everything stays inside its card.
TEST_F(PopupLayout, TheSettingsCardsKeepTheirLinesClearOfTheirButtons)
{
    AnswerFirstRunDialogs();
    TapObject("TabBar/SettingsTab");
    struct Case {
        std::string card, line, button;
    };
    const Case cases[] = {
        {"PlayerCard", "NickName", "ChangeNickButton"},
        {"AccountCard", "Text", "DeleteAccountButton"},
    };
    constexpr float MinGap = 12;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.card);
        const Rect card = RectOf(c.card);
        const Rect heading = RectOf(c.card + "/Heading");
        const Rect line = RectOf(c.card + "/" + c.line);
        const Rect button = RectOf(c.card + "/" + c.button);
        // y grows upwards: the heading, then the line, then the button.
        EXPECT_GE(heading.y - line.YMax(), 0) << "the line runs into the heading";
        EXPECT_GE(line.y - button.YMax(), MinGap) << "the line runs into the button";
        EXPECT_GE(button.y, card.y);
        EXPECT_LE(heading.YMax(), card.YMax());
    }
}

// The level popup is as tall as its level's story: the description fits its band and the source
// button follows it with no empty band, for levels whose descriptions differ in length.
TEST_F(PopupLayout, TheLevelPopupFitsItsDescriptionAndItsSourceButton)
{
    store->SetString("history", R"({"WordsCount":30})");
    Restart();
    AnswerFirstRunDialogs();
    TapObject("TabBar/LibraryTab");
    std::vector<float> heights;
    for (const char* level : {"LibraryScreen/Body/Content/CompletedLevel", "LibraryScreen/Body/Content/ActiveLevel"}) {
        SCOPED_TRACE(level);
        TapObject(level);
        ASSERT_TRUE(IsShown("LevelPopup"));
        Frame();
        const Rect card = RectOf("LevelPopup/Card");
        const Rect title = RectOf("LevelPopup/Card/Title");
        const Rect text = RectOf("LevelPopup/Card/Description");
        const Rect source = RectOf("LevelPopup/Card/SourceButton");
        auto* description = Find("LevelPopup/Card/Description")->GetComponent<Platform::UI::Label>();
        ASSERT_FALSE(description->Text.empty());
        const float lines = description->PreferredSize(text.width).y;
        EXPECT_GE(text.height + 1, lines) << "the description is cut off";
        // y grows upwards: title, description (its lines from the top of its band), source
        // button, the card's bottom edge.
        const float linesBottom = text.YMax() - lines;
        EXPECT_GE(title.y - text.YMax(), 0);
        EXPECT_GE(linesBottom - source.YMax(), 0) << "the description runs into the button";
        EXPECT_LE(linesBottom - source.YMax(), 48) << "an empty band above the button";
        EXPECT_LE(source.y - card.y, 80) << "an empty band below the button";
        heights.push_back(card.height);
        PressKey(Platform::Input::Key::Escape);
        ASSERT_FALSE(IsShown("LevelPopup"));
    }
    EXPECT_NE(heights[0], heights[1]) << "each level's card follows its own description";
}
