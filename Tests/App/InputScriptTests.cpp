/*
 * Feeds JSON text straight to ParseInputScript, without running the game, and checks the events or
 * the error text that come back. The first two tests cover valid scripts: pointer events put in
 * order of time, then text, keys and composition. The last is a table of faulty scripts, each with
 * a part of the message it must give.
 */
#include "App/InputScript.h"

#include <gtest/gtest.h>

using Tandorel::App::ParseInputScript;
using Platform::Input::CompositionText;
using Platform::Input::Key;
using Platform::Input::KeyInput;
using Platform::Input::PointerAction;
using Platform::Input::PointerInput;
using Platform::Input::TypedText;

namespace {
// std::get throws when the event is of another kind, so a wrongly typed event fails the test
// instead of being read as a pointer.
const PointerInput& Pointer(const Tandorel::App::TimedInput& input) { return std::get<PointerInput>(input.event); }
} // namespace

TEST(InputScript, ReadsTimedPointerEventsInOrderOfTime)
{
    std::string error;
    // The file's times run 0.5, 0.1, 0.3, 0.5, so the expected order is down, move, up, down. The
    // two events at 0.5 have different actions, which shows whether sorting kept their order.
    auto events = ParseInputScript(R"([
        {"t": 0.5, "type": "up", "x": 10, "y": 20},
        {"t": 0.1, "type": "down", "x": 10, "y": 20},
        {"t": 0.3, "type": "move", "x": 15.5, "y": 25, "pointer": 2},
        {"t": 0.5, "type": "down", "x": 1, "y": 2}
    ])", "test", error);
    ASSERT_TRUE(events) << error;
    ASSERT_EQ(events->size(), 4u);
    EXPECT_EQ(Pointer((*events)[0]).action, PointerAction::Down);
    EXPECT_DOUBLE_EQ((*events)[0].time, 0.1);
    EXPECT_EQ(Pointer((*events)[1]).pointerId, 2);
    EXPECT_EQ(Pointer((*events)[1]).position, (Platform::Vec2{15.5f, 25}));
    EXPECT_EQ(Pointer((*events)[2]).action, PointerAction::Up) << "equal times keep the file's order";
    EXPECT_EQ(Pointer((*events)[3]).action, PointerAction::Down);
    // An empty array is a valid script: the result holds an empty list, unlike the empty result
    // that reports an error.
    EXPECT_TRUE(ParseInputScript("[]", "test", error)->empty());
}

TEST(InputScript, ReadsTypedTextCompositionAndKeys)
{
    std::string error;
    auto events = ParseInputScript(R"([
        {"t": 3.0, "type": "text", "text": "Bob \u00e9\u0928"},
        {"t": 3.1, "type": "key", "key": "Return"},
        {"t": 3.2, "type": "key", "key": "Backspace"},
        {"t": 3.3, "type": "key", "key": "Escape"},
        {"t": 3.4, "type": "key", "key": "Left", "shift": true},
        {"t": 3.5, "type": "composition", "text": "\u304b", "cursor": 1},
        {"t": 3.6, "type": "composition", "text": ""}
    ])", "test", error);
    ASSERT_TRUE(events) << error;
    ASSERT_EQ(events->size(), 7u);
    EXPECT_EQ(std::get<TypedText>((*events)[0].event).text, "Bob \u00e9\u0928");
    const Key keys[] = {Key::Enter, Key::Backspace, Key::Escape, Key::Left};
    // Event 0 is the typed text, so key i belongs to event i + 1: keys[0], Enter, is checked
    // against event 1, written as "Return".
    for (int i = 0; i < 4; ++i) EXPECT_EQ(std::get<KeyInput>((*events)[static_cast<size_t>(i + 1)].event).key, keys[i]);
    // This event leaves "shift" out, which must read as false.
    EXPECT_FALSE(std::get<KeyInput>((*events)[1].event).shift);
    EXPECT_TRUE(std::get<KeyInput>((*events)[4].event).shift);
    EXPECT_EQ(std::get<CompositionText>((*events)[5].event).text, "\u304b");
    EXPECT_EQ(std::get<CompositionText>((*events)[5].event).cursor, 1);
    EXPECT_EQ(std::get<CompositionText>((*events)[6].event).text, "");
    EXPECT_EQ(Tandorel::App::KeyName(Key::Enter), "Return");
}

TEST(InputScript, SaysWhatIsWrongAndWhere)
{
    // The message is a fragment to be found anywhere in the error, so a case need not spell out
    // the whole text.
    struct Case {
        const char* text;
        const char* message;
    };
    // Events are counted from 0: in the third case the bad value 5 comes second and is reported as
    // event 1. Each case has a single fault, so its message can't be hidden by another one.
    const Case cases[] = {
        {"{", "the input file test is not valid JSON (at byte "},
        {R"({"t": 1})", "must hold a JSON array of events"},
        {R"([{"t": 0, "type": "down", "x": 1, "y": 2}, 5])", "event 1 must be an object"},
        {R"([{"type": "down", "x": 1, "y": 2}])", "event 0 has no \"t\""},
        {R"([{"t": "soon", "type": "down", "x": 1, "y": 2}])", "event 0 \"t\" must be a number, not \"soon\""},
        {R"([{"t": -1, "type": "down", "x": 1, "y": 2}])", "event 0 has a negative time"},
        {R"([{"t": 0, "x": 1, "y": 2}])", "event 0 needs a \"type\""},
        {R"([{"t": 0, "type": "click", "x": 1, "y": 2}])", "event 0 has the type \"click\""},
        {R"([{"t": 0, "type": "up", "y": 2}])", "event 0 has no \"x\""},
        {R"([{"t": 0, "type": "up", "x": 1, "y": 2, "pointer": -1}])", "\"pointer\" must be a whole number"},
        {R"([{"t": 0, "type": "text"}])", "event 0 of type \"text\" needs a \"text\" string"},
        {R"([{"t": 0, "type": "text", "text": 5}])", "needs a \"text\" string"},
        {R"([{"t": 0, "type": "key"}])", "event 0 of type \"key\" needs a \"key\" name"},
        {R"([{"t": 0, "type": "key", "key": "F13"}])", "event 0 has the key \"F13\"; it must be one of \"Return\", \"Backspace\""},
        {R"([{"t": 0, "type": "key", "key": "Return", "shift": 1}])", "\"shift\" must be true or false"},
        {R"([{"t": 0, "type": "composition", "text": "a", "cursor": -2}])", "\"cursor\" must be a whole number"},
    };
    for (const auto& c : cases) {
        // Declared anew for each case, so a message left by an earlier case can't satisfy this
        // one.
        std::string error;
        EXPECT_FALSE(ParseInputScript(c.text, "test", error)) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.text << " gave: " << error;
    }
}
