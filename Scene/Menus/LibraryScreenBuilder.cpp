/*
 * Builds three row templates, one for each state of a level, plus the level popup, and hands them
 * to a LibraryController on the screen's body. The rows share helpers for the badge and the text
 * lines, and each stores pointers to its labels in its own entry component, so that they can be
 * filled later. Positions are worked out from the top or bottom edge of a row with the constants
 * below, so changing a height or an inset affects several of them. One popup serves the whole
 * list.
 */
#include "Scene/Menus/LibraryScreenBuilder.h"

#include "Platform/Scene/SceneObject.h"
#include "Platform/UI/Animator.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/ContentSizeFitter.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/LayoutElement.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/ScrollRect.h"
#include "Platform/UI/VerticalLayoutGroup.h"
#include "Scene/Common/Widgets.h"
#include "Scene/Menus/MenuPopup.h"
#include "Scene/Menus/MenuScreen.h"
#include "Scene/Menus/ScrollColumn.h"
#include "Scene/Theme.h"
#include "Scripts/Library/LibraryController.h"
#include "Scripts/Library/LibraryDifficultyEntryController.h"
#include "Scripts/Library/LibraryEntryController.h"
#include "Scripts/Library/LibraryEntryPopup.h"

namespace Tandorel {

using namespace Platform;
using namespace Platform::UI;
using namespace Tandorel::Widgets;

namespace {

constexpr float CompletedHeight = 330;
constexpr float ActiveHeight = 404;
constexpr float LockedHeight = 150;
constexpr float BadgeSize = 84;
// The badge ends at 36 + 84 = 120, so the text starts 30 units to its right.
constexpr float TextLeft = 150;
constexpr float BarHeight = 22;

std::unique_ptr<SceneObject> MakeRow(const std::string& name, float height)
{
    auto row = std::make_unique<SceneObject>(name);
    AddRect(*row);
    row->AddComponent<LayoutElement>().PreferredHeight = height;
    return row;
}

// Returns the badge's rectangle so that a row of another height can move it, as the locked row
// does.
RectTransform& AddBadge(SceneObject& row, Color color, const char* icon)
{
    auto& badge = row.CreateChild("Badge");
    auto& rect = AddRect(badge).Place({0, 1}, {0, 1}, {36, -32}, {BadgeSize, BadgeSize});
    auto& circle = badge.AddComponent<Image>();
    circle.Color = color;
    circle.CornerRadius = BadgeSize / 2;
    circle.RaycastTarget = false;
    auto& picture = badge.CreateChild("Icon");
    AddRect(picture).Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {52, 52});
    auto& image = picture.AddComponent<Image>();
    image.Sprite = MakeSprite(icon, {96, 96});
    image.RaycastTarget = false;
    return rect;
}

Label& AddText(SceneObject& row, const std::string& name, float top, float size, Color color, FontStyles style,
               float right = 36)
{
    auto& object = row.CreateChild(name);
    auto& rect = AddRect(object);
    rect.AnchorMin = {0, 1};
    rect.AnchorMax = {1, 1};
    rect.Pivot = {0.5f, 1};
    // With anchors on both edges the width is the row's plus SizeDelta.x. For right = 36 that is
    // 186 less than the row, and the shift of (150 - 36) / 2 = 57 moves the centre so that the
    // insets become 93 + 57 = 150 on the left and 93 - 57 = 36 on the right.
    rect.SizeDelta = {-(TextLeft + right), size + 16};
    rect.AnchoredPosition = {(TextLeft - right) / 2, -top};
    auto& label = AddLabel(object, "", size, color, style);
    label.Alignment = TextAlignment::Left;
    // Level names and stories come from the content and are shown as written.
    label.RichText = false;
    return label;
}

LibraryDifficultyEntryController& AddCell(SceneObject& cells, const std::string& name, Color color, int column)
{
    auto& cell = cells.CreateChild(name);
    auto& rect = AddRect(cell);
    // Dividing by 3.0f keeps the fraction that integer division would drop: column 1 spans 1/3 to
    // 2/3 of the width.
    rect.AnchorMin = {column / 3.0f, 0};
    rect.AnchorMax = {(column + 1) / 3.0f, 1};
    rect.SizeDelta = {-16, 0};
    auto& background = cell.AddComponent<Image>();
    background.Color = Color::Lerp(Theme::Card, color, 0.1f).WithAlpha(1);
    background.CornerRadius = 20;
    background.RaycastTarget = false;

    auto& heading = cell.CreateChild("Difficulty");
    AddRect(heading).Band(true, 12, 40, 20);
    AddLabel(heading, name, 28, color, FontStyles::Bold).Alignment = TextAlignment::Left;
    auto& view = cell.AddComponent<LibraryDifficultyEntryController>();
    // Adds a caption and its value on one line: the value's rectangle covers the caption's, and
    // the opposite alignments keep the two texts apart.
    auto line = [&cell](const std::string& label, float top) -> Label& {
        auto& caption = cell.CreateChild(label);
        AddRect(caption).Band(true, top, 34, 20);
        AddLabel(caption, label, 24, Theme::MutedInk).Alignment = TextAlignment::Left;
        auto& value = caption.CreateChild("Value");
        AddRect(value).Stretch();
        auto& text = AddLabel(value, "--:--:--", 26, Theme::Ink, FontStyles::Bold);
        text.Alignment = TextAlignment::Right;
        return text;
    };
    view.shortestTimeLabel = &line("Best", 56);
    view.averageTimeLabel = &line("Average", 94);
    view.wordsLabel = &line("Words", 132);
    view.wordsLabel->Text = "0";
    return view;
}

void AddCells(SceneObject& row, LibraryEntryController& view)
{
    auto& cells = row.CreateChild("Difficulties");
    auto& rect = AddRect(cells).Stretch({28, 28, 28, 0});
    // Turns the full stretch into a strip at the bottom: with both vertical anchors at 0,
    // SizeDelta.y is the plain height, and the bottom pivot makes the offset of 28 the lower
    // margin. This has to follow Stretch, which sets the same fields, while its side insets of 28
    // remain.
    rect.AnchorMax.y = 0;
    rect.SizeDelta.y = 180;
    rect.Pivot = {0.5f, 0};
    rect.AnchoredPosition.y = 28;
    view.easyDifficulty = &AddCell(cells, "Easy", Theme::EasyAccent, 0);
    view.mediumDifficulty = &AddCell(cells, "Medium", Theme::MediumAccent, 1);
    view.hardDifficulty = &AddCell(cells, "Hard", Theme::HardAccent, 2);
}

// The button sits on the row object. The image passed as `card` has to be one that still takes the
// pointer, since the badge and the cell backgrounds have RaycastTarget off.
Button& AddRowButton(SceneObject& row, Image& card)
{
    auto& button = row.AddComponent<Button>();
    button.TargetGraphic = &card;
    return button;
}

std::unique_ptr<SceneObject> MakeCompletedRow()
{
    auto row = MakeRow("CompletedLevel", CompletedHeight);
    auto& card = AddCard(*row, 28);
    AddBadge(*row, Theme::EasyAccent, "Icons/Check.svg");
    auto& view = row->AddComponent<LibraryCompletedEntryController>();
    view.title = &AddText(*row, "Title", 26, 40, Theme::Ink, FontStyles::Bold);
    view.levelLabel = &AddText(*row, "Level", 82, 30, Theme::MutedInk, FontStyles::Normal);
    AddCells(*row, view);
    view.detailButton = &AddRowButton(*row, card);
    return row;
}

std::unique_ptr<SceneObject> MakeActiveRow()
{
    auto row = MakeRow("ActiveLevel", ActiveHeight);
    // The level being worked on stands out with an accent frame.
    auto& frame = row->AddComponent<Image>();
    frame.Color = Theme::Accent;
    frame.CornerRadius = 32;
    frame.ShadowColor = Theme::Accent.WithAlpha(0.25f);
    frame.ShadowBlur = 18;
    frame.ShadowOffset = {0, -6};
    auto& inner = row->CreateChild("Card");
    // Inset by 5 units, the inner card leaves that much of the frame visible; its radius of 27 is
    // the frame's 32 less the same 5, which keeps the border even round the corners.
    AddRect(inner).Stretch({5, 5, 5, 5});
    auto& card = inner.AddComponent<Image>();
    card.Color = Theme::Card;
    card.CornerRadius = 27;
    card.RaycastTarget = false;
    AddBadge(*row, Theme::Accent, "Icons/TabLibrary.svg");

    auto& view = row->AddComponent<LibraryActiveEntryController>();
    // The wider right inset of 200 makes room for the progress count in the top right corner.
    view.title = &AddText(*row, "Title", 26, 40, Theme::Ink, FontStyles::Bold, 200);
    view.levelLabel = &AddText(*row, "Level", 82, 30, Theme::MutedInk, FontStyles::Normal, 200);

    auto& value = row->CreateChild("Progress");
    AddRect(value).Place({1, 1}, {1, 1}, {-36, -40}, {260, 60});
    view.progressValue = &AddLabel(value, "", 40, Theme::Accent, FontStyles::Bold);
    view.progressValue->Alignment = TextAlignment::Right;

    auto& track = row->CreateChild("ProgressTrack");
    auto& trackRect = AddRect(track);
    trackRect.AnchorMin = {0, 1};
    trackRect.AnchorMax = {1, 1};
    trackRect.Pivot = {0.5f, 1};
    // Same inset arithmetic as in AddText, so the track lines up with the title: 150 from the
    // left, 36 from the right.
    trackRect.SizeDelta = {-(TextLeft + 36), BarHeight};
    trackRect.AnchoredPosition = {(TextLeft - 36) / 2, -142};
    auto& trackImage = track.AddComponent<Image>();
    trackImage.Color = Theme::PaperEdge.WithAlpha(0.6f);
    trackImage.CornerRadius = BarHeight / 2;
    trackImage.RaycastTarget = false;
    auto& fill = track.CreateChild("Fill");
    auto& fillRect = AddRect(fill).Stretch();
    // With the pivot on the left edge, scaling x shortens the fill from the right: 0.25 covers the
    // first quarter of the track, and the starting 0 shows nothing. The position is set again
    // after the pivot, as it is measured from it.
    fillRect.Pivot = {0, 0.5f};
    fillRect.AnchoredPosition = {0, 0};
    fillRect.LocalScale = {0, 1, 1};
    auto& fillImage = fill.AddComponent<Image>();
    fillImage.Color = Theme::Accent;
    fillImage.Type = ImageType::Sliced;
    fillImage.CornerRadius = BarHeight / 2 * 1.5f;
    fillImage.RaycastTarget = false;
    view.progressBar = &fillRect;
    view.progressBarImageFill = &fillImage;

    // The bar glows softly once the progress moved: frozen until the row is told to animate.
    auto& animator = fill.AddComponent<Animator>();
    AnimationClip glow;
    glow.name = "Glow";
    glow.loop = true;
    const Color bright = Color::Lerp(Theme::Accent, Theme::Card, 0.45f).WithAlpha(1);
    // Brightens over the first 0.8 seconds and returns over the next 0.8, so the 1.6 second loop
    // ends on the colour it starts with and has no jump.
    glow.Tween(AnimatedProperty::Color, AnimatedValue::Of(Theme::Accent), AnimatedValue::Of(bright), 0, 0.8f, Ease::InOutQuad);
    glow.Tween(AnimatedProperty::Color, AnimatedValue::Of(bright), AnimatedValue::Of(Theme::Accent), 0.8f, 0.8f, Ease::InOutQuad);
    animator.AddState(std::move(glow));
    view.animator = &animator;

    AddCells(*row, view);
    view.detailButton = &AddRowButton(*row, frame);
    return row;
}

// Carries a title and a level label but no cells and no detail button, so a locked row gets no
// button that could lead to the popup.
std::unique_ptr<SceneObject> MakeLockedRow()
{
    auto row = MakeRow("LockedLevel", LockedHeight);
    auto& background = row->AddComponent<Image>();
    background.Color = Theme::PaperEdge.WithAlpha(0.45f);
    background.CornerRadius = 28;
    background.RaycastTarget = false;
    // (150 - 84) / 2 = 33 centres the badge vertically in this lower row.
    AddBadge(*row, Theme::MutedInk.WithAlpha(0.55f), "Icons/Lock.svg").AnchoredPosition.y = -33;
    auto& view = row->AddComponent<LibraryLockedEntryController>();
    view.title = &AddText(*row, "Title", 24, 40, Theme::MutedInk, FontStyles::Bold);
    view.levelLabel = &AddText(*row, "Level", 80, 30, Theme::MutedInk, FontStyles::Normal);
    return row;
}

LibraryEntryPopup& BuildLevelPopup(SceneObject& popups)
{
    // The height of 1180 is a starting value; the fitter below replaces it with the content's,
    // while the width of 920 stays.
    Modal modal = AddMenuPopup(popups, "LevelPopup", {920, 1180});
    auto& card = *modal.card;
    auto& popup = modal.popup->AddComponent<LibraryEntryPopup>();
    // Badge, title, description and source button one below the other, and the card as tall as
    // they are: the descriptions differ in length, and a level without a source has no button.
    auto& stack = card.AddComponent<VerticalLayoutGroup>();
    stack.Padding = {64, 60, 64, 56};
    stack.Spacing = 32;
    stack.ChildAlignment = TextAlignment::Top;
    stack.ControlChildWidth = true;
    stack.ControlChildHeight = true;
    card.AddComponent<ContentSizeFitter>().VerticalFit = ContentSizeFitter::FitMode::PreferredSize;
    // The close button keeps its own place on the card; without this the layout would take it into
    // the column with the other children.
    modal.close->Object().AddComponent<LayoutElement>().IgnoreLayout = true;
    // MinHeight repeats the preferred height so that the layout cannot squeeze the badge or the
    // source button.
    auto fixedSize = [](SceneObject& object, Vec2 size) {
        auto& element = object.AddComponent<LayoutElement>();
        element.PreferredWidth = size.x;
        element.PreferredHeight = size.y;
        element.MinHeight = size.y;
    };
    // Takes the width left by the padding, 920 - 2 * 64 = 792, which is what wrapped text needs to
    // work out its height.
    auto fullWidth = [](SceneObject& object) { object.AddComponent<LayoutElement>().FlexibleWidth = 1; };

    auto& badge = card.CreateChild("Badge");
    AddRect(badge).SizeDelta = {120, 120};
    fixedSize(badge, {120, 120});
    auto& circle = badge.AddComponent<Image>();
    circle.Color = Theme::Accent;
    circle.CornerRadius = 60;
    circle.RaycastTarget = false;
    auto& icon = badge.CreateChild("Icon");
    AddRect(icon).Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {72, 72});
    auto& picture = icon.AddComponent<Image>();
    picture.Sprite = MakeSprite("Icons/TabLibrary.svg", {96, 96});
    picture.RaycastTarget = false;

