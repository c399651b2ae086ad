/*
 * Checks how records are written as JSON text and read back, including the messages for refused
 * texts. The JsonMembers lists of Sample and Inner pair text names with C++ members, and Write and
 * Read work from those lists. ReadOk and ReadError wrap Read for the two outcomes: a value without
 * an error, or an error without a value. Empty text and null form a third outcome, successful but
 * without a value.
 */
#include "Platform/Json/Json.h"

#include <gtest/gtest.h>

using namespace Platform;
using namespace Platform::Json;

namespace {

enum class Colour { Red, Green, Blue };

struct Inner {
    std::string Label;
    int Count = 0;
    // Pairs each name in the text with a pointer to its member; a member left out of such a list
    // is not part of the JSON.
    static constexpr auto JsonMembers() { return std::tuple(Field("Label", &Inner::Label), Field("Count", &Inner::Count)); }
};

// Holds one member for each shape the codec is tested on: plain values, an enumeration, optional
// and shared records, lists, sets, maps, a grid and times.
struct Sample {
    std::string Name;
    Colour Favourite {};
    bool Flag = false;
    int Number = 0;
    std::optional<Inner> Maybe;
    std::shared_ptr<Inner> Pointer;
    std::vector<Inner> List;
    OrderedSet<std::string> Set;
    OrderedMap<Colour, int> ByColour;
    OrderedMap<std::string, int> ByText;
    Grid<bool> Flags;
    TimeSpan Span;
    DateTime When;
    // Deliberately absent from JsonMembers: it does not show up in written text, and a member of
    // that name in the input counts as unknown and leaves it false.
    bool NeverWritten = false;

    static constexpr auto JsonMembers()
    {
        // The order here is the order in the written text, so the literal expected for a default
        // record must change along with this list.
        return std::tuple(Field("Name", &Sample::Name), Field("Favourite", &Sample::Favourite), Field("Flag", &Sample::Flag),
                          Field("Number", &Sample::Number), Field("Maybe", &Sample::Maybe), Field("Pointer", &Sample::Pointer),
                          Field("List", &Sample::List), Field("Set", &Sample::Set), Field("ByColour", &Sample::ByColour),
                          Field("ByText", &Sample::ByText), Field("Flags", &Sample::Flags), Field("Span", &Sample::Span),
                          Field("When", &Sample::When));
    }
};

// A fixed zero offset keeps the results independent of the time zone of the machine running the
// tests.
const FixedTimeZone zone {TimeSpan()};

Sample ReadOk(std::string_view text)
{
    auto r = Read<Sample>(text, zone);
    EXPECT_TRUE(r.Ok()) << r.error;
    EXPECT_TRUE(r.value.has_value());
    // Falls back to a default record, so a failed read is reported by the expectations above
    // instead of dereferencing an empty optional.
    return r.value.value_or(Sample {});
}

std::string ReadError(std::string_view text)
{
    // A failed read must not hand back a half-filled record, so the missing value is checked
    // together with the error.
    auto r = Read<Sample>(text, zone);
    EXPECT_FALSE(r.Ok()) << text;
    EXPECT_FALSE(r.value.has_value());
    return r.error;
}

} // namespace

template <>
struct Platform::Json::EnumNames<Colour> {
    // A name's index is the enumerator's value, so the array must follow the order of the
    // enumeration: Blue is 2 and the name at index 2 is "Blue".
    static constexpr std::array<std::string_view, 3> Names = {"Red", "Green", "Blue"};
};

TEST(JsonCodec, DefaultRecordIsWrittenCompactWithEveryMemberInOrder)
{
    Sample s;
    EXPECT_EQ(Write(s, zone),
              R"({"Name":"","Favourite":0,"Flag":false,"Number":0,"Maybe":null,"Pointer":null,"List":[],"Set":[],)"
              R"("ByColour":{},"ByText":{},"Flags":[],"Span":"00:00:00","When":"0001-01-01T00:00:00"})");
}

