#pragma once

// The outside services of the desktop for a benchmark's game world, as the game installs them
// (drawn by the game's overlays), answering so that nothing but the terms dialog of a first run
// stands over the game: advertising refused in the consent form, unless a benchmark asks for
// other answers. Make it once the clock and the preference store are installed.

#include "Platform/Scene/Scene.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Services/Local/LocalServices.h"
#include "Platform/UI/Button.h"
#include "Scene/Services/ServiceOverlays.h"
#include "Scripts/Services/AdsHelper.h"

#include <filesystem>
#include <string>
#include <unistd.h>

namespace Bench {

inline Platform::Local::LocalServicesConfig RefusingAds()
{
    Platform::Local::LocalServicesConfig config;
    config.consentForm = Platform::Local::ConsentFormOutcome::Deny;
    return config;
}

struct BenchServices {
    explicit BenchServices(Platform::Local::LocalServicesConfig config = RefusingAds())
        : services(config, overlays,
                   {"Tandorel", folder / "analytics.jsonl", "https://tandorel.example.com/", [](const std::string&) {}})
    {
    }
    ~BenchServices() { std::filesystem::remove_all(folder); }

    // Presses the terms dialog's Accept, as the player would, when it is on the screen (it opens
    // in the second frame of a first run).
    static void AcceptTerms(Platform::Scene& scene)
    {
        for (auto* button : scene.Root().GetComponentsInChildren<Platform::UI::Button>(false))
            if (button->Object().Path().ends_with("Services/TermsDialog/Card/AcceptButton")) {
                button->Click();
                return;
            }
    }

    std::filesystem::path folder = [] {
        auto path = std::filesystem::temp_directory_path() / ("tandorel-bench-services-" + std::to_string(getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    Tandorel::ServiceOverlays overlays;
    Platform::Local::LocalServices services;
    Tandorel::AdsHelper ads;
    Tandorel::AdsHelper::Scope adsScope {ads};
};

} // namespace Bench
