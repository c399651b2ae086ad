/*
 * Checks how a sequence lays tweens, intervals and callbacks on one timeline and plays them as the
 * scene's frames pass. Each test builds a sequence from tweens that write their values into a
 * shared list of events, runs frames of a known length and compares the whole list, so both the
 * order and the frame of an event matter. The remaining tests cover cancelling, stopping by
 * target, nesting, and the tweens a sequence refuses.
 */
#include "Tests/Platform/Scene/Recorder.h"

#include "Platform/Tween/Tweener.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

using namespace Platform;
using TestSupport::SceneRig;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

// Holds the scene and the event log shared by the helpers. The callbacks made here capture the
// fixture, so they may run in any later frame of the same test.
struct Sequences : ::testing::Test {
    SceneRig rig;
    std::vector<std::string> events;

    Tweener& tweens() { return rig.scene.Tweens(); }
    // Makes a tween from 0 to 1 that logs a line such as "A=0.5@1", its value and the frame
    // number, and then "A done" without a frame number.
    TweenHandle Track(const std::string& name, float seconds)
    {
        return tweens()
            .Float(0, 1, seconds, [this, name](float v) {
                std::ostringstream line;
                line << name << "=" << v << "@" << rig.scene.FrameCount();
                events.push_back(line.str());
            })
            .OnComplete([this, name] { events.push_back(name + " done"); });
    }
    std::function<void()> Mark(const std::string& name)
    {
        return [this, name] { events.push_back(name + "@" + std::to_string(rig.scene.FrameCount())); };
    }
    // A quarter second is exact in binary, so sums of frame times hit item borders such as 0.5 and
    // 0.75 s without rounding.
    void Quarters(int n) { rig.Frames(n, 0.25); }
};

