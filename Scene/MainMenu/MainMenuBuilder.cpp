/*
 * Builds the main menu's frame: an area for the screens above a bar for the tabs, with the
 * new-game page already in place. BuildCarousel spreads the flag cards over pages and gives those
 * pages to one Paging component, which the arrows and the swipe area share. Each step notes what
 * it made in the MainMenu struct, through which other builders later add the tabs, their screens
 * and the hint's game controller. The struct holds plain pointers into the scene, so it is of use
 * only while those objects live.
 */
#include "Scene/MainMenu/MainMenuBuilder.h"

#include "Platform/Json/EnumNames.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/UI/Animator.h"
#include "Platform/UI/BackKeyButton.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/GridLayoutGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/RectTransform.h"
#include "Scene/Common/Widgets.h"
#include "Scene/MainMenu/Flags.h"
#include "Scene/Theme.h"
#include "Scripts/MainScreen/LanuageSelectionController.h"
#include "Scripts/MainScreen/Paging.h"
#include "Scripts/MainScreen/PagingAnimation.h"
#include "Scripts/MainScreen/SwipePaging.h"

#include <string>

namespace Tandorel {

using namespace Platform;
using namespace Platform::UI;
using namespace Tandorel::Widgets;

namespace {

// This height and the two below are each used twice, for the strip itself and as the inset of the
// area beside it, so the two always meet.
constexpr float HeaderHeight = 330;
constexpr float TabBarHeight = 170;
constexpr float PagingBarHeight = 150;
// Two columns take 2 * 450 + 36 = 936 across, and four rows take 4 * 272 + 3 * 36 = 1196 down.
constexpr Vec2 CardSize {450, 272};
constexpr Vec2 CardSpacing {36, 36};
// Keeps the 3:2 shape of the flag pictures. The flag ends at 30 + 152 = 182 from the card's top,
// and the name's band starts at 272 - 22 - 64 = 186.
constexpr Vec2 FlagSize {228, 152};
constexpr float FlagTop = 30;
// A hairline around each flag, so white fields (Japan, Poland, Korea) stand off the card.
constexpr float FlagFrame = 3;
constexpr float ArrowSize = 112;
// How far the arrow hint nudges its chevron, and how long one nudge takes.
constexpr float HintNudge = 12;
constexpr float HintPeriod = 1.2f;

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
    auto& background = AddCard(card, Theme::CardRadius);

    // Made before the flag so that it is drawn beneath it. It is 234 by 158 and starts at 27, so 3
    // show on each side; the radius grows by the same 3 to keep the corners parallel.
    auto& frame = card.CreateChild("FlagFrame");
    AddRect(frame).Place({0.5f, 1}, {0.5f, 1}, {0, -(FlagTop - FlagFrame)}, FlagSize + Vec2 {2 * FlagFrame, 2 * FlagFrame});
    auto& hairline = frame.AddComponent<Image>();
    hairline.Color = Theme::PaperEdge;
    hairline.CornerRadius = 16 + FlagFrame;
    hairline.RaycastTarget = false;

    auto& flag = card.CreateChild("Flag");
    AddRect(flag).Place({0.5f, 1}, {0.5f, 1}, {0, -FlagTop}, FlagSize);
    auto& picture = flag.AddComponent<Image>();
    picture.Sprite = FlagSprite(language);
    picture.CornerRadius = 16;
    picture.PreserveAspect = true;
    picture.RaycastTarget = false;

    auto& caption = card.CreateChild("Name");
    AddRect(caption).Band(false, 22, 64, 12);
    AddLabel(caption, NativeLanguageName(language), Theme::BodySize + 4, Theme::Ink, FontStyles::Bold);

    auto& button = card.AddComponent<Button>();
    button.TargetGraphic = &background;
    // An empty callback gets no listener, since calling it would throw; the card then still works
    // through its selection component. The lambda holds its own copy, so it outlives the builder's
    // argument.
    if (onChosen) button.OnClick.AddSceneListener([onChosen, language] { onChosen(language); });
    // Opens the category chooser of the language, with the flag's picture.
    auto& selection = card.AddComponent<LanuageSelectionController>();
    selection.button = &button;
    selection.language = language;
    return button;
}

// A round arrow button of the carousel, its chevron in a child of its own.
Button& BuildArrow(SceneObject& bar, const std::string& name, float x, const char* icon)
{
    auto& arrow = bar.CreateChild(name);
    AddRect(arrow).Place({0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0}, {ArrowSize, ArrowSize});
    // Half the size as the radius turns the square card into a circle of 112.
    auto& circle = AddCard(arrow, ArrowSize / 2);
    circle.ShadowBlur = 10;
    circle.ShadowOffset = {0, -4};
    auto& chevron = arrow.CreateChild("Chevron");
    AddRect(chevron).Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {60, 60});
    auto& picture = chevron.AddComponent<Image>();
    picture.Sprite = MakeSprite(icon, {96, 96});
    picture.Color = Theme::Accent;
    picture.RaycastTarget = false;
    auto& button = arrow.AddComponent<Button>();
    button.TargetGraphic = &circle;
    return button;
}

