/*
 * Saves the text of a record that could not be read under a side key and logs the fault, with
 * whether the copy was kept.
 */
#include "Scripts/StoredRecords.h"

namespace Tandorel {

void KeepUnreadableText(Platform::PreferenceStore& store, std::string_view key, const std::string& text,
                        const std::string& fault)
{
    std::string side = std::string(key) + ".unreadable";
    // Stops at the first side key that is free or already holds this text, so the same bad text
    // met again takes no further key.
    for (int n = 2; store.HasKey(side) && store.GetString(side) != text; ++n)
        side = std::string(key) + ".unreadable." + std::to_string(n);
    bool kept = store.GetString(side) == text || store.SetString(side, text);
    Platform::Log::Error("Stored record \"" + std::string(key) + "\" is unreadable (" + fault + "); "
                         + (kept ? "its text is kept under \"" + side + "\"" : std::string("it could not be kept aside"))
                         + " and the game goes on without it");
}

} // namespace Tandorel
