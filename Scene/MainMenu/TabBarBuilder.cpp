/*
 * Creates the tab objects under the main menu's bar and connects them to one NavigationController
 * that sits on the bar itself. For each spec a tab gets a clear hit area, a button, a navigation
 * component and two faces laid over each other, of which one starts active. The back key is wired
 * in a second pass, since it needs the first tab's button to exist. The returned pointers refer to
 * components on these scene objects, so they last no longer than the bar does.
 */
#include "Scene/MainMenu/TabBarBuilder.h"

#include "Platform/Scene/SceneObject.h"
#include "Platform/UI/BackKeyButton.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/RectTransform.h"
#include "Scene/Common/Widgets.h"
#include "Scene/MainMenu/MainMenuBuilder.h"
#include "Scene/Theme.h"
#include "Scripts/Navigation/NavigationButton.h"
#include "Scripts/Navigation/NavigationController.h"

namespace Tandorel {

using namespace Platform;
using namespace Platform::UI;
using namespace Tandorel::Widgets;

namespace {

constexpr Vec2 PillSize {132, 76};
constexpr float IconSize = 52;
constexpr float CaptionSize = 26;

// The picture and caption of one state of a tab; `selected` draws them in the accent on a pale
// pill, otherwise in muted ink. The pill is the state's image: icon and caption are its
// children, shown and hidden with it.
Image& BuildTabFace(SceneObject& tab, const TabSpec& spec, bool selected)
{
    auto& pill = tab.CreateChild(selected ? "Active" : "Passive");
    AddRect(pill).Place({0.5f, 1}, {0.5f, 1}, {0, -22}, PillSize);
    auto& pillImage = pill.AddComponent<Image>();
    pillImage.Color = selected ? Theme::Accent.WithAlpha(0.14f) : Color::Transparent;
    // Half the height gives fully round ends: 76 / 2 = 38.
    pillImage.CornerRadius = PillSize.y / 2;
    pillImage.RaycastTarget = false;
    const Color ink = selected ? Theme::Accent : Theme::MutedInk;

    auto& icon = pill.CreateChild("Icon");
    AddRect(icon).Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {IconSize, IconSize});
    auto& picture = icon.AddComponent<Image>();
    picture.Sprite = MakeSprite(spec.icon, {96, 96});
    picture.Color = ink;
    picture.RaycastTarget = false;

    auto& caption = pill.CreateChild("Caption");
    // The anchor is the pill's bottom edge and the pivot the caption's top, so the text hangs 8
    // units below the pill rather than inside it.
    AddRect(caption).Place({0.5f, 0}, {0.5f, 1}, {0, -8}, {176, 40});
    AddLabel(caption, spec.caption, CaptionSize, ink, selected ? FontStyles::Bold : FontStyles::Normal);
    return pillImage;
}

} // namespace

TabBar BuildTabBar(MainMenu& menu, const std::vector<TabSpec>& tabs)
{
    TabBar out;
    auto& bar = *menu.tabBar;
    out.controller = &bar.AddComponent<NavigationController>();
    // Each tab takes an equal share of the bar through its anchors: with four tabs the share is
    // 0.25 and tab 1 spans 0.25 to 0.5, whatever the bar's width in units.
    const float width = 1.0f / static_cast<float>(tabs.size());
    for (size_t i = 0; i < tabs.size(); ++i) {
        const TabSpec& spec = tabs[i];
        auto& tab = bar.CreateChild(spec.name);
        auto& rect = AddRect(tab);
        rect.AnchorMin = {width * static_cast<float>(i), 0};
        rect.AnchorMax = {width * static_cast<float>(i + 1), 1};
        rect.SizeDelta = {0, 0};
        // Clear, but hit by the pointer over the whole tab.
        auto& hit = tab.AddComponent<Image>();
        hit.Color = Color::Transparent;
        auto& button = tab.AddComponent<Button>();
        button.TargetGraphic = &hit;

        // The shared fields are assigned after the factory returns, so values it gave them itself
        // are replaced.
        auto& navigation = spec.makeButton ? spec.makeButton(tab) : tab.AddComponent<NavigationButton>();
        navigation.navigationController = out.controller;
        navigation.button = &button;
        navigation.activeImage = &BuildTabFace(tab, spec, true);
        navigation.passiveImage = &BuildTabFace(tab, spec, false);
        navigation.menuObject = spec.screen;
        const bool first = i == 0;
        navigation.activeImage->Object().SetActive(first);
        navigation.passiveImage->Object().SetActive(!first);
        if (spec.screen) spec.screen->SetActive(first);
        out.controller->navigationButtons.push_back(&navigation);
        out.tabs.push_back(&navigation);
    }
    // Back from any other screen leads to the first tab's.
    if (!out.tabs.empty())
        for (size_t i = 1; i < tabs.size(); ++i)
            if (tabs[i].screen) tabs[i].screen->AddComponent<BackKeyButton>().button = out.tabs.front()->button;
    return out;
}

} // namespace Tandorel
