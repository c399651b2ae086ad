/*
 * Checks what a leaderboard row displays after Initialize, SetPosition and CopyLookOf: badge and
 * background colours, texts and the local player flag. The fixture builds eight sibling rows with
 * their labels, images and colours wired by hand, and the tests then read those same labels and
 * images back. A row's place and its position among its siblings are separate inputs, so the tests
 * vary them independently. The last test covers the blank check for nicknames, which needs no
 * scene.
 */
#include "Platform/Scene/Scene.h"
#include "Platform/Time/Clock.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Scripts/NickNameDisplay.h"
#include "Scripts/RankController.h"

#include <gtest/gtest.h>

using namespace Tandorel;
using Platform::Color;

namespace {

// Each colour differs from the others, so a failed comparison shows which one was picked.
// Untouched is never given to a RankController: finding it on an image means the row left that
// image alone.
const Color Default {0.1f, 0, 0, 1}, Gold {0.2f, 0, 0, 1}, Silver {0.3f, 0, 0, 1}, Bronze {0.4f, 0, 0, 1},
    Local {0.5f, 0, 0, 1}, Even {0, 0.1f, 0, 1}, Odd {0, 0.2f, 0, 1}, LocalBackground {0, 0.3f, 0, 1},
    Untouched {0, 0, 0.9f, 1};

// A list of plain row views, the way the scene makes them.
class Rows : public ::testing::Test {
protected:
    Rows()
    {
        // Row i is created as child i of the list, so its index is also its starting sibling
        // index, on which the stripe colours depend.
        for (int i = 0; i < 8; ++i) {
            auto& object = list.CreateChild("Row" + std::to_string(i));
            auto& rank = object.AddComponent<RankController>();
            auto label = [&](const char* name) { return &object.CreateChild(name).AddComponent<Platform::UI::Label>(); };
            auto image = [&](const char* name) {
                auto& img = object.CreateChild(name).AddComponent<Platform::UI::Image>();
                // Set beforehand so that a background the row does not colour can be told from one
                // it does.
                img.Color = Untouched;
                return &img;
            };
            rank.positionText = label("Position");
            rank.nicknameText = label("NickName");
            rank.pointsText = label("Points");
            rank.rankBackground = image("Background");
            rank.dashBackground = image("Dash");
            rank.positionBackground = image("Badge");
            rank.colorRankDefault = Default;
            rank.colorRankGold = Gold;
            rank.colorRankSilver = Silver;
            rank.colorRankBronze = Bronze;
            rank.colorRankLocalPlayer = Local;
            rank.colorBackgroundEven = Even;
            rank.colorBackgroundOdd = Odd;
            rank.colorBackgroundLocalPlayer = LocalBackground;
            // The components belong to their scene objects; `rows` merely points at them and is
            // valid as long as the scene is.
            rows.push_back(&rank);
        }
    }

    // The order of these members matters: the scene is built on the clock and the list is created
    // in the scene, and members are initialised in the order they are declared.
    Platform::ManualClock clock;
    Platform::Scene scene {clock};
    Platform::SceneObject& list = scene.Root().CreateChild("List");
    std::vector<RankController*> rows;
};

} // namespace

TEST_F(Rows, ThePlaceColoursTheBadgeAndTheBackground)
{
    struct Case { int row, place; bool local; Color badge, background; };
    // Places 1 to 3 take the medal colour even for the local player and leave the background
    // alone. From place 4 on the local player gets both local colours, and the others get a stripe
    // by the row's sibling index, not by place: row 5 at place 7 is Odd, row 6 at place 5 is Even.
    const Case cases[] = {
        {0, 1, false, Gold, Untouched},   {1, 2, true, Silver, Untouched},  {2, 3, false, Bronze, Untouched},
        {3, 4, true, Local, LocalBackground}, {4, 40, true, Local, LocalBackground},
        {5, 7, false, Default, Odd},      {6, 5, false, Default, Even},     {7, 1, true, Gold, Untouched},
    };
    for (const auto& c : cases) {
        RankController& row = *rows[static_cast<size_t>(c.row)];
        row.Initialize(c.place, "nick", 10, c.local);
        EXPECT_EQ(row.positionBackground->Color, c.badge) << "place " << c.place << " in row " << c.row;
        EXPECT_EQ(row.dashBackground->Color, c.badge) << "place " << c.place;
        EXPECT_EQ(row.rankBackground->Color, c.background) << "place " << c.place << " in row " << c.row;
        EXPECT_EQ(row.positionText->Text, std::to_string(c.place));
        EXPECT_EQ(row.pointsText->Text, "10");
        EXPECT_TRUE(row.Object().ActiveSelf());
    }
}

