#pragma once

#include "Platform/Json/Codec.h"
#include "Platform/Time/Clock.h"

#include <optional>
#include <string>
#include <string_view>

namespace Platform::Json {

// Compact JSON text of a value by the game's rules. Local times take their offset from the
// device's zone (the current clock's).
template <class T>
std::string Write(const T& value, const TimeZone& zone = Clock::Current().Zone())
{
    Writer out;
    Context context(zone);
    WriteValue(out, value, context);
    return out.Take();
}

// The outcome of reading a stored text: no value for the empty text and "null", the value, or
// an error that says what was wrong and where.
template <class T>
struct ReadResult {
    std::optional<T> value;
    std::string error;

    bool Ok() const { return error.empty(); }
};

bool IsNoRecord(std::string_view text);
// Parses JSON text, or says where it is malformed.
std::optional<Document> Parse(std::string_view text, std::string& error);

template <class T>
ReadResult<T> Read(std::string_view text, const TimeZone& zone = Clock::Current().Zone())
{
    ReadResult<T> result;
    if (IsNoRecord(text)) return result;
    auto document = Parse(text, result.error);
    if (!document) return result;
    if (document->is_null()) return result;
    try {
        Context context(zone);
        T value {};
        ReadValue(*document, value, context);
        result.value = std::move(value);
    } catch (const Error& e) {
        result.error = e.what();
    }
    return result;
}

} // namespace Platform::Json
