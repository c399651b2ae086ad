/*
 * Answers permission questions from a stored record and asks the player, or the configuration,
 * when a permission is requested. RequestPermission returns nothing: the answer arrives through
 * Decide, which stores it, and callers see it by asking HasPermission or Answer later.
 */
#include "Platform/Services/Local/LocalPermissions.h"

#include "Platform/Log/Log.h"
#include "Platform/Services/Local/Presenter.h"
#include "Platform/Storage/StoredRecord.h"

namespace Platform::Local {

LocalPermissions::LocalPermissions(const LocalServicesConfig& config, Presenter& presenter, std::string appName)
    : config(config), presenter(presenter), appName(std::move(appName))
{
}

const PermissionAnswers& LocalPermissions::Answers() const
{
    if (!answers) {
        auto stored = ReadStoredRecord<PermissionAnswers>(PreferenceStore::Current(), StoreKey);
        answers = stored ? std::move(*stored) : PermissionAnswers {};
    }
    return *answers;
}

std::optional<bool> LocalPermissions::Answer(const std::string& permission) const
{
    // Find gives a null pointer for a permission without an answer, which keeps "never answered"
    // apart from "denied".
    const bool* granted = Answers().Granted.Find(permission);
    return granted ? std::optional<bool>(*granted) : std::nullopt;
}

bool LocalPermissions::HasPermission(const std::string& permission) const { return Answer(permission).value_or(false); }

void LocalPermissions::RequestPermission(const std::string& permission)
{
    // Only a granted permission ends the request here; one denied earlier is asked for again.
    // While a dialog is open, a request for any permission is dropped, not queued.
    if (HasPermission(permission) || asking) return;
    // The configured outcome applies to whichever permission is requested, not just to the one for
    // notifications.
    if (config.notifications != PermissionOutcome::Player) {
        Decide(permission, config.notifications == PermissionOutcome::Granted);
        return;
    }
    const bool notifications = permission == PostNotificationsPermission;
    DialogSpec dialog;
    dialog.Name = "PermissionDialog";
    dialog.Title = notifications ? "Allow " + appName + " to send you notifications?" : "Allow " + appName + " to use " + permission + "?";
    dialog.Text = notifications ? "A reminder to play now and then, never more than one a day." : "";
    // Set before the dialog is shown and cleared by Decide, which both buttons call.
    asking = true;
    dialog.Buttons = {DialogButton {"AllowButton", "Allow", DialogButtonStyle::Primary, [this, permission] { Decide(permission, true); }},
                      DialogButton {"DenyButton", "Don't allow", DialogButtonStyle::Secondary, [this, permission] { Decide(permission, false); }, true}};
    presenter.ShowDialog(dialog);
}

void LocalPermissions::Decide(const std::string& permission, bool granted)
{
    asking = false;
    // Loads the earlier answers first: the whole record is written back below, and the optional
    // must be filled before it is used.
    Answers();
    answers->Granted.Set(permission, granted);
    WriteStoredRecord(PreferenceStore::Current(), StoreKey, *answers);
    Log::Info("Permission " + permission + (granted ? " granted" : " denied") + " by the player");
}

} // namespace Platform::Local
