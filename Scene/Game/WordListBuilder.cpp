/*
 * Builds the scrolling word list and the templates for its lines and words. BuildWordList turns
 * the given area into a masked scroll view, hangs a column in it and attaches a WordsController
 * that gets both templates. The templates stay outside the scene tree, owned by a
 * DetachedTemplates component on the same list object. FitHeightToParent watches the column for
 * new lines and shrinks one that is too tall, down to a limit past which the list has to scroll.
 */
#include "Scene/Game/WordListBuilder.h"

#include "Platform/Scene/SceneObject.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/ContentSizeFitter.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/ScrollRect.h"
#include "Platform/UI/HorizontalLayoutGroup.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/LayoutRebuilder.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/VerticalLayoutGroup.h"
#include "Scene/Common/Widgets.h"
#include "Scripts/Game/Words/WordController.h"
#include "Scripts/Game/Words/WordsController.h"
#include "Scripts/GameController.h"

#include <algorithm>

namespace Tandorel {

using namespace Platform;
using namespace Platform::UI;

namespace {

constexpr float WordFontSize = 40;
constexpr float LineHeight = 54;
constexpr float LineSpacing = 4;
constexpr float ItemSpacing = 12;

std::unique_ptr<SceneObject> MakeItemTemplate()
{
    auto item = std::make_unique<SceneObject>("Word");
    auto& rect = item->AddComponent<RectTransform>();
    // The width of 120 is only a start value, as the line's horizontal group controls the sizes of
    // its children.
    rect.SizeDelta = {120, LineHeight};
    auto& label = Widgets::AddLabel(*item, "", WordFontSize, WordListColors::Active);
    label.RaycastTarget = true; // the word itself is what a tap hits
    auto& button = item->AddComponent<Button>();
    button.TargetGraphic = &label;
    auto& word = item->AddComponent<WordController>();
    word.label = &label;
    word.button = &button;
    word.activeWordColor = WordListColors::Active;
    word.newWordColor = WordListColors::New;
    word.foundWordColor = WordListColors::Found;
    return item;
}

std::unique_ptr<SceneObject> MakeLineTemplate(float width)
{
    auto line = std::make_unique<SceneObject>("Line");
    line->AddComponent<RectTransform>().SizeDelta = {width, LineHeight};
    auto& row = line->AddComponent<HorizontalLayoutGroup>();
    row.Spacing = ItemSpacing;
    row.ControlChildWidth = true;
    row.ControlChildHeight = true;
    row.ChildAlignment = TextAlignment::Center;
    return line;
}

} // namespace

// Takes ownership and returns a reference to the object itself, so earlier references stay valid
// when more templates are kept. The object must not be null, since it is dereferenced at once.
const SceneObject& DetachedTemplates::Keep(std::unique_ptr<SceneObject> object)
{
    kept.emplace_back(std::move(object));
    return *kept.back();
}

// Called each frame, but measures only when the child count, the first child or the last child has
// changed; a change to a middle line alone does not trigger it.
void FitHeightToParent::OnFrame(float)
{
    SceneObject& object = Object();
    const int count = object.ChildCount();
    const SceneObject* firstChild = count ? &object.Child(0) : nullptr;
    const SceneObject* lastChild = count ? &object.Child(count - 1) : nullptr;
    // Handles to destroyed lines read as null, so a list laid out again is always measured.
    if (count == lastChildCount && firstChild == lastFirstChild.Get() && lastChild == lastLastChild.Get()) return;
    lastChildCount = count;
    lastFirstChild = firstChild;
    lastLastChild = lastChild;

    auto* rect = object.GetComponent<RectTransform>();
    if (!rect) return;
    RectTransform* parent = rect->ParentRect();
    const float room = parent ? parent->Size().y : rect->Size().y;
    const float content = LayoutRebuilder::Sizes(*rect, 1).preferred;
    // Six lines need 6 * 54 + 5 * 4 = 344, so a room of 300 gives 300 / 344, about 0.87; five need
    // 286 and stay at 1. Where MinimumScale is the larger value, the list remains taller than the
    // room and scrolls.
    const float scale = content > room && content > 0 ? std::max(MinimumScale, room / content) : 1.0f;
    // The scale shrinks the width too, which SizeDelta makes up for: at 300 / 344 a parent 1000
    // wide adds 1000 * (344 / 300 - 1), about 147.
    rect->LocalScale = {scale, scale, 1};
    // Narrower when scaled, so that lines keep the area's width on the screen.
    rect->SizeDelta.x = parent ? parent->Size().x * (1 / scale - 1) : 0;
    // A list laid out anew starts at its top, and a scroll still gliding from before must not
    // carry it away.
    if (scrollRect) {
        scrollRect->StopMovement();
        rect->AnchoredPosition = {rect->AnchoredPosition.x, 0};
    }
}

WordList BuildWordList(SceneObject& area, GameController& controller, WordInfoController* wordInfo)
{
    WordList out;
    // The area is a scroll view for a list longer than it: a drag in it scrolls, a tap on a
    // word opens the word.
    auto& hit = area.AddComponent<Image>();
    hit.Color = Color::Transparent;
    area.AddComponent<RectMask>();
    auto& scroll = area.AddComponent<ScrollRect>();
    scroll.Horizontal = false;
    scroll.Vertical = true;
    scroll.Movement = ScrollRect::MovementType::Clamped;

    auto& list = area.CreateChild("WordList");
    auto& rect = Widgets::AddRect(list);
    // Anchored and pivoted at the area's top edge, the list grows downwards and, when scaled,
    // shrinks towards that edge.
    rect.AnchorMin = {0, 1};
    rect.AnchorMax = {1, 1};
    rect.Pivot = {0.5f, 1};
    rect.AnchoredPosition = {0, 0};
    rect.SizeDelta = {0, 0};
    list.AddComponent<ContentSizeFitter>().VerticalFit = ContentSizeFitter::FitMode::PreferredSize;
    scroll.Content = &rect;
    scroll.Viewport = area.GetComponent<RectTransform>();
    auto& column = list.AddComponent<VerticalLayoutGroup>();
    column.Spacing = LineSpacing;
    column.ControlChildWidth = true;
    column.ChildForceExpandWidth = true;
    column.ControlChildHeight = true;
    column.ChildAlignment = TextAlignment::Top;
    list.AddComponent<FitHeightToParent>().scrollRect = &scroll;

    auto* areaRect = area.GetComponent<RectTransform>();
    // Read once for the line template, so the area needs its final width before this call; 1000
    // stands in if it has no RectTransform.
    const float width = areaRect ? areaRect->Size().x : 1000;
    auto& templates = list.AddComponent<DetachedTemplates>();
    auto& words = list.AddComponent<WordsController>();
    words.itemTemplate = &templates.Keep(MakeItemTemplate());
    words.lineTemplate = &templates.Keep(MakeLineTemplate(width));
    words.wordInfoController = wordInfo;
    controller.wordsController = &words;

    out.root = &list;
    out.controller = &words;
    out.itemTemplate = words.itemTemplate;
    out.lineTemplate = words.lineTemplate;
    return out;
}

} // namespace Tandorel
