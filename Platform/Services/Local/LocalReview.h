#pragma once

#include "Platform/Core/Lifetime.h"
#include "Platform/Services/Local/LinkOpener.h"
#include "Platform/Services/Local/LocalServicesConfig.h"
#include "Platform/Services/Review.h"

#include <string>

namespace Platform::Local {

class Presenter;

// The store's review prompt of the desktop: the request answers in the next frame (or fails,
// from the configuration); the launch shows an overlay of our own with a button that opens the
// project's page and a close button, and completes when the overlay closes (when the
// configuration says "ok", it closes by itself a second later).
class LocalReview final : public ReviewService {
public:
    LocalReview(const LocalServicesConfig& config, Presenter& presenter, std::string appName, std::string projectPage,
                LinkOpener openLink);

    void RequestReviewFlow(RequestCallback done) override;
    void LaunchReviewFlow(const ReviewInfo& info, LaunchCallback done) override;

private:
    const LocalServicesConfig& config;
    Presenter& presenter;
    std::string appName;
    std::string projectPage;
    LinkOpener openLink;
    LifeToken life;
};

} // namespace Platform::Local
