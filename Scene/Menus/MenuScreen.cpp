/*
 * Lays out a screen as two parts under one stretched root: a header of fixed height and a body
 * that takes the rest. The root starts inactive, so content built into the body later stays hidden
 * until the root is activated.
 */
#include "Scene/Menus/MenuScreen.h"

#include "Platform/Scene/SceneObject.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/RectTransform.h"
#include "Scene/Common/Widgets.h"
#include "Scene/Theme.h"

namespace Tandorel {

using namespace Platform;
using namespace Platform::UI;
using namespace Tandorel::Widgets;

MenuScreen BuildMenuScreen(SceneObject& screens, const std::string& name, const std::string& title,
                           const std::string& subtitle)
{
    MenuScreen out;
    auto& root = screens.CreateChild(name);
    root.SetActive(false);
    AddRect(root).Stretch();
    out.root = &root;

    auto& header = root.CreateChild("Header");
    AddRect(header).Band(true, 0, MenuScreenHeaderHeight);
    auto& heading = header.CreateChild("Title");
    // The header's parts are placed by distance from its top: title 96 to 196, accent 206 to 215,
    // subtitle 226 to 280, within the 290 units.
    AddRect(heading).Band(true, 96, 100);
    AddLabel(heading, title, 76, Theme::Ink, FontStyles::Bold);
    auto& accent = header.CreateChild("Accent");
    AddRect(accent).Place({0.5f, 1}, {0.5f, 1}, {0, -206}, {80, 9});
    auto& line = accent.AddComponent<Image>();
    line.Color = Theme::Accent;
    line.CornerRadius = 4.5f;
    line.RaycastTarget = false;
    auto& caption = header.CreateChild("Subtitle");
    AddRect(caption).Band(true, 226, 54, 40);
    AddLabel(caption, subtitle, Theme::BodySize, Theme::MutedInk);

    auto& body = root.CreateChild("Body");
    // The top inset equals the header's height, so content starts right below it.
    AddRect(body).Stretch({0, 0, 0, MenuScreenHeaderHeight});
    out.body = &body;
    return out;
}

} // namespace Tandorel
