#pragma once

#include <nlohmann/json.hpp>

namespace Platform {
class SceneObject;
}

namespace Platform::UI {

// Every object under and including `root`, in hierarchy order (a parent before its children),
// as a JSON array of
//   {"path": "Root/MainMenu/Header", "active": <active in the hierarchy>,
//    "rect": [x, y, w, h] in canvas units from the upper-left corner (null without a
//            RectTransform), "components": ["RectTransform", "Image", ...],
//    and where present "text" and "textColor" (the first Label), "color" (the first Image),
//    "interactable" (the first Button, its own flag and every CanvasGroup above)}.
// Colours are [r, g, b, a] from 0 to 1.
nlohmann::ordered_json DumpScene(const SceneObject& root);

} // namespace Platform::UI