TEST_F(Sequences, ItemsRunOnOneTimelineWithIntervalsCallbacksAndJoins)
{
    auto sequence = tweens().Sequence();
    // The timeline in seconds: A runs 0 to 0.5, the interval lasts to 0.75, the callback stands at
    // 0.75, B runs 0.75 to 1.25, and C, joined to B's start, runs 0.75 to 1. The end at 1.25 s
    // falls in frame 5.
    sequence.Append(Track("A", 0.5f))
        .AppendInterval(0.25f)
        .AppendCallback(Mark("cb"))
        .Append(Track("B", 0.5f))
        .Join(Track("C", 0.25f))
        .OnComplete(Mark("sequence done"));
    Quarters(7);
    // Frame 3 lands exactly on 0.75 s, so B and C both show their start value there. Frames 6 and
    // 7 add nothing.
    EXPECT_THAT(events, ElementsAre("A=0.5@1", "A=1@2", "A done", "cb@3", "B=0@3", "C=0@3", "B=0.5@4", "C=1@4",
                                    "C done", "B=1@5", "B done", "sequence done@5"));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(Sequences, OneLongFrameRunsEveryItemToItsEndInOrder)
{
    tweens().Sequence().Append(Track("A", 1)).AppendCallback(Mark("cb")).Append(Track("B", 1)).OnComplete(Mark("end"));
    // One frame of 10 s passes the whole 2 s timeline. Each item reports its end value once, with
    // no start value for B, and the callback still falls between A and B.
    rig.Frames(1, 10.0);
    EXPECT_THAT(events, ElementsAre("A=1@1", "A done", "cb@1", "B=1@1", "B done", "end@1"));
    rig.Frames(2, 10.0);
    EXPECT_EQ(events.size(), 6u);
}

TEST_F(Sequences, AnEmptySequenceCompletesInItsFirstFrame)
{
    // Unlike a single tween of zero duration, which completes while it is being made, an empty
    // sequence waits for a frame; this leaves time to attach OnComplete.
    tweens().Sequence().OnComplete(Mark("empty done"));
    EXPECT_THAT(events, IsEmpty());
    Quarters(1);
    EXPECT_THAT(events, ElementsAre("empty done@1"));
}

TEST_F(Sequences, CancellingTheSequenceStopsItsItemsWithoutCompletions)
{
    auto a = Track("A", 0.5f);
    auto b = Track("B", 0.5f);
    auto sequence = tweens().Sequence().Append(a).Append(b).OnComplete(Mark("sequence done"));
    Quarters(3);
    sequence.Cancel();
    Quarters(3);
    // B starts where A ends, so the frame that ends A also shows B's first value.
    EXPECT_THAT(events, ElementsAre("A=0.5@1", "A=1@2", "A done", "B=0@2", "B=0.5@3"));
    // The items share the sequence's fate: B was halfway through, and its own handle goes inactive
    // too.
    EXPECT_FALSE(b.IsActive());
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(Sequences, ACallbackMayCancelItsOwnSequence)
{
    // The handle needs a name because the callback below reaches it by reference while the
    // sequence is playing.
    SequenceHandle sequence = tweens().Sequence();
    sequence.Append(Track("A", 0.25f))
        .AppendCallback([&] { sequence.Cancel(); })
        .AppendCallback(Mark("after cancel"))
        .Append(Track("B", 0.25f))
        .OnComplete(Mark("sequence done"));
    Quarters(4);
    // Both callbacks and B's start stand at 0.25 s, in the same frame as the cancel. None of what
    // follows the cancel may run, not even B's first value.
    EXPECT_THAT(events, ElementsAre("A=1@1", "A done"));
}

TEST_F(Sequences, StopAllOnAnItemsTargetStopsThatItemAndTheRestGoesOn)
{
    auto& card = rig.Root().CreateChild("Card");
    auto a = Track("A", 0.5f);
    a.SetTarget(card);
    tweens().Sequence().Append(a).Join(Track("B", 0.5f)).OnComplete(Mark("sequence done"));
    Quarters(1);
    // Only A carries the card as its target. B was joined to it and has none, so it plays on, and
    // the sequence still completes in frame 2.
    tweens().StopAll(card);
    Quarters(2);
    EXPECT_THAT(events, ElementsAre("A=0.5@1", "B=0.5@1", "B=1@2", "B done", "sequence done@2"));
}

TEST_F(Sequences, OnlyFreshTweensCanJoinASequence)
{
    auto running = Track("running", 1);
    Quarters(1);
    // Runs an action and returns the text of the std::logic_error it throws, or "no error". An
    // exception of another type escapes and fails the test.
    auto message = [](auto&& action) {
        try {
            action();
        } catch (const std::logic_error& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    auto sequence = tweens().Sequence();
    EXPECT_THAT(message([&] { sequence.Append(running); }), HasSubstr("has already taken steps"));
    auto fresh = Track("fresh", 1);
    sequence.Append(fresh);
    EXPECT_THAT(message([&] { tweens().Sequence().Append(fresh); }), HasSubstr("in a sequence already"));
    EXPECT_THAT(message([&] { sequence.Append(sequence); }), HasSubstr("cannot contain itself"));
    auto outer = tweens().Sequence();
    outer.Append(sequence);
    // The outer sequence already holds this one, so the append would close a loop of two timelines
    // containing each other.
    EXPECT_THAT(message([&] { sequence.Append(outer); }), HasSubstr("contains it"));
    // A tween that completed when made adds nothing, and a finished sequence takes nothing.
    auto instant = tweens().Float(0, 1, 0, [](float) {});
    EXPECT_EQ(message([&] { sequence.Append(instant); }), "no error");
}

TEST_F(Sequences, NestedSequencesAndEaseOnTheWholeTimeline)
{
    auto inner = tweens().Sequence().Append(Track("A", 0.25f)).Append(Track("B", 0.25f));
    tweens().Sequence().Append(inner).Append(Track("C", 0.5f)).SetEase(Ease::InQuad).OnComplete(Mark("outer done"));
    // A timeline of 1 s eased by InQuad: after 0.25, 0.5 and 0.75 s of real time it stands at
    // 0.0625, 0.25 and 0.5625 s.
    Quarters(4);
    // A at 0.0625 s of its 0.25 s shows 0.25. At 0.25 s A ends and B starts. At 0.5625 s B has
    // ended and C, which starts at 0.5 s and lasts 0.5 s, stands at 0.0625 / 0.5 = 0.125.
    EXPECT_THAT(events, ElementsAre("A=0.25@1", "A=1@2", "A done", "B=0@2", "B=1@3", "B done", "C=0.125@3", "C=1@4",
                                    "C done", "outer done@4"));
}

} // namespace
