/*
 * Builds the two popups that lead into a new game, a category chooser and a difficulty dialog,
 * both of which return to the main menu when dismissed. Each has a controller on its popup object,
 * which receives the game controller, the flag image and the buttons, and the game controller in
 * turn gets a pointer to each of them. A category's key is its identity throughout: it names the
 * tile and selects its colour, icon file and caption. The click listeners added here are for
 * dismissal; tiles and difficulty buttons are just handed over.
 */
#include "Scene/Menus/NewGameBuilder.h"

#include "Platform/Scene/SceneObject.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/GridLayoutGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/RectTransform.h"
#include "Scene/Common/Widgets.h"
#include "Scene/Theme.h"
#include "Scripts/Category/CategoryButton.h"
#include "Scripts/Category/CategoryController.h"
#include "Scripts/Category/DifficultySelectonController.h"
#include "Scripts/GameController.h"

#include <map>

namespace Tandorel {

using namespace Platform;
using namespace Platform::UI;
using namespace Tandorel::Widgets;

namespace {

constexpr Vec2 ChooserCardSize {960, 1290};
constexpr Vec2 DialogCardSize {880, 900};
constexpr Vec2 FlagSize {165, 110};
constexpr float FlagTop = 56;
constexpr float FlagFrame = 3;
// The 110 is the flag's height: 56 + 110 + 30 = 196. A new height in FlagSize has to be entered
// here as well.
constexpr float TitleTop = FlagTop + 110 + 30;
// Three columns fill the chooser exactly: 3 * 272 + 2 * 24 = 864, the card's 960 less the side
// insets of 48. Three rows take 918 of the grid's 944 units in height.
constexpr Vec2 TileSize {272, 290};
constexpr Vec2 TileSpacing {24, 24};
constexpr float BadgeSize = 150;
constexpr float IconSize = 92;
constexpr Vec2 DifficultyButtonSize {640, 140};
constexpr float DifficultyGap = 34;

// Mixes `amount` of the colour into the card colour, so 0.08 gives a faint tint; the alpha is set
// to 1 so that the result is opaque whatever the inputs.
Color Pale(Color color, float amount) { return Color::Lerp(Theme::Card, color, amount).WithAlpha(1); }

// Hides the popup without a choice and brings the main menu back.
void CloseOnClick(Button& button, SceneObject& popup, SceneObject* mainMenu)
{
    // The listener runs long after this call returns: the popup is captured as the scene object
    // itself, and the menu pointer is copied. Both objects have to exist for as long as the button
    // can be clicked.
    button.OnClick.AddSceneListener([&popup, mainMenu] {
        popup.SetActive(false);
        if (mainMenu) mainMenu->SetActive(true);
    });
}

// A hidden popup that the backdrop and its close button hide, bringing the main menu back.
Modal AddClosableModal(SceneObject& parent, const std::string& name, Vec2 cardSize, SceneObject* mainMenu)
{
    Modal modal = AddModal(parent, name, cardSize, true);
    CloseOnClick(*modal.backdrop, *modal.popup, mainMenu);
    CloseOnClick(*modal.close, *modal.popup, mainMenu);
    return modal;
}

// The chosen language's flag at the top of a card, on a hairline so white fields stand off.
Image& AddFlag(SceneObject& card)
{
    auto& frame = card.CreateChild("FlagFrame");
    // The frame is 171 by 116 and starts at 53, so it shows 3 units beyond the flag on each side;
    // its corner radius grows by the same 3, to 15.
    AddRect(frame).Place({0.5f, 1}, {0.5f, 1}, {0, -(FlagTop - FlagFrame)}, FlagSize + Vec2 {2 * FlagFrame, 2 * FlagFrame});
    auto& hairline = frame.AddComponent<Image>();
    hairline.Color = Theme::PaperEdge;
    hairline.CornerRadius = 12 + FlagFrame;
    hairline.RaycastTarget = false;

    auto& flag = card.CreateChild("Flag");
    AddRect(flag).Place({0.5f, 1}, {0.5f, 1}, {0, -FlagTop}, FlagSize);
    auto& picture = flag.AddComponent<Image>();
    picture.CornerRadius = 12;
    picture.PreserveAspect = true;
    picture.RaycastTarget = false;
    return picture;
}

void AddTitle(SceneObject& card, const std::string& text)
{
    auto& title = card.CreateChild("Title");
    AddRect(title).Band(true, TitleTop, 70, 60);
    AddLabel(title, text, Theme::SubtitleSize + 10, Theme::Ink, FontStyles::Bold);
}

CategoryButton& BuildTile(SceneObject& grid, const std::string& key)
{
    const Color color = CategoryColor(key);
    auto& tile = grid.CreateChild(key);
    AddRect(tile).SizeDelta = TileSize;
    auto& background = tile.AddComponent<Image>();
    background.Color = Pale(color, 0.08f);
    background.CornerRadius = Theme::CardRadius;

    auto& badge = tile.CreateChild("Badge");
    AddRect(badge).Place({0.5f, 1}, {0.5f, 1}, {0, -34}, {BadgeSize, BadgeSize});
    auto& circle = badge.AddComponent<Image>();
    circle.Color = color;
    circle.CornerRadius = BadgeSize / 2;
    circle.RaycastTarget = false;

    auto& icon = badge.CreateChild("Icon");
    AddRect(icon).Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {IconSize, IconSize});
    auto& picture = icon.AddComponent<Image>();
    picture.Sprite = CategoryIcon(key);
    picture.RaycastTarget = false;

