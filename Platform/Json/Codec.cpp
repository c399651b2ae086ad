/*
 * Turns JSON text into documents, and documents into checked values such as integers, dates,
 * durations and flag grids. Text goes through Parse, which bounds its nesting before handing it to
 * the JSON library and reports a failure as an empty result plus a message. The readers then walk
 * the document and report a failure by throwing through Context::Fail, which puts the path of the
 * open steps in front of the message. A reader therefore needs its steps entered before it checks
 * a nested value, or the message names the parent instead.
 */
#include "Platform/Json/Codec.h"
#include "Platform/Json/Json.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace Platform::Json {

// Folds only the ASCII letters, independent of locale; other bytes, including those of multi-byte
// UTF-8 characters, must match exactly.
bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x >= 'a' && x <= 'z') x = static_cast<unsigned char>(x - 32);
        if (y >= 'a' && y <= 'z') y = static_cast<unsigned char>(y - 32);
        if (x != y) return false;
    }
    return true;
}

// Joins the open steps from the outermost in: a member "items", index 2, then a member "name" give
// "$.items[2].name". With no step open it is just "$".
std::string Context::Where() const
{
    std::string where = "$";
    for (const auto& segment : path) {
        if (segment.isIndex) {
            where += '[';
            where += std::to_string(segment.index);
            where += ']';
        } else {
            where += '.';
            where += segment.name;
        }
    }
    return where;
}

// The path is read before the throw unwinds the callers' steps, so it still names the place of the
// fault.
void Context::Fail(std::string_view what) const { throw Error(Where() + ": " + std::string(what)); }

std::string_view KindName(const Document& value)
{
    switch (value.type()) {
    case Document::value_t::null: return "null";
    case Document::value_t::object: return "an object";
    case Document::value_t::array: return "an array";
    case Document::value_t::string: return "text";
    case Document::value_t::boolean: return "true or false";
    case Document::value_t::number_integer:
    case Document::value_t::number_unsigned: return "a whole number";
    case Document::value_t::number_float: return "a number with a fraction";
    default: return "an unreadable value";
    }
}

// Accepts any number with a whole value, however it is written: 1e3 reads as 1000, while 2.5 is
// refused. Both Fail and outOfRange throw, so no branch continues with a bad value.
int64_t ReadInteger(const Document& in, int64_t min, int64_t max, Context& c)
{
    auto outOfRange = [&](const std::string& shown) {
        c.Fail("the number " + shown + " is outside " + std::to_string(min) + " to " + std::to_string(max));
    };
    if (in.is_number_unsigned()) {
        auto v = in.get<uint64_t>();
        // Compared as unsigned, because a value above the int64_t range would turn negative if
        // cast first. Only the upper bound is tested: the integer and enumeration codecs pass
        // their type's own limits, whose minimum is never above zero.
        if (v > static_cast<uint64_t>(max)) outOfRange(std::to_string(v));
        return static_cast<int64_t>(v);
    }
    if (in.is_number_integer()) {
        auto v = in.get<int64_t>();
        if (v < min || v > max) outOfRange(std::to_string(v));
        return v;
    }
    if (in.is_number_float()) {
        double v = in.get<double>();
        if (std::trunc(v) != v) c.Fail("expected a whole number, found " + in.dump());
        // max + 1 is a power of two, exact as a double, where max itself may not be.
        if (v < static_cast<double>(min) || v >= static_cast<double>(max) + 1.0) outOfRange(in.dump());
        return static_cast<int64_t>(v);
    }
    c.Fail("expected a whole number, found " + std::string(KindName(in)));
}

void ExpectArray(const Document& in, Context& c)
{
    if (!in.is_array()) c.Fail("expected an array, found " + std::string(KindName(in)));
}

void ExpectObject(const Document& in, Context& c)
{
    if (!in.is_object()) c.Fail("expected an object, found " + std::string(KindName(in)));
}

// Null is refused like any other non-text value, and v is assigned only once the text has parsed,
// so a failure leaves it as it was.
void Codec<DateTime>::Read(const Document& in, DateTime& v, Context& c)
{
    if (!in.is_string()) c.Fail("expected a date and time as text, found " + std::string(KindName(in)));
    const auto& text = in.get_ref<const std::string&>();
    auto value = ParseDateTime(text, c.Zone());
    if (!value) c.Fail("\"" + text + "\" is not a date and time (yyyy-MM-ddTHH:mm:ss with an optional zone)");
    v = *value;
}

void Codec<TimeSpan>::Read(const Document& in, TimeSpan& v, Context& c)
{
    if (!in.is_string()) c.Fail("expected a duration as text, found " + std::string(KindName(in)));
    const auto& text = in.get_ref<const std::string&>();
    auto value = ParseTimeSpan(text);
    if (!value) c.Fail("\"" + text + "\" is not a duration ([-][d.]hh:mm:ss[.fffffff])");
    v = *value;
}

void Codec<Grid<bool>>::Write(Writer& out, const Grid<bool>& v, Context&)
{
    out.BeginArray();
    for (int r = 0; r < v.Rows(); ++r) {
        out.BeginArray();
        for (int col = 0; col < v.Columns(); ++col) out.Bool(v(r, col));
        out.EndArray();
    }
    out.EndArray();
}

