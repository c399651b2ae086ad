/*
 * Turns a scene tree into a flat JSON array that describes the state of its objects. DumpScene
 * makes the array and Dump fills it: it appends one entry for the object, then calls itself for
 * the children, so the path in an entry, not nesting, tells where the object belongs. Which keys
 * an entry has depends on the components found on the object. The functions keep no state between
 * calls.
 */
#include "Platform/UI/SceneDump.h"

#include "Platform/Scene/LinkTable.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/UI/Animator.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasScaler.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/ScrollRect.h"
#include "Platform/UI/TextInput.h"

#include <cmath>

namespace Platform::UI {

namespace {

double Round(float value) { return std::round(static_cast<double>(value) * 1000.0) / 1000.0; }

nlohmann::ordered_json ColorJson(const Color& c) { return {Round(c.r), Round(c.g), Round(c.b), Round(c.a)}; }

void Dump(const SceneObject& object, const LinkTable* links, nlohmann::ordered_json& out)
{
    nlohmann::ordered_json entry;
    entry["path"] = object.Path();
    entry["active"] = object.ActiveInHierarchy();
    entry["siblingIndex"] = object.SiblingIndex();
    if (auto* rect = object.GetComponent<RectTransform>()) {
        Rect r = CanvasViewport::WorldToCanvas(rect->WorldRect());
        entry["rect"] = {Round(r.x), Round(r.y), Round(r.width), Round(r.height)};
        entry["scale"] = {Round(rect->LocalScale.x), Round(rect->LocalScale.y), Round(rect->LocalScale.z)};
    } else {
        // The key stays, with a null value, whereas the keys that depend on other components are
        // left out when those are missing.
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
    if (auto* input = object.GetComponent<TextInput>()) {
        entry["inputText"] = input->GetText();
        entry["focused"] = input->IsFocused();
    }
    if (auto* scroll = object.GetComponent<ScrollRect>(); scroll && scroll->Content) {
        Vec3 at = scroll->Content->LocalPosition();
        entry["contentPosition"] = {Round(at.x), Round(at.y)};
        entry["scrollEnabled"] = scroll->Enabled;
    }
    if (auto* animator = object.GetComponent<Animator>())
        entry["animator"] = {{"state", animator->CurrentState()}, {"speed", Round(animator->Speed)}, {"enabled", animator->Enabled()}};
    if (links) {
        auto linked = nlohmann::ordered_json::object();
        for (Component* c : object.GetComponents<Component>())
            links->ForEach(*c, [&](const std::string& field, const SceneObject& target) {
                linked[c->TypeName() + "." + field] = target.Path();
            });
        if (!linked.empty()) entry["links"] = std::move(linked);
    }
    // The entry goes in before the recursion, which is what puts a parent ahead of its children.
    out.push_back(std::move(entry));
    for (int i = 0; i < object.ChildCount(); ++i) Dump(object.Child(i), links, out);
}

} // namespace

nlohmann::ordered_json DumpScene(const SceneObject& root, const LinkTable* links)
{
    auto out = nlohmann::ordered_json::array();
    Dump(root, links, out);
    return out;
}

} // namespace Platform::UI