    auto& name = tile.CreateChild("Name");
    AddRect(name).Band(false, 26, 64, 8);
    AddLabel(name, key, Theme::BodySize, Theme::Ink, FontStyles::Bold);

    // Drawn over the whole tile while the category has no boards in the chosen language.
    auto& overlay = tile.CreateChild("Disabled");
    overlay.SetActive(false);
    AddRect(overlay).Stretch();
    auto& veil = overlay.AddComponent<Image>();
    veil.Color = Theme::Card.WithAlpha(0.78f);
    veil.CornerRadius = Theme::CardRadius;
    veil.RaycastTarget = false;
    auto& lock = overlay.CreateChild("Lock");
    // Centred on the badge: the badge starts 34 below the tile's top and is 150 tall, so its
    // centre lies at 34 + 75 = 109, where the lock's middle pivot is put.
    AddRect(lock).Place({0.5f, 1}, {0.5f, 0.5f}, {0, -34 - BadgeSize / 2}, {64, 64});
    auto& lockImage = lock.AddComponent<Image>();
    lockImage.Sprite = MakeSprite("Icons/Lock.svg", {96, 96});
    lockImage.Color = Theme::MutedInk;
    lockImage.RaycastTarget = false;

    auto& button = tile.AddComponent<Button>();
    // The badge, icon, veil and lock ignore the pointer, so it falls through to this background
    // over the whole tile.
    button.TargetGraphic = &background;
    auto& category = tile.AddComponent<CategoryButton>();
    category.enabledImage = &picture;
    category.disabledImage = &veil;
    category.button = &button;
    category.categoryName = key;
    return category;
}

Button& BuildDifficultyButton(SceneObject& list, const std::string& name, const std::string& caption,
                              const std::string& size, Color accent, int index)
{
    auto& object = list.CreateChild(name);
    // Stacks the buttons from the top in steps of 140 + 34 = 174: index 0 at 0, 1 at -174, 2 at
    // -348. The third one ends at 488 of the list's 538 units.
    AddRect(object).Place({0.5f, 1}, {0.5f, 1}, {0, -index * (DifficultyButtonSize.y + DifficultyGap)}, DifficultyButtonSize);
    auto& background = object.AddComponent<Image>();
    background.Color = accent;
    background.CornerRadius = DifficultyButtonSize.y / 2;
    background.ShadowColor = Theme::Shadow;
    background.ShadowBlur = 12;
    background.ShadowOffset = {0, -6};

    auto& title = object.CreateChild("Caption");
    AddRect(title).Stretch({64, 0, 64, 0});
    AddLabel(title, caption, Theme::SubtitleSize + 6, Theme::Card, FontStyles::Bold).Alignment = TextAlignment::Left;
    auto& grid = object.CreateChild("GridSize");
    AddRect(grid).Stretch({64, 0, 64, 0});
    AddLabel(grid, size, Theme::BodySize, Theme::Card).Alignment = TextAlignment::Right;

    auto& button = object.AddComponent<Button>();
    button.TargetGraphic = &background;
    return button;
}

} // namespace

