#include "Platform/UI/SceneDump.h"

#include "Platform/Scene/SceneObject.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasScaler.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/RectTransform.h"

#include <cmath>

namespace Platform::UI {

namespace {

double Round(float value) { return std::round(static_cast<double>(value) * 1000.0) / 1000.0; }

nlohmann::ordered_json ColorJson(const Color& c) { return {Round(c.r), Round(c.g), Round(c.b), Round(c.a)}; }

void Dump(const SceneObject& object, nlohmann::ordered_json& out)
{
    nlohmann::ordered_json entry;
    entry["path"] = object.Path();
    entry["active"] = object.ActiveInHierarchy();
    if (auto* rect = object.GetComponent<RectTransform>()) {
        Rect r = CanvasViewport::WorldToCanvas(rect->WorldRect());
        entry["rect"] = {Round(r.x), Round(r.y), Round(r.width), Round(r.height)};
    } else {
        entry["rect"] = nullptr;
    }
    auto components = nlohmann::ordered_json::array();
    for (Component* c : object.GetComponents<Component>()) components.push_back(c->TypeName());
    entry["components"] = components;
    if (auto* label = object.GetComponent<Label>()) {
        entry["text"] = label->Text;
        entry["textColor"] = ColorJson(label->Color);
    }
    if (auto* image = object.GetComponent<Image>()) entry["color"] = ColorJson(image->Color);
    if (auto* button = object.GetComponent<Button>()) entry["interactable"] = button->IsInteractable();
    out.push_back(std::move(entry));
    for (int i = 0; i < object.ChildCount(); ++i) Dump(object.Child(i), out);
}

} // namespace

nlohmann::ordered_json DumpScene(const SceneObject& root)
{
    auto out = nlohmann::ordered_json::array();
    Dump(root, out);
    return out;
}

} // namespace Platform::UI
