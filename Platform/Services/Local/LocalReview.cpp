/*
 * Stands in for a store's review flow: a request yields a token in the next frame, and a launch
 * shows a prompt that reports back once when it ends. The two steps are tied only by the
 * ReviewInfo the caller passes on, whose token is just logged. The prompt can end by either button
 * or, when the configuration says Ok, by a timer; all of these run the same finishing function.
 */
#include "Platform/Services/Local/LocalReview.h"

#include "Platform/Log/Log.h"
#include "Platform/Services/Local/Presenter.h"
#include "Platform/Tasks/Delay.h"
#include "Platform/Tasks/NextFrame.h"
#include "Platform/Tasks/Spawn.h"

#include <memory>

namespace Platform::Local {

LocalReview::LocalReview(const LocalServicesConfig& config, Presenter& presenter, std::string appName,
                         std::string projectPage, LinkOpener openLink)
    : config(config), presenter(presenter), appName(std::move(appName)), projectPage(std::move(projectPage)),
      openLink(std::move(openLink))
{
}

void LocalReview::RequestReviewFlow(RequestCallback done)
{
    // The lambda captures nothing, since the coroutine resumes after this method has returned and
    // its captures would be gone by then.
    auto request = [](ReviewOutcome outcome, RequestCallback done) -> Task {
        co_await NextFrame();
        if (outcome == ReviewOutcome::Error) {
            Log::Info("Review: the request for the review flow fails, as configured");
            done(std::nullopt, "the review flow could not be requested");
        }
        else done(ReviewInfo {"local-review"}, "");
    };
    Spawn(request(config.review, std::move(done)), life.Watch());
}

void LocalReview::LaunchReviewFlow(const ReviewInfo& info, LaunchCallback done)
{
    Log::Info("Review: the review prompt opens (" + info.Token + ")");
    DialogSpec dialog;
    dialog.Name = "ReviewPrompt";
    dialog.Title = "Enjoying " + appName + "?";
    dialog.Text = "On a phone the store would ask for your stars here. On the desktop, tell us what you think on the "
                  "project's page.";
    // Shared by the buttons and the timer, which hold copies of finished and run after this method
    // returns. The first to finish sets it, and the others then do nothing, so done is called at
    // most once.
    auto closed = std::make_shared<bool>(false);
    auto finished = [done, closed] {
        if (*closed) return;
        *closed = true;
        Log::Info("Review: the review prompt closed");
        if (done) done(std::nullopt);
    };
    // Copies, so that the button's handler does not depend on this object.
    auto open = openLink;
    const std::string page = projectPage;
    dialog.Buttons = {DialogButton {"ProjectPageButton", "Open the project's page", DialogButtonStyle::Primary,
                                    [open, page, finished] {
                                        if (open) open(page);
                                        finished();
                                    }},
                      DialogButton {"CloseButton", "Not now", DialogButtonStyle::Secondary, finished, true}};
    presenter.ShowDialog(dialog);
    // With other outcomes the prompt waits for the player.
    if (config.review != ReviewOutcome::Ok) return;
    // Played through by itself: closed after a moment, as "Not now" would.
    auto close = [](Presenter& presenter, std::shared_ptr<bool> closed, std::function<void()> finished) -> Task {
        co_await Delay(1000);
        // If the player has already closed the prompt, nothing may be closed here: a prompt from a
        // later launch would have the same name and would be shut instead.
        if (*closed) co_return;
        presenter.CloseDialog("ReviewPrompt");
        finished();
    };
    // Tied to this object's life, as the request is.
    Spawn(close(presenter, closed, finished), life.Watch());
}

} // namespace Platform::Local
