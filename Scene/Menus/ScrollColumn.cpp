/*
 * Builds scrolling columns from layout components, so that rows are stacked and measured without
 * fixed positions. AddScrollColumn makes an area the clipped viewport and hangs a content column
 * in it; AddColumnItem adds rows of a set height, and AddRowColumn nests a column that measures
 * itself in the same way. The area must already have its RectTransform when AddScrollColumn is
 * called, because that rect becomes the viewport.
 */
#include "Scene/Menus/ScrollColumn.h"

#include "Platform/Scene/SceneObject.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/ContentSizeFitter.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/LayoutElement.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/ScrollRect.h"
#include "Platform/UI/VerticalLayoutGroup.h"
#include "Scene/Common/Widgets.h"

namespace Tandorel {

using namespace Platform;
using namespace Platform::UI;

namespace {

// The fitter takes the height the layout group asks for: three children of 100 with a spacing of
// 28 give 356, plus the padding. Without it the column would keep the zero height AddTopRect gives
// it.
VerticalLayoutGroup& AddColumnLayout(SceneObject& object, float spacing)
{
    object.AddComponent<ContentSizeFitter>().VerticalFit = ContentSizeFitter::FitMode::PreferredSize;
    auto& column = object.AddComponent<VerticalLayoutGroup>();
    column.Spacing = spacing;
    column.ControlChildWidth = true;
    column.ChildForceExpandWidth = true;
    column.ControlChildHeight = true;
    column.ChildAlignment = TextAlignment::Top;
    return column;
}

// Pinned to the top of its parent across its whole width; its height follows its content.
RectTransform& AddTopRect(SceneObject& object)
{
    auto& rect = Widgets::AddRect(object);
    // Both anchors lie on the parent's top edge, and the pivot is there too, so a growing height
    // extends downwards only.
    rect.AnchorMin = {0, 1};
    rect.AnchorMax = {1, 1};
    rect.Pivot = {0.5f, 1};
    rect.AnchoredPosition = {0, 0};
    rect.SizeDelta = {0, 0};
    return rect;
}

} // namespace

ScrollColumn AddScrollColumn(SceneObject& area, float spacing, Edges padding)
{
    ScrollColumn out;
    // Clear, but hit by the pointer, so a drag anywhere in the area scrolls.
    area.AddComponent<Image>().Color = Color::Transparent;
    area.AddComponent<RectMask>();
    auto& scroll = area.AddComponent<ScrollRect>();
    scroll.Horizontal = false;
    scroll.Vertical = true;
    scroll.Movement = ScrollRect::MovementType::Elastic;

    auto& content = area.CreateChild("Content");
    auto& rect = AddTopRect(content);
    AddColumnLayout(content, spacing).Padding = padding;
    scroll.Content = &rect;
    scroll.Viewport = area.GetComponent<RectTransform>();
    out.scroll = &scroll;
    out.content = &content;
    return out;
}

SceneObject& AddRowColumn(SceneObject& parent, const std::string& name, float spacing)
{
    auto& column = parent.CreateChild(name);
    AddTopRect(column);
    AddColumnLayout(column, spacing);
    return column;
}

SceneObject& AddColumnItem(SceneObject& column, const std::string& name, float height)
{
    auto& item = column.CreateChild(name);
    Widgets::AddRect(item);
    item.AddComponent<LayoutElement>().PreferredHeight = height;
    return item;
}

} // namespace Tandorel
