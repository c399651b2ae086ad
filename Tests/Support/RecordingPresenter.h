#pragma once

#include "Platform/Services/Local/Presenter.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace TestSupport {

// A presenter of the local services that draws nothing: it keeps what was shown, so a test can
// see it and answer it as the player would.
class RecordingPresenter final : public Platform::Local::Presenter {
public:
    struct AdState {
        Platform::Local::FullScreenAdSpec spec;
        std::string status;
        bool closable = false;
        bool shown = true;
    };

    class AdView final : public Platform::Local::FullScreenAdView {
    public:
        explicit AdView(std::shared_ptr<AdState> state) : state(std::move(state)) {}
        ~AdView() override { state->shown = false; }
        void SetStatus(const std::string& status) override { state->status = status; }
        void SetClosable(bool closable) override { state->closable = closable; }

    private:
        std::shared_ptr<AdState> state;
    };

    class Strip final : public Platform::Local::BannerStripView {
    public:
        explicit Strip(int& shown) : shown(shown) { ++shown; }
        ~Strip() override { --shown; }

    private:
        int& shown;
    };

    std::vector<Platform::Local::DialogSpec> dialogs; // every dialog shown, open or not
    std::vector<bool> dialogOpen;
    std::vector<std::shared_ptr<AdState>> ads;         // every full-screen advertisement shown
    int bannerStrips = 0;                              // banner strips on the screen

    void ShowDialog(const Platform::Local::DialogSpec& dialog) override
    {
        dialogs.push_back(dialog);
        dialogOpen.push_back(true);
    }
    void CloseDialog(const std::string& name) override
    {
        for (size_t i = 0; i < dialogs.size(); ++i)
            if (dialogs[i].Name == name) dialogOpen[i] = false;
    }
    std::unique_ptr<Platform::Local::FullScreenAdView> ShowFullScreenAd(const Platform::Local::FullScreenAdSpec& ad) override
    {
        auto state = std::make_shared<AdState>(AdState {ad, ad.Status, ad.Closable, true});
        ads.push_back(state);
        return std::make_unique<AdView>(state);
    }
    std::unique_ptr<Platform::Local::BannerStripView> ShowBannerStrip() override { return std::make_unique<Strip>(bannerStrips); }

    // The open dialog of that name, or null.
    const Platform::Local::DialogSpec* OpenDialog(const std::string& name) const
    {
        for (size_t i = dialogs.size(); i-- > 0;)
            if (dialogOpen[i] && dialogs[i].Name == name) return &dialogs[i];
        return nullptr;
    }
    int DialogsShown(const std::string& name) const
    {
        int n = 0;
        for (const auto& d : dialogs) n += d.Name == name;
        return n;
    }
    // Presses a button of the open dialog as the overlay would: a button that is not a link
    // closes the dialog first.
    void Press(const std::string& dialog, const std::string& button)
    {
        for (size_t i = dialogs.size(); i-- > 0;) {
            if (!dialogOpen[i] || dialogs[i].Name != dialog) continue;
            for (const auto& b : dialogs[i].Buttons) {
                if (b.Name != button) continue;
                auto onClick = b.OnClick;
                if (b.Style != Platform::Local::DialogButtonStyle::Link) dialogOpen[i] = false;
                if (onClick) onClick();
                return;
            }
            throw std::logic_error("dialog " + dialog + " has no button " + button);
        }
        throw std::logic_error("no open dialog " + dialog);
    }
    // The advertisement on the screen, or null.
    AdState* ShownAd() const
    {
        for (const auto& ad : ads)
            if (ad->shown) return ad.get();
        return nullptr;
    }
};

} // namespace TestSupport
