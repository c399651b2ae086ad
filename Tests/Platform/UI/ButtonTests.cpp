/*
 * Takes one button through normal, pressed and disabled, and checks that each state goes into the
 * image's Tint while its Color stays as set.
 */
#include "UiFixture.h"

#include "Platform/UI/Button.h"

using namespace Platform;
using namespace Platform::UI;

namespace {
class Buttons : public TandorelTests::UiFixture {};
} // namespace

TEST_F(Buttons, ShowsItsStateOnItsTargetWithoutChangingItsColour)
{
    auto& object = Panel(Root(), "Button", {0.5f, 0.5f}, {0, 0}, {300, 120});
    auto* image = object.GetComponent<Image>();
    image->Color = {0.2f, 0.6f, 0.4f, 1};
    auto& button = object.AddComponent<Button>();
    Frame();
    EXPECT_EQ(image->Tint, button.Colors.Normal);
    Down({540, 960});
    // The tint is compared exactly, so thirty frames run first and a fading tint has arrived.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(image->Tint, button.Colors.Pressed);
    EXPECT_EQ(image->Color, (Color{0.2f, 0.6f, 0.4f, 1})) << "code reading the colour sees its own";
    Up({540, 960});
    button.Interactable = false;
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(image->Tint, button.Colors.Disabled);
}