TEST_F(Rows, TheStripeKeepsThePositionTheRowFirstHad)
{
    RankController& row = *rows[5];
    row.Initialize(9, "a", 1, false);
    EXPECT_EQ(row.rankBackground->Color, Odd);
    // Moved to an even position among its siblings, it keeps the stripe it took first.
    row.Object().SetSiblingIndex(2);
    row.Initialize(9, "a", 1, false);
    EXPECT_EQ(row.rankBackground->Color, Odd);
    // A row first coloured there takes the stripe of where it stands.
    rows[0]->Object().SetSiblingIndex(3);
    // This row has not been initialised before, so it has no stripe to keep and takes Odd from
    // index 3 instead of Even from its original index 0.
    rows[0]->Initialize(12, "b", 1, false);
    EXPECT_EQ(rows[0]->rankBackground->Color, Odd);
}

TEST_F(Rows, NicknamesShowAsTypedOnOneLine)
{
    struct Case { std::string stored, shown; };
    // Markup is shown literally, and line breaks, tabs, control characters and U+2028 each turn
    // into a space. The literal "\x01" "d" is split because a hex escape would otherwise take the
    // d as a further digit.
    const Case cases[] = {
        {"<size=500%>x", "<size=500%>x"},
        {"<b>", "<b>"},
        {"a\nb\tc\x01" "d", "a b c d"},
        {"line\u2028break", "line break"},
        {"\u05e9\u05dc\u05d5\u05dd", "\u05e9\u05dc\u05d5\u05dd"},
        {"\U0001F600 smile", "\U0001F600 smile"},
        {"", ""},
    };
    for (const auto& c : cases) {
        rows[0]->Initialize(1, c.stored, 0, true);
        EXPECT_EQ(rows[0]->NickName(), c.shown);
        // With rich text on, the label would interpret a name such as <b> as a tag instead of
        // showing it.
        EXPECT_FALSE(rows[0]->nicknameText->RichText) << c.stored;
    }
    // A name of 10,000 letters is shown cut, ending in an ellipsis.
    rows[0]->Initialize(1, std::string(10000, 'W'), 0, true);
    // The cut keeps 40 letters and adds the ellipsis after them, 41 characters in all.
    EXPECT_EQ(rows[0]->NickName(), std::string(40, 'W') + "\u2026");
}

TEST_F(Rows, ACopyLooksLikeTheRowItCopies)
{
    rows[4]->Initialize(5, "me", 77, true);
    // Row 7 was never initialised, so everything checked below comes from the copy. Its own index
    // 7 would have given an Odd stripe, not the local player's background.
    rows[7]->CopyLookOf(*rows[4]);
    EXPECT_EQ(rows[7]->positionText->Text, "5");
    EXPECT_EQ(rows[7]->NickName(), "me");
    EXPECT_EQ(rows[7]->pointsText->Text, "77");
    EXPECT_EQ(rows[7]->rankBackground->Color, LocalBackground);
    EXPECT_TRUE(rows[7]->IsLocalPlayer);
    // Counting its place down past 3 turns its badge to the medals.
    rows[7]->SetPosition(3);
    EXPECT_EQ(rows[7]->positionBackground->Color, Bronze);
    rows[7]->SetPosition(1);
    EXPECT_EQ(rows[7]->positionBackground->Color, Gold);
}

TEST(NickNames, BlankMeansOnlyWhiteSpace)
{
    // The empty string counts as blank, and so do the no-break, ideographic and em spaces, not
    // only the ASCII ones.
    for (const char* blank : {"", " ", "   ", "\t", "\u00a0", "\u3000 \u2003"}) EXPECT_TRUE(IsBlank(blank)) << blank;
    // A zero-width space is not white space, and the last entry is a UTF-8 sequence cut short,
    // which must not be taken for a blank either.
    for (const char* name : {"a", " a ", "\u200b", "_", "\xe2\x80"}) EXPECT_FALSE(IsBlank(name)) << name;
}
