/*
 * Builds the body of the settings screen as three cards in a scroll column, and the two popups
 * that account deletion goes through. Control runs from the delete button to the confirmation
 * popup, and from there either back through the cancel button or on to the completed popup. The
 * builder only creates objects and links controllers to them; the controllers do the work once the
 * scene runs. The returned struct holds plain pointers to objects that belong to the scene tree,
 * so they are valid only as long as those objects live.
 */
#include "Scene/Menus/SettingsScreenBuilder.h"

#include "Platform/Scene/SceneObject.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/RectTransform.h"
#include "Scene/Common/CardColumn.h"
#include "Scene/Common/Widgets.h"
#include "Scene/Menus/MenuPopup.h"
#include "Scene/Menus/MenuScreen.h"
#include "Scene/Menus/ScrollColumn.h"
#include "Scene/Theme.h"
#include "Scripts/Popups/DeleteAccountPopupController.h"
#include "Scripts/Popups/OpenNickChangePopup.h"
#include "Scripts/Popups/PopupButtons.h"
#include "Scripts/Settings/AppVersionController.h"
#include "Scripts/Settings/NickNameLabel.h"
#include "Scripts/Settings/SettingsController.h"

namespace Tandorel {

using namespace Platform;
using namespace Platform::UI;
using namespace Tandorel::Widgets;

namespace {

constexpr float Inset = 44;

// The heading takes the band from 30 to 80 units below the card's top, so callers place their own
// content lower, at 86 or 92. The height is fixed: a card does not grow with what is put into it,
// and each caller has to pick a height that holds its rows.
SceneObject& AddSettingsCard(SceneObject& column, const std::string& name, float height, const std::string& heading)
{
    auto& card = AddColumnItem(column, name, height);
    AddCard(card, 30).RaycastTarget = false;
    auto& title = card.CreateChild("Heading");
    AddRect(title).Band(true, 30, 50, Inset);
    AddLabel(title, heading, 30, Theme::MutedInk, FontStyles::Bold).Alignment = TextAlignment::Left;
    return card;
}

// The text wraps inside a band of fixed height. Nothing here measures the result, so a longer text
// needs a larger `height`, and a card that is tall enough for it.
Label& AddWrappedText(SceneObject& parent, const std::string& name, const std::string& text, float top, float height,
                      float size, Color color, FontStyles style = FontStyles::Normal, float inset = 56)
{
    auto& object = parent.CreateChild(name);
    AddRect(object).Band(true, top, height, inset);
    auto& label = AddLabel(object, text, size, color, style);
    label.Wrapping = true;
    return label;
}

// Anchor and pivot together choose the corner that `position` is measured from. With {0, 0} for
// both and a position of {44, 36}, the button's lower left corner stands 44 units from the card's
// left side and 36 above its foot.
Button& AddButton(SceneObject& parent, const std::string& name, const std::string& caption, Color fill, Color ink,
                  Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size)
{
    auto& object = parent.CreateChild(name);
    AddRect(object).Place(anchor, pivot, position, size);
    return AddPillButton(object, caption, fill, ink, 38);
}

// The badge is 112 units wide with a corner radius of 56, which makes it a circle. It covers 56 to
// 168 units below the card's top, so the lines that start at 196 leave a gap of 28 under it.
// Moving or resizing the badge means moving that start too.
SceneObject& BuildDeleteCompleted(SceneObject& popups)
{
    // It stays: with the account gone nothing can be played until the game starts again.
    Modal modal = AddModal(popups, "DeleteAccountCompletedPopup", {900, 620}, false);
    auto& card = *modal.card;
    auto& badge = card.CreateChild("Badge");
    AddRect(badge).Place({0.5f, 1}, {0.5f, 1}, {0, -56}, {112, 112});
    auto& circle = badge.AddComponent<Image>();
    circle.Color = Theme::EasyAccent;
    circle.CornerRadius = 56;
    circle.RaycastTarget = false;
    auto& icon = badge.CreateChild("Icon");
    AddRect(icon).Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {70, 70});
    auto& check = icon.AddComponent<Image>();
    check.Sprite = MakeSprite("Icons/Check.svg", {96, 96});
    check.RaycastTarget = false;
    CardColumn lines(card, 196, 56);
    lines.AddText("Title", "Your account was deleted", Theme::SubtitleSize + 8, Theme::Ink, FontStyles::Bold);
    lines.Skip(20);
    lines.AddText("Text", "Everything the game kept of you is gone. Close Tandorel: the next start begins as a new player.",
                  Theme::BodySize, Theme::MutedInk);
    lines.Finish(64);
    return *modal.popup;
}

} // namespace

