#include "App/InputScript.h"

#include <gtest/gtest.h>

using Tandorel::App::ParseInputScript;
using Platform::Input::PointerAction;

TEST(InputScript, ReadsTimedPointerEventsInOrderOfTime)
{
    std::string error;
    auto events = ParseInputScript(R"([
        {"t": 0.5, "type": "up", "x": 10, "y": 20},
        {"t": 0.1, "type": "down", "x": 10, "y": 20},
        {"t": 0.3, "type": "move", "x": 15.5, "y": 25, "pointer": 2},
        {"t": 0.5, "type": "down", "x": 1, "y": 2}
    ])", "test", error);
    ASSERT_TRUE(events) << error;
    ASSERT_EQ(events->size(), 4u);
    EXPECT_EQ((*events)[0].event.action, PointerAction::Down);
    EXPECT_DOUBLE_EQ((*events)[0].time, 0.1);
    EXPECT_EQ((*events)[1].event.pointerId, 2);
    EXPECT_EQ((*events)[1].event.position, (Platform::Vec2{15.5f, 25}));
    EXPECT_EQ((*events)[2].event.action, PointerAction::Up) << "equal times keep the file's order";
    EXPECT_EQ((*events)[3].event.action, PointerAction::Down);
    EXPECT_TRUE(ParseInputScript("[]", "test", error)->empty());
}

TEST(InputScript, SaysWhatIsWrongAndWhere)
{
    struct Case {
        const char* text;
        const char* message;
    };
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
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseInputScript(c.text, "test", error)) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.text << " gave: " << error;
    }
}
