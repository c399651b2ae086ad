#pragma once

#include <nlohmann/json.hpp>

namespace Platform {
class LinkTable;
class SceneObject;
}

namespace Platform::UI {

// Every object under and including `root`, in hierarchy order (a parent before its children),
// as a JSON array of
//   {"path": "Root/MainMenu/Header", "active": <active in the hierarchy>,
//    "rect": [x, y, w, h] in canvas units from the upper-left corner (null without a
//            RectTransform), "components": ["RectTransform", "Image", ...],
//    and where present "text" and "textColor" (the first Label), "color" (the first Image),
//    "interactable" (the first Button, its own flag and every CanvasGroup above),
//    "siblingIndex", "scale" (the local scale [x, y, z], with a RectTransform),
//    "inputText" and "focused" (the first TextInput), "contentPosition" ([x, y], the content's
//    local position) and "scrollEnabled" (the first ScrollRect), "animator" ({"state", "speed",
//    "enabled"}, the first Animator), and "links": {"Type.field": path} of every component's
//    links to other objects that `links` knows (none without it)}.
// Colours are [r, g, b, a] from 0 to 1.
nlohmann::ordered_json DumpScene(const SceneObject& root, const LinkTable* links = nullptr);

} // namespace Platform::UI