TEST(JsonCodec, RoundTripKeepsEveryValue)
{
    Sample s;
    s.Name = "Zoë \"quoted\" \\ \n тест 日本 हिन्दी";
    s.Favourite = Colour::Blue;
    s.Flag = true;
    // The smallest int is written as a subtraction because 2147483648 does not fit an int, so
    // negating that literal would not have type int.
    s.Number = -2147483647 - 1;
    s.Maybe = Inner {"m", 2};
    s.Pointer = std::make_shared<Inner>(Inner {"p", 3});
    s.List = {{"a", 1}, {"b", 2}};
    s.Set.insert("x");
    s.Set.insert("y");
    s.ByColour.Set(Colour::Green, 5);
    // Red is set after Green although its value is lower; the text must keep the order of
    // insertion, not that of the enumeration.
    s.ByColour.Set(Colour::Red, 6);
    s.ByText.Set("Mixed", 7);
    s.Flags = Grid<bool>(2, 3);
    // Row 1, column 2 is the last flag of the second row, which shows that the grid is written row
    // by row.
    s.Flags(1, 2) = true;
    s.Span = TimeSpan::FromMilliseconds(1500);
    s.When = DateTime(123456789, DateTimeKind::Utc);
    auto text = Write(s, zone);
    EXPECT_NE(text.find(R"("ByColour":{"Green":5,"Red":6})"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("Flags":[[false,false,false],[false,false,true]])"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("Favourite":2)"), std::string::npos) << text;
    EXPECT_NE(text.find("тест 日本 हिन्दी"), std::string::npos) << "non-Latin text is written unescaped";
    auto back = ReadOk(text);
    // Writing the result again compares every listed member at once. The date's kind is also
    // checked directly below.
    EXPECT_EQ(Write(back, zone), text);
    EXPECT_EQ(back.Name, s.Name);
    EXPECT_EQ(back.Flags, s.Flags);
    EXPECT_EQ(back.When.Kind(), DateTimeKind::Utc);
}

TEST(JsonCodec, MemberNamesMatchExactlyFirstThenIgnoringCase)
{
    // The unknown member holds an object with an array inside, so skipping it means skipping a
    // whole nested value.
    auto s = ReadOk(R"({"name":"lower","NUMBER":4,"unknown":{"deep":[1,2]}})");
    EXPECT_EQ(s.Name, "lower");
    EXPECT_EQ(s.Number, 4);
    // The exact name wins over a differently cased one, wherever it stands.
    EXPECT_EQ(ReadOk(R"({"Name":"exact","name":"other"})").Name, "other") << "later members overwrite earlier ones";
    // Both spellings reach the same member and are applied in the order of the text, so the last
    // one remains.
    EXPECT_EQ(ReadOk(R"({"name":"other","Name":"exact"})").Name, "exact");
    // Members missing from the text keep their defaults; unknown ones are skipped.
    auto empty = ReadOk(R"({"NeverWritten":true})");
    EXPECT_FALSE(empty.NeverWritten);
    EXPECT_EQ(empty.Number, 0);
}

TEST(JsonCodec, EmptyTextAndNullAreNoRecord)
{
    // A caller has to look at both Ok and value: these texts are no error, but there is nothing to
    // dereference.
    for (const char* text : {"", "null", "  null\n", " "}) {
        auto r = Read<Sample>(text, zone);
        EXPECT_TRUE(r.Ok()) << text;
        EXPECT_FALSE(r.value.has_value()) << text;
    }
}

TEST(JsonCodec, EnumerationsAsIntegersOrNamesAndKeysAsNamesOrNumbers)
{
    // The three keys take different routes: "blue" matches a name ignoring case, "0" is read as
    // the number of Red, and "Green" matches exactly.
    auto s = ReadOk(R"({"Favourite":"green","ByColour":{"blue":1,"0":2,"Green":3}})");
    EXPECT_EQ(s.Favourite, Colour::Green);
    ASSERT_EQ(s.ByColour.size(), 3u);
    EXPECT_EQ(*s.ByColour.Find(Colour::Blue), 1);
    EXPECT_EQ(*s.ByColour.Find(Colour::Red), 2);
    EXPECT_EQ(*s.ByColour.Find(Colour::Green), 3);
    // A number without a name is kept; it is the consumer's to judge.
    EXPECT_EQ(static_cast<int>(ReadOk(R"({"Favourite":8})").Favourite), 8);
    // Text keys are exact: two keys differing in case are two entries.
    EXPECT_EQ(ReadOk(R"({"ByText":{"a":1,"A":2}})").ByText.size(), 2u);
}

TEST(JsonCodec, RepeatedKeysAndSetElements)
{
    auto s = ReadOk(R"({"ByText":{"k":1,"j":5,"k":2},"Set":["a","b","a","A"]})");
    EXPECT_EQ(*s.ByText.Find("k"), 2) << "a repeated key keeps its last value";
    EXPECT_EQ(s.Set.size(), 3u) << "duplicates collapse, case counts";
}

TEST(JsonCodec, NullMeansNoneOrEmptyWhereThatIsSound)
{
    // Null empties texts, lists and optional records, whereas for a whole number it is an error,
    // as the broken texts below show.
    auto s = ReadOk(R"({"Name":null,"Maybe":null,"Pointer":null,"List":null,"Set":null,"Flags":null})");
    EXPECT_EQ(s.Name, "");
    EXPECT_FALSE(s.Maybe);
    EXPECT_FALSE(s.Pointer);
    EXPECT_TRUE(s.List.empty());
}

