/*
 * Builds the dialogs, full-screen placeholder advertisements and banner strip of the local
 * services as objects under one host in the current scene. A dialog request is either built at
 * once or queued, and closing a dialog, by button or by name, destroys its popup and then takes
 * the next one from the queue. Advertisements have no queue: the caller receives a view object,
 * and destroying that view takes the advertisement out of the scene. Whatever is kept between
 * calls is held through weak references, because a scene change can remove the objects while this
 * presenter and the views live on.
 */
#include "Scene/Services/ServiceOverlays.h"

#include "Platform/Input/ModalScope.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/UI/BackKeyButton.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/RectTransform.h"
#include "Scene/Common/CardColumn.h"
#include "Scene/Common/Widgets.h"
#include "Scene/Theme.h"

#include <cmath>

namespace Tandorel {

using namespace Platform;
using namespace Platform::UI;
using namespace Tandorel::Widgets;
using Platform::Local::DialogButtonStyle;

namespace {

constexpr float DialogWidth = 920;
constexpr float DialogPadding = 56;
constexpr float ButtonHeight = 104;
constexpr float LinkHeight = 76;

// Destroys the object of an overlay when its handle goes.
class OverlayHandle {
public:
    explicit OverlayHandle(SceneObject& root) : root(&root) {}
    ~OverlayHandle()
    {
        // The scene may have taken the object with it already; then nothing is left to destroy.
        if (auto* object = root.Get()) object->Destroy();
    }
    // With copies, the first handle to go would destroy an object the other still stands for.
    OverlayHandle(const OverlayHandle&) = delete;
    OverlayHandle& operator=(const OverlayHandle&) = delete;

private:
    WeakRef<SceneObject> root;
};

class AdView final : public Local::FullScreenAdView {
public:
    AdView(SceneObject& root, Label& status, SceneObject& close) : handle(root), status(&status), close(&close) {}