// Works in two passes: the first checks that every row is an array of the same length, the second
// reads the flags. The result is built aside and moved in at the end, so null or a failure at any
// point leaves v empty. For [[true,false],[true]] the first pass fails at index 1, with 1 flag
// against 2.
void Codec<Grid<bool>>::Read(const Document& in, Grid<bool>& v, Context& c)
{
    v = Grid<bool>();
    if (in.is_null()) return;
    ExpectArray(in, c);
    size_t columns = 0;
    for (size_t r = 0; r < in.size(); ++r) {
        auto step = c.Enter(r);
        ExpectArray(in[r], c);
        if (r == 0) columns = in[r].size();
        else if (in[r].size() != columns)
            c.Fail("row of " + std::to_string(in[r].size()) + " flags where the first row has " + std::to_string(columns));
    }
    // Tested before the grid is allocated, which also keeps both sizes within int for the casts
    // below; 1024 by 1024 itself passes.
    if (in.size() > 1024 || columns > 1024) c.Fail("flag grid larger than 1024 by 1024");
    Grid<bool> grid(static_cast<int>(in.size()), static_cast<int>(columns));
    for (size_t r = 0; r < in.size(); ++r) {
        auto rowStep = c.Enter(r);
        for (size_t col = 0; col < columns; ++col) {
            // Nested inside rowStep, so a bad flag is reported with both indices, such as [3][5].
            auto step = c.Enter(col);
            bool flag = false;
            Codec<bool>::Read(in[r][col], flag, c);
            grid(static_cast<int>(r), static_cast<int>(col)) = flag;
        }
    }
    v = std::move(grid);
}

// The whole key must be a decimal integer: "-3" gives -3, while "12x", "+5", " 7", an empty key
// and a number beyond int64_t give no value.
std::optional<int64_t> ParseIntegerKey(std::string_view key)
{
    int64_t value = 0;
    auto result = std::from_chars(key.data(), key.data() + key.size(), value);
    if (result.ec != std::errc() || result.ptr != key.data() + key.size() || key.empty()) return std::nullopt;
    return value;
}

// True for text that is blank or holds only null once JSON's four whitespace characters are
// trimmed. The match is exact, so "NULL" does not count.
bool IsNoRecord(std::string_view text)
{
    auto isSpace = [](char ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text.empty() || text == "null";
}

// Returns the offset of the first bracket that opens a level beyond maxDepth: with a limit of 2,
// "[[[" gives 2. Brackets are only counted, not paired; mismatched ones are left for the parser to
// report.
std::optional<size_t> FindTooDeep(std::string_view text, int maxDepth)
{
    // Runs before every parse, so it stays cheap: strings are skipped with memchr, and outside
    // them only the four brackets and the quotation mark are looked at.
    const char* begin = text.data();
    const char* p = begin;
    const char* end = begin + text.size();
    int depth = 0;
    while (p < end) {
        char c = *p;
        if (c == '"') {
            // The closing mark is the first one not preceded by an odd run of backslashes.
            const char* q = p + 1;
            while (true) {
                q = static_cast<const char*>(std::memchr(q, '"', static_cast<size_t>(end - q)));
                // An unterminated string hides the rest of the text, so there are no more brackets
                // to count and the parser reports the fault.
                if (!q) return std::nullopt;
                const char* b = q;
                while (b > p + 1 && b[-1] == '\\') --b;
                // An even run means the backslashes escape each other and the mark closes the
                // string, as in "a\\"; after an odd run, as in "a\"b", the mark is part of the
                // text and the search goes on.
                if ((q - b) % 2 == 0) break;
                ++q;
            }
            p = q + 1;
            continue;
        }
        if (c == '{' || c == '[') {
            if (++depth > maxDepth) return static_cast<size_t>(p - begin);
        } else if (c == '}' || c == ']') {
            --depth;
        }
        ++p;
    }
    return std::nullopt;
}

// Does not throw for unreadable text: the result is empty and error says why. On success error is
// left untouched, so callers should test the result and not the message.
std::optional<Document> Parse(std::string_view text, std::string& error)
{
    // The parser and everything that walks a document go one call deeper per level, so a text
    // nested deeper than any record could exhaust the stack: it is refused before parsing.
    if (auto at = FindTooDeep(text, MaxNestingDepth)) {
        // The offset counts from zero, the message from one.
        error = "nested more than " + std::to_string(MaxNestingDepth) + " levels deep (at byte " + std::to_string(*at + 1) + ")";
        return std::nullopt;
    }
    try {
        return Document::parse(text);
    } catch (const Document::parse_error& e) {
        // nlohmann's message names the line and column of the fault.
        std::string what = e.what();
        auto at = what.find("parse error");
        error = "malformed JSON: " + (at == std::string::npos ? what : what.substr(at));
    } catch (const Document::exception& e) {
        // A number beyond what a double holds (1e400), say.
        std::string what = e.what();
        // Drops the library's bracketed exception id, keeping the text after it.
        auto at = what.find("] ");
        error = "unreadable JSON: " + (at == std::string::npos ? what : what.substr(at + 2));
    } catch (const std::exception& e) {
        // Catches what is not the library's own exception, such as a failed allocation.
        error = std::string("unreadable JSON: ") + e.what();
    }
    return std::nullopt;
}

} // namespace Platform::Json