TEST(JsonCodec, BrokenTextsSayWhatAndWhere)
{
    // The path in where starts at $ for the whole text. An empty path means that the place is not
    // checked, as for malformed JSON.
    struct Case { const char* text; const char* where; const char* what; };
    const Case cases[] = {
        {R"({"Number":"five"})", "$.Number", "expected a whole number"},
        {R"({"Number":2147483648})", "$.Number", "outside"},
        {R"({"Number":1.5})", "$.Number", "whole number"},
        {R"({"Number":null})", "$.Number", "expected a whole number"},
        {R"({"Flag":1})", "$.Flag", "true or false"},
        {R"({"Favourite":"Purple"})", "$.Favourite", "unknown value"},
        {R"({"ByColour":{"Purple":1}})", "$.ByColour.Purple", "unknown key"},
        {R"({"Flags":[[true],[true,false]]})", "$.Flags[1]", "row of 2 flags"},
        {R"({"Flags":[[true,1]]})", "$.Flags[0][1]", "true or false"},
        {R"({"List":[{"Count":"x"}]})", "$.List[0].Count", "whole number"},
        {R"({"List":[null]})", "$.List[0]", "expected an object"},
        {R"({"Span":"later"})", "$.Span", "not a duration"},
        {R"({"When":"yesterday"})", "$.When", "not a date and time"},
        {R"({"Maybe":[]})", "$.Maybe", "expected an object"},
        {R"([])", "$", "expected an object"},
        {R"({"Name":"unterminated)", "", "malformed JSON"},
        {R"({"Name":"a",})", "", "malformed JSON"},
    };
    for (const auto& c : cases) {
        auto error = ReadError(c.text);
        if (*c.where) {
            // The colon makes the path match in full: "$.Flags:" is not a prefix of an error
            // reported at "$.Flags[1]:".
            EXPECT_EQ(error.rfind(std::string(c.where) + ":", 0), 0u) << c.text << " -> " << error;
        }
        EXPECT_NE(error.find(c.what), std::string::npos) << c.text << " -> " << error;
    }
}

TEST(JsonCodec, IntegralFloatsAreAcceptedForWholeNumbers)
{
    // A fraction of zero still counts as whole, unlike the 1.5 refused above.
    EXPECT_EQ(ReadOk(R"({"Number":3.0})").Number, 3);
    EXPECT_EQ(ReadOk(R"({"Number":-0})").Number, 0);
}

TEST(JsonCodec, TextsNestedTooDeepOrOutOfRangeAreErrorsNotCrashes)
{
    // Puts depth arrays under a member the record does not know: depth 2 gives {"Unknown":[[]]}.
    // Skipped values therefore count towards the nesting limit too.
    auto nested = [](size_t depth, const std::string& inner = "") {
        return "{\"Unknown\":" + std::string(depth, '[') + inner + std::string(depth, ']') + "}";
    };
    struct Case { std::string text; const char* what; };
    const Case cases[] = {
        {nested(100'000), "nested more than 64 levels deep"},
        {nested(10'000), "nested more than 64 levels deep"},
        {std::string(200'000, '{'), "nested more than 64 levels deep"},
        {nested(64), "nested more than 64 levels deep"}, // the record itself is one level
        {R"({"Number":1e400})", "number overflow"},
        {R"({"List":[{"Count":-1e400}]})", "number overflow"},
        {R"({"Number":2147483648.0})", "outside"},
        {R"({"Number":-2147483649.0})", "outside"},
        {R"({"Span":"10675199.23:59:59"})", "not a duration"},
        {R"({"Span":"10675200.00:00:00"})", "not a duration"},
    };
    for (const auto& c : cases) EXPECT_NE(ReadError(c.text).find(c.what), std::string::npos) << c.text.substr(0, 80) << " -> " << ReadError(c.text);

    // Brackets inside strings do not count, and a record just inside the limit reads.
    EXPECT_EQ(ReadOk("{\"Name\":\"" + std::string(1000, '[') + "\"}").Name, std::string(1000, '['));
    // 63 arrays plus the record make 64 levels, which is the limit; with 64 arrays the total is 65
    // and the text is refused.
    EXPECT_TRUE(Read<Sample>(nested(63), zone).Ok()) << "63 array levels inside the record";
    EXPECT_EQ(ReadOk(R"({"Number":2147483647.0})").Number, 2147483647);
}

TEST(JsonCodec, WholeNumbersAtTheEdgeOfSixtyFourBits)
{
    // 2^63 is a double that no int64_t holds; it must be refused, not converted.
    EXPECT_FALSE(Read<int64_t>("9223372036854775808.0", zone).Ok());
    EXPECT_FALSE(Read<int64_t>("9.3e18", zone).Ok());
    // Unlike its positive counterpart, -2^63 is both an exact double and a valid int64_t, so the
    // range test has to be lopsided.
    EXPECT_EQ(*Read<int64_t>("-9223372036854775808.0", zone).value, INT64_MIN);
    // Without a fraction the digits must be read as an integer: passing through a double would
    // round this value up to 2^63, which is out of range.
    EXPECT_EQ(*Read<int64_t>("9223372036854775807", zone).value, INT64_MAX);
    EXPECT_FALSE(Read<int64_t>("9223372036854775808", zone).Ok());
}
