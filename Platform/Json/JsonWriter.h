#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Platform::Json {

// Writes compact JSON text: no spaces or line breaks between tokens. Text is written with the
// standard escapes for the quotation mark, the backslash and control characters; every other
// character, non-Latin scripts included, is written unchanged.
class Writer {
public:
    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    void Key(std::string_view name);

    void Null();
    void Bool(bool value);
    void Int(int64_t value);
    void String(std::string_view value);

    const std::string& Text() const { return out; }
    std::string Take() { return std::move(out); }

private:
    void Separate();

    std::string out;
    bool needComma = false;
};

void AppendEscaped(std::string& out, std::string_view text);

} // namespace Platform::Json
