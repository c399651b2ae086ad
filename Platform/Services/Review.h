#pragma once

#include "Platform/Core/Installed.h"

#include <functional>
#include <optional>
#include <string>

namespace Platform {

// What a review request hands to the launch.
struct ReviewInfo {
    std::string Token;
};

// The store's in-app review. Answers may come on any thread.
class ReviewService {
public:
    // The review information, or none and the error's text.
    using RequestCallback = std::function<void(const std::optional<ReviewInfo>& info, const std::string& error)>;
    // None when the flow ran, else the error's text.
    using LaunchCallback = std::function<void(const std::optional<std::string>& error)>;

    virtual ~ReviewService() = default;
    virtual void RequestReviewFlow(RequestCallback done) = 0;
    virtual void LaunchReviewFlow(const ReviewInfo& info, LaunchCallback done) = 0;

    static ReviewService& Current() { return Installed<ReviewService>::Require("review service"); }
    using Scope = Installed<ReviewService>::Scope;
};

} // namespace Platform