    void SetStatus(const std::string& text) override
    {
        // A view can outlive its label, so a late status update is dropped instead of writing to a
        // dead object.
        if (auto* label = status.Get()) label->Text = text;
    }
    void SetClosable(bool closable) override
    {
        if (auto* object = close.Get()) object->SetActive(closable);
    }

private:
    // Owns the advertisement's root: destroying the view removes everything built under it.
    OverlayHandle handle;
    WeakRef<Label> status;
    WeakRef<SceneObject> close;
};

class BannerView final : public Local::BannerStripView {
public:
    explicit BannerView(SceneObject& root) : handle(root) {}

private:
    OverlayHandle handle;
};

// The little "Ad" mark of every advertisement.
void AddAdMark(SceneObject& parent, Vec2 anchor, Vec2 position)
{
    // The callers place their text clear of this mark by its width of 84: on a full-screen
    // advertisement it runs from 48 to 132 and the badge starts at 152.
    auto& mark = parent.CreateChild("AdMark");
    AddRect(mark).Place(anchor, anchor, position, {84, 52});
    auto& background = mark.AddComponent<Image>();
    background.Color = Theme::MediumAccent;
    background.CornerRadius = 12;
    auto& text = mark.CreateChild("Text");
    AddRect(text).Stretch();
    AddLabel(text, "Ad", 32, Theme::Card, FontStyles::Bold);
}

} // namespace

SceneObject& ServiceOverlays::Host()
{
    auto& root = Scene::Current().Root();
    SceneObject* object = host.Get();
    // After a scene change the old host is either gone or hangs under another root, so a new one
    // is made for the current scene.
    if (!object || object->Parent() != &root) {
        object = &root.CreateChild("Services");
        AddRect(*object).Stretch();
        host = object;
    }
    // Over whatever the game made since.
    object->SetSiblingIndex(static_cast<int>(root.ChildCount()) - 1);
    return *object;
}

bool ServiceOverlays::DialogOpen() const
{
    auto* dialog = openDialog.Get();
    // A destroyed popup can still be reachable here, so it is ruled out explicitly. The parent
    // check keeps a dialog left under an earlier host from holding up new ones.
    return dialog && !dialog->IsDestroyed() && dialog->Parent() == host.Get();
}

void ServiceOverlays::ShowDialog(const Local::DialogSpec& spec)
{
    if (DialogOpen()) waiting.push_back(spec);
    else Present(spec);
}

void ServiceOverlays::Closed()
{
    openDialog.Reset();
    if (waiting.empty()) return;
    // Moved out before the pop, because Present works on a reference and popping destroys the
    // queue's element.
    auto next = std::move(waiting.front());
    waiting.pop_front();
    Present(next);
}

void ServiceOverlays::Present(const Local::DialogSpec& spec)
{
    auto& parent = Host();
    Modal modal = AddModal(parent, spec.Name, {DialogWidth, 600}, false);
    auto& card = *modal.card;
    CardColumn column(card, DialogPadding, DialogPadding);
    column.AddText("Title", spec.Title, Theme::SubtitleSize + 8, Theme::Ink, FontStyles::Bold);
    column.Skip(20);
    column.AddText("Text", spec.Text, Theme::BodySize, Theme::MutedInk, FontStyles::Normal);
    column.Skip(36);

    // The click listeners keep this weak reference, so they can tell whether the popup still
    // exists when they run.
    WeakRef<SceneObject> popup(modal.popup);
    bool afterLink = false;
    for (const auto& b : spec.Buttons) {
        auto& object = card.CreateChild(b.Name);
        const bool link = b.Style == DialogButtonStyle::Link;
        // A link leaves a gap of only 4 below it, which keeps consecutive links close together. A
        // pill button after a link gets 20 more, so 24 in all, while two pill buttons stand 20
        // apart.
        if (afterLink && !link) column.Skip(20);
        afterLink = link;
        const float height = link ? LinkHeight : ButtonHeight;
        AddRect(object).Band(true, column.Top(), height, DialogPadding);
        column.Skip(height + (link ? 4 : 20));
        Button* button = nullptr;
        if (link) {
            // The invisible image gives the text link a target graphic over its whole band, 76
            // high.
            auto& hit = object.AddComponent<Image>();
            hit.Color = Color::Transparent;
            AddLabel(object, b.Caption, Theme::BodySize + 2, Theme::Accent, FontStyles::Bold | FontStyles::Underline);
            button = &object.AddComponent<Button>();
            button->TargetGraphic = &hit;
        } else {
            const bool primary = b.Style == DialogButtonStyle::Primary;
            button = &AddPillButton(object, b.Caption, primary ? Theme::Accent : Theme::Paper, primary ? Theme::Card : Theme::Ink, 42);
        }
        // Links are left out even when they ask for the back key, since that key is meant to
        // answer the dialog and a link does not close it.
        if (b.OnBackKey && !link) modal.popup->AddComponent<BackKeyButton>().button = button;
        // Copied, because the listener runs long after the spec reference has ended.
        auto onClick = b.OnClick;
        button->OnClick.AddSceneListener([this, popup, link, onClick] {
            // A link runs its handler and leaves the dialog open, so the player can still answer
            // it afterwards.
            if (link) {
                if (onClick) onClick();
                return;
            }
            auto* shown = popup.Get();
            // A second click on a dialog that is already closing stops here; otherwise it would
            // run the handler again and advance the queue twice.
            if (!shown || shown->IsDestroyed()) return;
            shown->Destroy();
            if (onClick) onClick();
            Closed();
        });
    }
    // The last button's gap gives way to the padding.
    column.Finish(DialogPadding - 20);
    modal.popup->SetActive(true);
    openDialog = modal.popup;
}

bool ServiceOverlays::ShowingFullScreenAd() const
{
    auto* services = host.Get();
    if (!services) return false;
    // Full-screen advertisements are recognised by object name, which ShowFullScreenAd takes from
    // the spec. One shown under a name other than these two is not counted.
    for (int i = 0; i < services->ChildCount(); ++i)
        if (auto& child = services->Child(i); (child.Name() == "RewardedAd" || child.Name() == "InterstitialAd") && !child.IsDestroyed())
            return true;
    return false;
}

void ServiceOverlays::CloseDialog(const std::string& name)
{
    // Waiting dialogs of this name go first; otherwise Closed below could present one of them
    // right after the open one is destroyed. No button handler runs for a dialog closed this way.
    std::erase_if(waiting, [&](const Local::DialogSpec& d) { return d.Name == name; });
    if (!DialogOpen() || openDialog->Name() != name) return;
    openDialog->Destroy();
    Closed();
}

// The close button only reports the click through OnCloseClicked; the advertisement stays until
// the caller destroys the returned view. Dropping the result therefore removes it at once.
std::unique_ptr<Local::FullScreenAdView> ServiceOverlays::ShowFullScreenAd(const Local::FullScreenAdSpec& spec)
{
    auto& root = Host().CreateChild(spec.Name);
    AddRect(root).Stretch();
    root.AddComponent<Input::ModalScope>();
    auto& backdrop = root.AddComponent<Image>();
    backdrop.Color = Theme::Rgb(0x1F2430);

    AddAdMark(root, {0, 1}, {48, -60});
    auto& badge = root.CreateChild("Badge");
    AddRect(badge).Place({0, 1}, {0, 1}, {152, -60}, {600, 52});
    auto& badgeLabel = AddLabel(badge, spec.Badge, Theme::CaptionSize, Theme::Card.WithAlpha(0.8f), FontStyles::Bold);
    badgeLabel.Alignment = TextAlignment::Left;

    auto& status = root.CreateChild("Status");
    AddRect(status).Place({0.5f, 1}, {0.5f, 1}, {0, -150}, {900, 60});
    auto& statusLabel = AddLabel(status, spec.Status, Theme::BodySize, Theme::Card, FontStyles::Bold);

    auto& closeButton = AddCloseButton(root, 104, {-40, -40}, Theme::Card.WithAlpha(0.16f), Theme::Card);
    auto& close = closeButton.Object();
    auto onClose = spec.OnCloseClicked;
    closeButton.OnClick.AddSceneListener([onClose] {
        if (onClose) onClose();
    });
    close.SetActive(spec.Closable);
    // The back key closes it whenever its close button shows, as a phone's back does.
    root.AddComponent<BackKeyButton>().button = &closeButton;

    // The placeholder where the network's video or picture would play.
    auto& card = root.CreateChild("Creative");
    AddRect(card).Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {880, 1040});
    AddCard(card, 48);
    auto& picture = card.CreateChild("Picture");
    AddRect(picture).Band(true, 48, 520, 48);
    auto& pictureImage = picture.AddComponent<Image>();
    pictureImage.Color = Theme::Accent.WithAlpha(0.14f);
    pictureImage.CornerRadius = 32;
    auto& letters = picture.CreateChild("Letters");
    AddRect(letters).Stretch();
    AddLabel(letters, "A B C", Theme::TitleSize + 40, Theme::Accent, FontStyles::Bold);
    // Asked anew for each advertisement; a missing source and an empty answer both lead to the
    // standard text below.
    auto creative = creativeSource ? creativeSource() : std::nullopt;
    if (!creative)
        creative = Creative {"Your advertisement here", "On a phone, an advertisement from the advertising network plays here. "
                                                        "On the desktop this card stands in for it."};
    // The picture starts at 48 and is 520 high, so it ends at 568 and the text begins 40 below it.
    CardColumn column(card, 608, DialogPadding);
    column.AddText("Headline", creative->headline, Theme::SubtitleSize + 10, Theme::Ink, FontStyles::Bold);
    column.Skip(16);
    column.AddText("Body", creative->body, Theme::BodySize, Theme::MutedInk, FontStyles::Normal);
    column.Finish(DialogPadding);

