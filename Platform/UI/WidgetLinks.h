#pragma once

namespace Platform {
class LinkTable;
}

namespace Platform::UI {

// The links of the engine's own widgets (a button's graphic, a scroll view's content and
// viewport, a text field's labels, a back-key button's button).
void AddWidgetLinks(LinkTable& table);

} // namespace Platform::UI
