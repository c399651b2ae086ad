#pragma once

#include "Platform/Json/Json.h"
#include "Platform/Log/Log.h"
#include "Platform/Storage/PreferenceStore.h"

#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// Keeps a stored text that does not read as its record, so that nothing the player had is
// destroyed by the start that could not read it: the text goes once under "<key>.unreadable",
// or, when that already holds another text, under the next free "<key>.unreadable.N"; one
// error line names the key and the fault.
void KeepUnreadableText(PreferenceStore& store, std::string_view key, const std::string& text, const std::string& fault);

// The record stored under `key`: none for a missing key, the empty text and "null", and also
// for a text that is not a valid record (which is kept aside, see above) and for a key the
// store could not read (which the store then keeps from being written over). Never throws.
template <class T>
std::optional<T> ReadStoredRecord(PreferenceStore& store, std::string_view key)
{
    auto stored = store.Read(key);
    if (stored.Failed()) {
        Log::Error("Stored record \"" + std::string(key) + "\" could not be read (" + stored.error
                   + "); the game goes on without it and keeps it as it is");
        return std::nullopt;
    }
    try {
        auto result = Json::Read<T>(stored.text);
        if (result.Ok()) return std::move(result.value);
        KeepUnreadableText(store, key, stored.text, result.error);
    } catch (const std::exception& e) {
        KeepUnreadableText(store, key, stored.text, std::string("unreadable: ") + e.what());
    }
    return std::nullopt;
}

template <class T>
bool WriteStoredRecord(PreferenceStore& store, std::string_view key, const T& record)
{
    return store.SetString(key, Json::Write(record));
}

} // namespace Platform
