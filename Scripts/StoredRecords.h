#pragma once

#include "Platform/Json/Json.h"
#include "Platform/Log/Log.h"
#include "Platform/Storage/PreferenceStore.h"

#include <optional>
#include <string>
#include <string_view>

namespace Tandorel {

// Keeps a stored text that does not read as its record, so that nothing the player had is
// destroyed by the start that could not read it: the text goes once under "<key>.unreadable"
// (or the next free "<key>.unreadable.N"), and one error line names the key and the fault.
void KeepUnreadableText(Platform::PreferenceStore& store, std::string_view key, const std::string& text,
                        const std::string& fault);

// The record stored under `key`: none for a missing key, the empty text and "null", and also
// for a text that is not a valid record (which is kept aside, see above).
template <class T>
std::optional<T> ReadStoredRecord(Platform::PreferenceStore& store, std::string_view key)
{
    std::string text = store.GetString(key);
    auto result = Platform::Json::Read<T>(text);
    if (!result.Ok()) {
        KeepUnreadableText(store, key, text, result.error);
        return std::nullopt;
    }
    return std::move(result.value);
}

template <class T>
bool WriteStoredRecord(Platform::PreferenceStore& store, std::string_view key, const T& record)
{
    return store.SetString(key, Platform::Json::Write(record));
}

} // namespace Tandorel
