#pragma once

#include "Platform/UI/Rect.h"

#include <string>

namespace Platform {
class SceneObject;
}
namespace Platform::UI {
class ScrollRect;
}

namespace Tandorel {

// A vertical scroll view filling `area`: what is added to `content` stands in a column as
// wide as the area (less the padding), each child as tall as it asks (a LayoutElement's
// preferred height, a label's text), and the column scrolls when it is taller than the area.
struct ScrollColumn {
    Platform::UI::ScrollRect* scroll = nullptr;
    Platform::SceneObject* content = nullptr;
};

ScrollColumn AddScrollColumn(Platform::SceneObject& area, float spacing, Platform::UI::Edges padding);

// A column of rows inside another column, sized to its rows: the rows of one list.
Platform::SceneObject& AddRowColumn(Platform::SceneObject& parent, const std::string& name, float spacing);

// A fixed-height child of a column.
Platform::SceneObject& AddColumnItem(Platform::SceneObject& column, const std::string& name, float height);

} // namespace Tandorel