Color CategoryColor(const std::string& key)
{
    // Built once, on the first call. Keys are matched exactly, case included, and an unlisted key
    // falls back to the accent colour.
    static const std::map<std::string, Color> colors = {
        {"Animals", Theme::Rgb(0xE08E45)}, {"Food", Theme::Rgb(0xE4606D)},   {"Nature", Theme::Rgb(0x4CAF8E)},
        {"Home", Theme::Rgb(0x5B7CFA)},    {"Body", Theme::Rgb(0xC26BD6)},   {"Clothes", Theme::Rgb(0x3FA7C9)},
        {"Jobs", Theme::Rgb(0x8A7356)},    {"Sports", Theme::Rgb(0xF2A541)}, {"Mixed", Theme::Rgb(0x6B7280)},
    };
    auto it = colors.find(key);
    return it == colors.end() ? Theme::Accent : it->second;
}

SpritePtr CategoryIcon(const std::string& categoryKey)
{
    static std::map<std::string, SpritePtr> icons;
    // The reference points into the map, so a sprite made on the first request is stored for later
    // ones; operator[] adds an empty entry for a new key, which the next line fills.
    auto& icon = icons[categoryKey];
    if (!icon) icon = MakeSprite("Icons/" + categoryKey + ".svg", {96, 96});
    return icon;
}

NewGameMenus BuildNewGameMenus(SceneObject& popupParent, GameController& controller, SceneObject* mainMenu)
{
    NewGameMenus out;

    // The category chooser.
    Modal chooser = AddClosableModal(popupParent, "CategoryChooser", ChooserCardSize, mainMenu);
    auto& categories = chooser.popup->AddComponent<CategoryController>();
    categories.gameController = &controller;
    categories.flag = &AddFlag(*chooser.card);
    AddTitle(*chooser.card, "Choose a category");
    auto& grid = chooser.card->CreateChild("Categories");
    // The top inset is the title's end plus a gap: 196 + 70 + 36 = 302.
    AddRect(grid).Stretch({48, 44, 48, TitleTop + 70 + 36});
    auto& cells = grid.AddComponent<GridLayoutGroup>();
    cells.CellSize = TileSize;
    cells.Spacing = TileSpacing;
    cells.ConstraintMode = GridLayoutGroup::Constraint::FixedColumnCount;
    cells.ConstraintCount = 3;
    cells.ChildAlignment = TextAlignment::Center;
    // Tiles are added in the order of CategoryKeys to both the controller's list and
    // out.categoryButtons, so index i means the same category in each; categoryButtons needs a
    // slot for each key.
    for (size_t i = 0; i < CategoryKeys.size(); ++i) {
        CategoryButton& tile = BuildTile(grid, CategoryKeys[i]);
        categories.buttons.push_back(&tile);
        out.categoryButtons[i] = &tile;
    }
    out.categoryPopup = chooser.popup;
    out.categoryController = &categories;
    out.categoryClose = chooser.close;
    out.categoryBackdrop = chooser.backdrop;
    controller.categoryController = &categories;

    // The difficulty dialog.
    Modal dialog = AddClosableModal(popupParent, "DifficultyDialog", DialogCardSize, mainMenu);
    auto& difficulties = dialog.popup->AddComponent<DifficultySelectonController>();
    difficulties.gameController = &controller;
    difficulties.image = &AddFlag(*dialog.card);
    AddTitle(*dialog.card, "Choose a difficulty");
    auto& list = dialog.card->CreateChild("Difficulties");
    AddRect(list).Stretch({0, 40, 0, TitleTop + 70 + 56});
    // The grid sizes are plain label text; nothing here passes them to a controller.
    difficulties.buttonEasy = &BuildDifficultyButton(list, "Easy", "Easy", "8 \u00D7 8", Theme::EasyAccent, 0);
    difficulties.buttonMedium = &BuildDifficultyButton(list, "Medium", "Medium", "11 \u00D7 10", Theme::MediumAccent, 1);
    difficulties.buttonHard = &BuildDifficultyButton(list, "Hard", "Hard", "14 \u00D7 12", Theme::HardAccent, 2);
    out.difficultyPopup = dialog.popup;
    out.difficultyController = &difficulties;
    out.difficultyClose = dialog.close;
    out.difficultyBackdrop = dialog.backdrop;
    controller.difficultySelectonController = &difficulties;
    return out;
}

} // namespace Tandorel