    auto& note = root.CreateChild("Note");
    AddRect(note).Band(false, 80, 60, 80);
    AddLabel(note, "Placeholder of the local ad network", Theme::CaptionSize, Theme::Card.WithAlpha(0.6f));
    return std::make_unique<AdView>(root, statusLabel, close);
}

// The strip lasts as long as the returned view, just as a full-screen advertisement does.
std::unique_ptr<Local::BannerStripView> ServiceOverlays::ShowBannerStrip()
{
    auto& strip = Host().CreateChild("BannerAd");
    strip.SetSiblingIndex(0); // under the dialogs and the full-screen advertisements
    AddRect(strip).Band(false, 0, BannerStripHeight, 0);
    auto& background = strip.AddComponent<Image>();
    background.Color = Theme::Card;
    background.ShadowColor = Theme::Shadow;
    background.ShadowBlur = Theme::CardShadowBlur;
    background.ShadowOffset = {0, 4};
    AddAdMark(strip, {0, 0.5f}, {40, 0});
    auto& text = strip.CreateChild("Text");
    AddRect(text).Place({0, 0.5f}, {0, 0.5f}, {148, 0}, {860, 60});
    auto& label = AddLabel(text, "Your banner here: a placeholder of the local ad network", Theme::CaptionSize, Theme::MutedInk);
    label.Alignment = TextAlignment::Left;
    return std::make_unique<BannerView>(strip);
}

} // namespace Tandorel
