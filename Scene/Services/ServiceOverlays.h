#pragma once

#include "Platform/Scene/WeakRef.h"
#include "Platform/Services/Local/Presenter.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>

namespace Platform {
class SceneObject;
}

namespace Tandorel {

// Draws what the outside services of the desktop show, in the game's look, over everything
// else of the current scene: their dialogs (terms, consent, permission, review prompt), the
// full-screen placeholder advertisements with their countdown and the banner strip at the
// bottom of the screen. Everything goes under the scene root's last child "Services", made on
// first use; a dialog or an advertisement traps the pointer while it is shown, the banner
// strip only takes the taps that land on it. One dialog shows at a time: one asked for while
// another is open waits until that one closes. Main thread only.
class ServiceOverlays final : public Platform::Local::Presenter {
public:
    // The banner strip's height; the game screen keeps this much free at its bottom.
    static constexpr float BannerStripHeight = 100;

    void ShowDialog(const Platform::Local::DialogSpec& dialog) override;
    void CloseDialog(const std::string& name) override;
    std::unique_ptr<Platform::Local::FullScreenAdView> ShowFullScreenAd(const Platform::Local::FullScreenAdSpec& ad) override;
    std::unique_ptr<Platform::Local::BannerStripView> ShowBannerStrip() override;

    // Whether a full-screen advertisement is on the screen.
    bool ShowingFullScreenAd() const;

    // What a placeholder advertisement shows: a headline and a line under it.
    struct Creative {
        std::string headline;
        std::string body;
    };
    // Asked at every full-screen advertisement; with none (or no answer) the card says that an
    // advertisement would stand there.
    using CreativeSource = std::function<std::optional<Creative>()>;
    void SetCreativeSource(CreativeSource source) { creativeSource = std::move(source); }

private:
    // The "Services" object of the current scene, drawn over everything else.
    Platform::SceneObject& Host();
    void Present(const Platform::Local::DialogSpec& dialog);
    bool DialogOpen() const;
    void Closed();

    Platform::WeakRef<Platform::SceneObject> host;
    Platform::WeakRef<Platform::SceneObject> openDialog;
    std::deque<Platform::Local::DialogSpec> waiting;
    CreativeSource creativeSource;
};

} // namespace Tandorel
