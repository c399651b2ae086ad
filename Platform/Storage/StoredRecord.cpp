#include "Platform/Storage/StoredRecord.h"

namespace Platform {

void KeepUnreadableText(PreferenceStore& store, std::string_view key, const std::string& text, const std::string& fault)
{
    const std::string base = std::string(key) + ".unreadable";
    std::string side = base;
    bool kept = false;
    for (int n = 2;; ++n) {
        auto there = store.Read(side);
        if (there.Failed()) break; // the store says why; nothing is written over
        if (there.Present() && there.text == text) {
            kept = true;
            break;
        }
        if (!there.Present()) {
            kept = store.SetString(side, text) || store.HasKey(side);
            break;
        }
        side = base + "." + std::to_string(n);
    }
    // A text that has no copy is not written over either.
    if (!kept) store.MakeReadOnly(key);
    Log::Error("Stored record \"" + std::string(key) + "\" is unreadable (" + fault + "); "
               + (kept ? "its text is kept under \"" + side + "\"" : std::string("it could not be copied aside, so it stays where it is"))
               + " and the game goes on without it");
}

} // namespace Platform