// The forward arrow's chevron nudges towards the next page while the player is new.
void AddArrowHint(SceneObject& chevron, MainMenu& menu)
{
    // Gives the chevron two states, chosen by PagingAnimation's triggers. The transitions name
    // their target states, so those strings must match the clips' names. Both clips rest at {0,
    // 0}, the position BuildArrow gives the chevron; if that moves, they must move too.
    auto& animator = chevron.AddComponent<Animator>();
    AnimationClip still;
    still.name = "Still";
    // A tween of no length that sets the rest position, so a nudge cut off halfway does not leave
    // the chevron off centre.
    still.Tween(AnimatedProperty::AnchoredPosition, AnimatedValue::Of(Vec2 {0, 0}), AnimatedValue::Of(Vec2 {0, 0}), 0, 0);
    AnimationClip nudge;
    nudge.name = "Nudge";
    nudge.loop = true;
    // Out by 12 from 0 to 0.6 seconds, back from 0.6 to 1.2; ending where it began lets the loop
    // repeat without a jump.
    nudge.Tween(AnimatedProperty::AnchoredPosition, AnimatedValue::Of(Vec2 {0, 0}), AnimatedValue::Of(Vec2 {HintNudge, 0}), 0,
                HintPeriod / 2, Ease::InOutQuad);
    nudge.Tween(AnimatedProperty::AnchoredPosition, AnimatedValue::Of(Vec2 {HintNudge, 0}), AnimatedValue::Of(Vec2 {0, 0}),
                HintPeriod / 2, HintPeriod / 2, Ease::InOutQuad);
    animator.AddState(std::move(still));
    animator.AddState(std::move(nudge));
    animator.AddTransition(PagingAnimation::StaticTrigger, "Still");
    animator.AddTransition(PagingAnimation::AnimateTrigger, "Nudge");
    auto& hint = chevron.AddComponent<PagingAnimation>();
    hint.animator = &animator;
    menu.arrowHint = &hint;
}

// Makes the pages first, then the bar with its arrows and label, and last the Paging that ties
// them together. The starting state is set by hand in three places that must agree: the first page
// shown, the label on 1 and the back arrow hidden.
void BuildCarousel(SceneObject& page, MainMenu& menu, const LanguageChosen& onChosen)
{
    auto& swipeArea = page.CreateChild("Carousel");
    AddRect(swipeArea).Stretch({0, PagingBarHeight, 0, HeaderHeight});
    // Clear, but hit by the pointer, so a swipe between the cards is felt too.
    swipeArea.AddComponent<Image>().Color = Color::Transparent;
    auto& swipe = swipeArea.AddComponent<SwipePaging>();

    for (int p = 0; p < LanguagePageCount; ++p) {
        auto& languagePage = swipeArea.CreateChild("Page" + std::to_string(p + 1));
        AddRect(languagePage).Stretch();
        languagePage.SetActive(p == 0);
        auto& grid = languagePage.CreateChild("Languages");
        AddRect(grid).Stretch({40, 10, 40, 10});
        auto& cells = grid.AddComponent<GridLayoutGroup>();
        cells.CellSize = CardSize;
        cells.Spacing = CardSpacing;
        cells.ConstraintMode = GridLayoutGroup::Constraint::FixedColumnCount;
        cells.ConstraintCount = 2;
        cells.ChildAlignment = TextAlignment::Center;
        // The bound stops a last page that is not full. With 16 languages the pages take 0 to 7
        // and 8 to 15; with 18, a third page would take just 16 and 17. The enum value is also the
        // index in languageButtons.
        for (int i = p * LanguagesPerPage; i < std::min(LanguageCount, (p + 1) * LanguagesPerPage); ++i)
            menu.languageButtons[static_cast<size_t>(i)] = &BuildLanguageButton(grid, static_cast<Languages>(i), onChosen);
        menu.languagePages.push_back(&languagePage);
    }

    auto& bar = page.CreateChild("PagingBar");
    AddRect(bar).Band(false, 0, PagingBarHeight);
    auto& label = bar.CreateChild("PageLabel");
    AddRect(label).Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 70});
    auto& text = AddLabel(label, "1 of " + std::to_string(LanguagePageCount), Theme::BodySize, Theme::MutedInk, FontStyles::Bold);
    auto& back = BuildArrow(bar, "PreviousPage", -250, "Icons/ChevronLeft.svg");
    auto& forward = BuildArrow(bar, "NextPage", 250, "Icons/ChevronRight.svg");
    back.Object().SetActive(false);
    // With a single page there is nowhere to go, so neither arrow shows.
    forward.Object().SetActive(LanguagePageCount > 1);
    // Child 0 is the chevron, the only child BuildArrow makes; another child put before it would
    // get the hint instead.
    AddArrowHint(forward.Object().Child(0), menu);

    auto& paging = page.AddComponent<Paging>();
    paging.leftButton = &back;
    paging.rightButton = &forward;
    paging.text = &text;
    // The pages were added in language order by the loop above, so this must stay after it.
    paging.panels = menu.languagePages;
    // The swipe component was made before Paging existed, so it is linked here; swipes and arrows
    // then step the same pages.
    swipe.paging = &paging;
    menu.paging = &paging;
    menu.previousPage = &back;
    menu.nextPage = &forward;
}

} // namespace

// Works on a local MainMenu that the helpers fill in, then returns it. The screens are made before
// the tab bar, so the bar and its shadow are drawn over them.
MainMenu BuildMainMenu(SceneObject& parent, LanguageChosen onChosen)
{
    MainMenu menu;
    auto& root = parent.CreateChild("MainMenu");
    AddRect(root).Stretch();
    menu.root = &root;
    // The menu covers the game screen: the back key never reaches the game below it.
    root.AddComponent<BackKeyBarrier>();

    auto& screens = root.CreateChild("Screens");
    // Leaves the bottom 170 free for the tab bar, so no tab's screen runs beneath it.
    AddRect(screens).Stretch({0, TabBarHeight, 0, 0});
    menu.screens = &screens;

    auto& page = screens.CreateChild("NewGamePage");
    AddRect(page).Stretch();
    menu.newGamePage = &page;

    auto& header = page.CreateChild("Header");
    AddRect(header).Band(true, 0, HeaderHeight);
    BuildHeader(header);
    menu.header = &header;
    BuildCarousel(page, menu, onChosen);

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