    auto& title = card.CreateChild("Title");
    AddRect(title);
    fullWidth(title);
    popup.title = &AddLabel(title, "", Theme::SubtitleSize + 12, Theme::Ink, FontStyles::Bold);
    popup.title->Wrapping = true;
    popup.title->RichText = false;

    auto& description = card.CreateChild("Description");
    AddRect(description);
    fullWidth(description);
    popup.description = &AddLabel(description, "", Theme::BodySize, Theme::MutedInk);
    popup.description->Wrapping = true;
    popup.description->Alignment = TextAlignment::TopLeft;
    popup.description->LineSpacing = 1.15f;
    popup.description->RichText = false;

    auto& source = card.CreateChild("SourceButton");
    AddRect(source).SizeDelta = {560, 110};
    fixedSize(source, {560, 110});
    popup.buttonSource = &AddPillButton(source, "Source", Theme::Accent, Theme::Card, 40);
    // Relies on AddPillButton placing the label in the button's first child; if that order
    // changes, this lookup has to follow.
    popup.sourceLabel = source.Child(0).GetComponent<Label>();
    popup.sourceLabel->RichText = false;
    return popup;
}

} // namespace

LibraryScreen BuildLibraryScreen(const MenuScreen& screen, SceneObject& popups, GameController& controller)
{
    LibraryScreen out;
    ScrollColumn column = AddScrollColumn(*screen.body, 22, {48, 56, 48, 8});
    auto& library = screen.body->AddComponent<LibraryController>();
    library.gameController = &controller;
    library.container = column.content;
    library.scrollRect = column.scroll;
    library.completedEntryTemplate = Prefab(MakeCompletedRow);
    library.activeEntryTemplate = Prefab(MakeActiveRow);
    library.lockedEntryTemplate = Prefab(MakeLockedRow);
    out.popup = &BuildLevelPopup(popups);
    library.entryPopup = out.popup;
    out.controller = &library;
    return out;
}

} // namespace Tandorel
