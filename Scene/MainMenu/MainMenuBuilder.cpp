#include "Scene/MainMenu/MainMenuBuilder.h"

#include "Platform/Json/EnumNames.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/GridLayoutGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/RectTransform.h"
#include "Scene/Common/Widgets.h"
#include "Scene/MainMenu/Flags.h"
#include "Scene/Theme.h"
#include "Scripts/MainScreen/LanuageSelectionController.h"

#include <string>

namespace Tandorel {

using namespace Platform;
using namespace Platform::UI;
using namespace Tandorel::Widgets;

namespace {

constexpr float HeaderHeight = 330;
constexpr float TabBarHeight = 170;
constexpr Vec2 CardSize{232, 262};
constexpr Vec2 CardSpacing{24, 40};
constexpr Vec2 FlagSize{186, 124};
constexpr float FlagTop = 34;
// A hairline around each flag, so white fields (Japan, Poland, Korea) stand off the card.
constexpr float FlagFrame = 3;

void BuildHeader(SceneObject& header)
{
    auto& title = header.CreateChild("Title");
    AddRect(title).Band(true, 120, 120);
    AddLabel(title, "Tandorel", Theme::TitleSize, Theme::Ink, FontStyles::Bold);

    auto& accent = header.CreateChild("Accent");
    AddRect(accent).Place({0.5f, 1}, {0.5f, 1}, {0, -248}, {96, 10});
    auto& bar = accent.AddComponent<Image>();
    bar.Color = Theme::Accent;
    bar.CornerRadius = 5;
    bar.RaycastTarget = false;

    auto& subtitle = header.CreateChild("Subtitle");
    AddRect(subtitle).Band(true, 266, 60);
    AddLabel(subtitle, "Choose a language to play", Theme::SubtitleSize, Theme::MutedInk);
}

Button& BuildLanguageButton(SceneObject& grid, Languages language, const LanguageChosen& onChosen)
{
    std::string name = Json::EnumName(language);
    auto& card = grid.CreateChild(name);
    AddRect(card).SizeDelta = CardSize;
    auto& background = card.AddComponent<Image>();
    background.Color = Theme::Card;
    background.CornerRadius = Theme::CardRadius;
    background.ShadowColor = Theme::Shadow;
    background.ShadowBlur = Theme::CardShadowBlur;
    background.ShadowOffset = {0, -8};

    auto& frame = card.CreateChild("FlagFrame");
    AddRect(frame).Place({0.5f, 1}, {0.5f, 1}, {0, -(FlagTop - FlagFrame)}, FlagSize + Vec2{2 * FlagFrame, 2 * FlagFrame});
    auto& hairline = frame.AddComponent<Image>();
    hairline.Color = Theme::PaperEdge;
    hairline.CornerRadius = 14 + FlagFrame;
    hairline.RaycastTarget = false;

    auto& flag = card.CreateChild("Flag");
    AddRect(flag).Place({0.5f, 1}, {0.5f, 1}, {0, -FlagTop}, FlagSize);
    auto& picture = flag.AddComponent<Image>();
    picture.Sprite = FlagSprite(language);
    picture.CornerRadius = 14;
    picture.PreserveAspect = true;
    picture.RaycastTarget = false;

    auto& caption = card.CreateChild("Name");
    AddRect(caption).Band(false, 28, 60, 8);
    AddLabel(caption, NativeLanguageName(language), Theme::CaptionSize, Theme::Ink);

    auto& button = card.AddComponent<Button>();
    button.TargetGraphic = &background;
    if (onChosen) button.OnClick.AddSceneListener([onChosen, language] { onChosen(language); });
    // Opens the category chooser of the language, with the flag's picture.
    auto& selection = card.AddComponent<LanuageSelectionController>();
    selection.button = &button;
    selection.language = language;
    return button;
}

} // namespace

MainMenu BuildMainMenu(SceneObject& parent, LanguageChosen onChosen)
{
    MainMenu menu;
    auto& root = parent.CreateChild("MainMenu");
    AddRect(root).Stretch();
    menu.root = &root;

    auto& header = root.CreateChild("Header");
    AddRect(header).Band(true, 0, HeaderHeight);
    BuildHeader(header);
    menu.header = &header;

    auto& pages = root.CreateChild("Pages");
    AddRect(pages).Stretch({0, TabBarHeight, 0, HeaderHeight});
    menu.pages = &pages;

    auto& page = pages.CreateChild("NewGamePage");
    AddRect(page).Stretch();
    menu.newGamePage = &page;

    auto& grid = page.CreateChild("Languages");
    AddRect(grid).Stretch({40, 20, 40, 20});
    auto& cells = grid.AddComponent<GridLayoutGroup>();
    cells.CellSize = CardSize;
    cells.Spacing = CardSpacing;
    cells.ConstraintMode = GridLayoutGroup::Constraint::FixedColumnCount;
    cells.ConstraintCount = 4;
    cells.ChildAlignment = TextAlignment::Center;
    for (int i = 0; i < LanguageCount; ++i)
        menu.languageButtons[static_cast<size_t>(i)] = &BuildLanguageButton(grid, static_cast<Languages>(i), onChosen);

    auto& tabBar = root.CreateChild("TabBar");
    AddRect(tabBar).Band(false, 0, TabBarHeight);
    auto& bar = tabBar.AddComponent<Image>();
    bar.Color = Theme::Card;
    bar.ShadowColor = Theme::Shadow;
    bar.ShadowBlur = 18;
    bar.ShadowOffset = {0, 0};
    menu.tabBar = &tabBar;
    return menu;
}

} // namespace Tandorel
