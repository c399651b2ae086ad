/*
 * Checks percent-encoding byte by byte: unreserved ASCII passes through, and other bytes become %
 * and two uppercase hex digits.
 */
#include "Platform/Text/PercentEncoding.h"

#include <gtest/gtest.h>

namespace {

TEST(PercentEncoding, KeepsOnlyUnreservedAsciiAndEncodesEveryOtherByte)
{
    struct Case {
        const char* text;
        const char* encoded;
    };
    // Characters beyond ASCII are encoded as their UTF-8 bytes, so zhe, U+0436, is the bytes D0 B6
    // and gives two groups.
    const Case cases[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {"a b", "a%20b"},
        {"&#?%=+/:@!*'()", "%26%23%3F%25%3D%2B%2F%3A%40%21%2A%27%28%29"},
        {"\r\n", "%0D%0A"},
        {"\u0436", "%D0%B6"},             // Cyrillic zhe
        {"\u0915\u093F", "%E0%A4%95%E0%A4%BF"}, // Devanagari ka with the vowel sign i
        {"\xF0\x9F\x98\x80", "%F0%9F%98%80"},   // an emoji, four bytes
        {"100%", "100%25"},
    };
    for (const auto& c : cases) EXPECT_EQ(Platform::Text::PercentEncode(c.text), c.encoded) << c.text;
}

} // namespace
