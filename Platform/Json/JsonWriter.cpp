/*
 * Builds compact JSON in one growing string, placing commas with a single flag instead of a stack
 * of open levels. Values, keys and opening brackets first call Separate, then set the flag for
 * what follows. Calls must come in document order, with a Key before each value in an object,
 * because nothing here checks nesting.
 */
#include "Platform/Json/JsonWriter.h"

#include <charconv>

namespace Platform::Json {

void AppendEscaped(std::string& out, std::string_view text)
{
    static constexpr char hex[] = "0123456789abcdef";
    out.push_back('"');
    // Start of the stretch not yet copied; plain characters are appended in whole runs.
    size_t run = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        out.append(text.data() + run, i - run);
        run = i + 1;
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        default:
            // Only control characters below 0x20 get here, so two hex digits suffice: 0x1f ends in
            // 1f.
            out += "\\u00";
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    out.append(text.data() + run, text.size() - run);
    out.push_back('"');
}

void Writer::Separate()
{
    if (needComma) out.push_back(',');
}

void Writer::BeginObject()
{
    Separate();
    out.push_back('{');
    needComma = false;
}

void Writer::EndObject()
{
    out.push_back('}');
    // A closed object is itself a finished value, so its parent needs a comma next.
    needComma = true;
}

void Writer::BeginArray()
{
    Separate();
    out.push_back('[');
    needComma = false;
}

void Writer::EndArray()
{
    out.push_back(']');
    needComma = true;
}

void Writer::Key(std::string_view name)
{
    Separate();
    AppendEscaped(out, name);
    out.push_back(':');
    // The value must follow the colon directly.
    needComma = false;
}

void Writer::Null()
{
    Separate();
    out += "null";
    needComma = true;
}

void Writer::Bool(bool value)
{
    Separate();
    out += value ? "true" : "false";
    needComma = true;
}

void Writer::Int(int64_t value)
{
    Separate();
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
    needComma = true;
}

void Writer::String(std::string_view value)
{
    Separate();
    AppendEscaped(out, value);
    needComma = true;
}

} // namespace Platform::Json
