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
// The deepest nesting of objects and arrays a text may have; far beyond any record's.
inline constexpr int MaxNestingDepth = 64;
// The position of the first bracket that opens a level beyond `maxDepth`, if any; brackets
// inside strings do not count. The text need not be valid JSON.
std::optional<size_t> FindTooDeep(std::string_view text, int maxDepth);
// Parses JSON text, or says where it is malformed. Never throws: a text nested too deep, a
// number beyond range and a lack of memory are errors like any other.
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
    } catch (const std::exception& e) {
        // Whatever else reading meets (no memory for a huge list, say) makes the text unreadable.
        result.error = std::string("unreadable: ") + e.what();
    }
    return result;
}

} // namespace Platform::Json