SettingsScreen BuildSettingsScreen(const MenuScreen& screen, SceneObject& popups, GameController& controller)
{
    SettingsScreen out;
    ScrollColumn column = AddScrollColumn(*screen.body, 28, {48, 48, 48, 8});

    // The player's nickname.
    auto& player = AddSettingsCard(*column.content, "PlayerCard", 324, "Nickname");
    auto& name = player.CreateChild("NickName");
    AddRect(name).Band(true, 92, 80, Inset);
    auto& nameLabel = AddLabel(name, "", Theme::SubtitleSize + 10, Theme::Ink, FontStyles::Bold);
    nameLabel.Alignment = TextAlignment::Left;
    // The nickname is the player's own text, so markup typed into it has to appear as plain
    // characters and not change the label's look.
    nameLabel.RichText = false;
    auto& shownName = player.AddComponent<NickNameLabel>();
    shownName.label = &nameLabel;
    shownName.gameController = &controller;
    auto& change = AddButton(player, "ChangeNickButton", "Change nickname", Theme::Accent, Theme::Card, {0, 0}, {0, 0},
                             {Inset, 36}, {430, 100});
    // Only the button is linked here. The popup does not exist yet at this point, which is why the
    // opener is handed out through the result.
    auto& opener = change.Object().AddComponent<OpenNickChangePopup>();
    opener.button = &change;
    out.nickOpener = &opener;

    // Deleting the account, asked for again in a popup.
    auto& account = AddSettingsCard(*column.content, "AccountCard", 360, "Account");
    AddWrappedText(account, "Text", "Deleting your account removes your nickname, your points, your history and your statistics.",
                   92, 110, 32, Theme::MutedInk, FontStyles::Normal, Inset)
        .Alignment = TextAlignment::TopLeft;
    auto& remove = AddButton(account, "DeleteAccountButton", "Delete account", Theme::HardAccent.WithAlpha(0.12f),
                             Theme::HardAccent, {0, 0}, {0, 0}, {Inset, 36}, {430, 100});

    Modal confirm = AddMenuPopup(popups, "DeleteAccountPopup", {900, 700});
    CardColumn lines(*confirm.card, 80, 56);
    lines.AddText("Title", "Delete your account?", Theme::SubtitleSize + 8, Theme::Ink, FontStyles::Bold);
    lines.Skip(24);
    lines.AddText("Text", "Your nickname, points, history and statistics are removed for good. This cannot be undone.",
                  Theme::BodySize, Theme::MutedInk);
    // The two buttons, 60 units from the bottom and 110 high, under a gap as the lines above.
    lines.Finish(48 + 110 + 60);
    // The two buttons hang from the middle of the card's foot: this one ends 16 units left of it
    // and the other starts 16 units right of it. Two widths of 360 and the gap of 32 make 752,
    // which leaves 74 on each side of the 900 wide card.
    auto& yes = AddButton(*confirm.card, "DeleteButton", "Delete", Theme::HardAccent, Theme::Card, {0.5f, 0}, {1, 0},
                          {-16, 60}, {360, 110});
    auto& no = AddButton(*confirm.card, "CancelButton", "Keep it", Theme::Accent, Theme::Card, {0.5f, 0}, {0, 0}, {16, 60},
                         {360, 110});
    // Keeping the account only closes the popup: the deleting controller is linked to the other
    // button.
    auto& cancel = no.Object().AddComponent<ClosePopupController>();
    cancel.button = &no;
    cancel.popup = confirm.popup;
    auto& open = remove.Object().AddComponent<OpenPopupController>();
    open.button = &remove;
    open.popup = confirm.popup;
    out.deleteConfirmation = confirm.popup;
    // Built before the deleting controller is filled in below, since that needs a pointer to this
    // popup.
    out.deleteCompleted = &BuildDeleteCompleted(popups);
    // The confirmation deletes and shows the completed popup, then its own close hides it:
    // bound in this order when the popup is first shown (a parent's components first).
    auto& deleter = confirm.popup->AddComponent<DeleteAccountPopupController>();
    deleter.confirmationButton = &yes;
    deleter.deleteAccountCompletedPopup = out.deleteCompleted;
    deleter.gameController = &controller;
    out.deleteAccount = &deleter;
    // This controller shares its button with the deleting one, but sits on the button while the
    // other sits on the popup. That difference in depth gives the order described above, so moving
    // either component can reverse it.
    auto& hide = yes.Object().AddComponent<ClosePopupController>();
    hide.button = &yes;
    hide.popup = confirm.popup;

    // The version, and the identifiers row its fifth press shows.
    auto& about = AddSettingsCard(*column.content, "AboutCard", 250, "About");
    auto& versionRow = about.CreateChild("VersionRow");
    // The row is inset by 24 and its text by a further 20, which is the 44 of `Inset`: the text
    // lines up with the heading while the area that takes the presses reaches further out on both
    // sides.
    AddRect(versionRow).Band(true, 86, 70, 24);
    auto& rowHit = versionRow.AddComponent<Image>();
    rowHit.Color = Color::Transparent;
    auto& versionButton = versionRow.AddComponent<Button>();
    versionButton.TargetGraphic = &rowHit;
    auto& versionText = versionRow.CreateChild("Version");
    AddRect(versionText).Stretch({20, 0, 20, 0});
    auto& versionLabel = AddLabel(versionText, "Version: ", Theme::BodySize, Theme::Ink);
    versionLabel.Alignment = TextAlignment::Left;
    versionText.AddComponent<AppVersionController>().text = &versionLabel;
    auto& ids = about.CreateChild("VendorId");
    AddRect(ids).Band(true, 166, 50, Inset);
    auto& idLabel = AddLabel(ids, "", 26, Theme::MutedInk);
    idLabel.Alignment = TextAlignment::Left;
    idLabel.RichText = false;
    // Hidden at first, but its place in the card is fixed, at 166 to 216 of the 250 units, so
    // showing it moves nothing else.
    ids.SetActive(false);
    // The controller sits on the card, which stays active, and not on the hidden row. It gets at
    // that row through the label, which is a component of it.
    auto& settings = about.AddComponent<SettingsController>();
    settings.vendorID = &idLabel;
    settings.clientVersionButton = &versionButton;
    out.controller = &settings;
    return out;
}

} // namespace Tandorel
