#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Local {

// What the local stand-ins for outside services show the player: dialogs, full-screen
// advertisements and a banner strip. The stand-ins decide what is shown and when; a presenter
// (the game's overlays, or a recording one in tests) draws it over everything, and fills the
// place of an advertisement's picture with a placeholder of its own. Main thread only.

enum class DialogButtonStyle { Primary, Secondary, Link };

struct DialogButton {
    std::string Name;    // the object's name, for tests and tools
    std::string Caption;
    DialogButtonStyle Style = DialogButtonStyle::Primary;
    // A Link button leaves the dialog open; the others close it, then run OnClick.
    std::function<void()> OnClick;
    // The back key presses this button (a system dialog's back is its refusal or its "not
    // now"); a dialog with no such button keeps the key until the player answers.
    bool OnBackKey = false;
};

struct DialogSpec {
    std::string Name;  // the object's name, for tests and tools
    std::string Title;
    std::string Text;
    std::vector<DialogButton> Buttons; // top to bottom
};

struct FullScreenAdSpec {
    std::string Name;  // the object's name
    std::string Badge; // "Advertisement", "Rewarded advertisement"
    std::string Status;
    bool Closable = true;
    std::function<void()> OnCloseClicked; // the view stays until Close
};

// A full-screen advertisement on the screen; destroying the handle takes it away.
class FullScreenAdView {
public:
    virtual ~FullScreenAdView() = default;
    // The line under the badge ("Reward in 3 s", "Reward earned").
    virtual void SetStatus(const std::string& status) = 0;
    virtual void SetClosable(bool closable) = 0;
};

// The banner strip at the bottom of the screen; destroying the handle takes it away.
class BannerStripView {
public:
    virtual ~BannerStripView() = default;
};

class Presenter {
public:
    virtual ~Presenter() = default;
    virtual void ShowDialog(const DialogSpec& dialog) = 0;
    // Takes the open dialog of that name away without running any of its buttons.
    virtual void CloseDialog(const std::string& name) = 0;
    virtual std::unique_ptr<FullScreenAdView> ShowFullScreenAd(const FullScreenAdSpec& ad) = 0;
    virtual std::unique_ptr<BannerStripView> ShowBannerStrip() = 0;
};

} // namespace Platform::Local
