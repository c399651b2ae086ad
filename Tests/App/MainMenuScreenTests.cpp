/*
 * Runs the game without a window and checks the main menu through two outputs: the scene dump,
 * which gives each object's rectangle, and the screenshot, which gives the pixels drawn there.
 * Rectangles from the dump tell the tests where to sample colours and where to tap. The second
 * page of flags needs a scripted swipe first, so the swipe events are shared between tests. The
 * last test covers input and screenshot paths that can't be used.
 */
#include "Platform/Backend/Sdl/PngFile.h"
#include "Tests/Support/GameProcess.h"
#include "Tests/Support/SceneDump.h"
#include "Tests/Support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <map>
#include <set>

using TestSupport::FindInDump;
using TestSupport::RunGame;
using TestSupport::TempFolder;

namespace {

// Parsing runs with exceptions off, so a missing or broken file gives a discarded value. Callers
// check is_array() before relying on the dump, which turns that into a plain test failure.
nlohmann::json ReadJson(const std::filesystem::path& file)
{
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

// Fractions keep the probes independent of the flag's size: on a flag 150 wide and 100 high, {0.5,
// 0.1} is the point 75 across and 10 down.
struct Probe {
    float fx, fy;  // where in the flag, as fractions from its upper-left corner
    uint32_t rgb;  // the colour drawn there
};

// Points well inside one field of each flag, with that field's colour.
const std::map<std::string, std::vector<Probe>> FlagProbes = {
    {"English", {{0.5f, 0.5f, 0xC8102E}, {0.25f, 0.05f, 0x012169}}},
    {"Spanish", {{0.5f, 0.5f, 0xF1BF00}, {0.5f, 0.1f, 0xAA151B}}},
    {"German", {{0.5f, 0.15f, 0x000000}, {0.5f, 0.5f, 0xDD0000}, {0.5f, 0.85f, 0xFFCE00}}},
    {"French", {{0.15f, 0.5f, 0x0055A4}, {0.5f, 0.5f, 0xFFFFFF}, {0.85f, 0.5f, 0xEF4135}}},
    {"Italian", {{0.15f, 0.5f, 0x009246}, {0.85f, 0.5f, 0xCE2B37}}},
    {"Portuguese", {{0.15f, 0.5f, 0x006600}, {0.85f, 0.5f, 0xFF0000}}},
    {"Ukrainian", {{0.5f, 0.25f, 0x0057B7}, {0.5f, 0.75f, 0xFFD700}}},
    {"Russian", {{0.5f, 0.5f, 0x0039A6}, {0.5f, 0.85f, 0xD52B1E}}},
    {"Czech", {{0.1f, 0.5f, 0x11457E}, {0.8f, 0.8f, 0xD7141A}}},
    {"Polish", {{0.5f, 0.2f, 0xFFFFFF}, {0.5f, 0.8f, 0xDC143C}}},
    {"Japanese", {{0.5f, 0.5f, 0xBC002D}, {0.1f, 0.1f, 0xFFFFFF}}},
    {"Turkish", {{0.1f, 0.5f, 0xE30A17}}},
    {"Hindi", {{0.5f, 0.12f, 0xFF9933}, {0.5f, 0.88f, 0x138808}}},
    {"Korean", {{0.5617f, 0.3613f, 0xCD2E3A}, {0.4383f, 0.6387f, 0x0047A0}}},
    {"Indonesian", {{0.5f, 0.25f, 0xCE1126}, {0.5f, 0.75f, 0xFFFFFF}}},
    {"Dutch", {{0.5f, 0.15f, 0xAE1C28}, {0.5f, 0.85f, 0x21468B}}},
};

// The largest difference in any one colour channel; the alpha byte of argb is ignored. For
// 0xFFC8102E against 0xC81230 the channels differ by 0, 2 and 2, so the result is 2.
int Distance(uint32_t argb, uint32_t rgb)
{
    int worst = 0;
    for (int shift : {16, 8, 0})
        worst = std::max(worst, std::abs(static_cast<int>((argb >> shift) & 0xFF) - static_cast<int>((rgb >> shift) & 0xFF)));
    return worst;
}

// Input events of a finger swiping the carousel to the left, which shows its next page.
nlohmann::json SwipeToTheNextPage()
{
    // The finger moves from x 800 to 400 at a fixed height and lifts at 0.2 seconds. A run that
    // needs the second page must last longer than that, and a later tap must start after it.
    return nlohmann::json::array({{{"t", 0.05}, {"type", "down"}, {"x", 800}, {"y", 1000}, {"pointer", 1}},
                                  {{"t", 0.1}, {"type", "move"}, {"x", 650}, {"y", 1000}, {"pointer", 1}},
                                  {{"t", 0.15}, {"type", "move"}, {"x", 450}, {"y", 1000}, {"pointer", 1}},
                                  {{"t", 0.2}, {"type", "up"}, {"x", 400}, {"y", 1000}, {"pointer", 1}}});
}

} // namespace

TEST(MainMenuScreen, OffscreenScreenshotShowsTheFlagsWhereTheDumpPutsThem)
{
    // The flags stand on two pages of the carousel: the first as the game starts, the second
    // after a swipe to the left.
    TempFolder data;
    TestSupport::WriteReturningPlayer(data.Path());
    auto swipe = data.Write("swipe.json", SwipeToTheNextPage().dump());
    // Filled across both pages, so a flag active on both, or on neither, is noticed.
    std::set<std::string> seen;
    for (int page = 1; page <= 2; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        auto png = data.Path() / "menu.png";
        auto dumpFile = data.Path() / "menu.json";
        std::vector<std::string> arguments = {"--headless", "--virtual-time", "--run-for", "1", "--data-dir", data.Path().string(),
                                              "--screenshot", png.string(), "--dump-scene", dumpFile.string()};
        // Each page is a fresh run that starts on the first page, so only the second run needs the
        // swipe.
        if (page == 2) arguments.insert(arguments.end(), {"--input", swipe.string()});
        auto run = RunGame(arguments);
        ASSERT_EQ(run.exitCode, 0) << run.output;

        std::vector<uint32_t> pixels;
        int width = 0, height = 0;
        std::string error;
        ASSERT_TRUE(Platform::Sdl::ReadPng(png.string(), pixels, width, height, error)) << error;
        // A frame of 0 by 0 would satisfy the shape check that follows.
        ASSERT_GT(width, 0);
        // Cross-multiplying compares the ratios in whole numbers, with no rounding: 540 by 960
        // gives 1036800 on both sides.
        EXPECT_EQ(height * 1080, width * 1920) << "a portrait frame of the canvas's shape";
        std::set<uint32_t> colours(pixels.begin(), pixels.end());
        EXPECT_GT(colours.size(), 200u) << "the frame is not blank";

        auto dump = ReadJson(dumpFile);
        ASSERT_TRUE(dump.is_array());
        // The dump uses canvas units, 1080 across, whatever the size of the image. In an image 540
        // pixels wide the scale is 0.5, so canvas x 800 is pixel column 400.
        const float scale = static_cast<float>(width) / 1080;
        auto pixelAt = [&](float x, float y) {
            int px = static_cast<int>(x * scale), py = static_cast<int>(y * scale);
            // Pixels are stored row by row, so the row is multiplied by the width; the cast to
            // size_t comes first so that the product is not computed in int.
            return pixels[static_cast<size_t>(py) * width + px];
        };
        // Keeps the probe table complete: a language without a row would otherwise simply go
        // unchecked.
        ASSERT_EQ(FlagProbes.size(), 16u);
        int shown = 0;
        for (const auto& [language, probes] : FlagProbes) {
            const auto* flag = FindInDump(dump, "/Languages/" + language + "/Flag");
            ASSERT_NE(flag, nullptr) << language;
            // The dump lists the flags of both pages; those of the page not on show are inactive,
            // and their pixels can't be judged in this frame.
            if (!(*flag)["active"].get<bool>()) continue;
            ++shown;
            // insert reports false when the language was already there, which means that it was
            // active on the first page too.
            EXPECT_TRUE(seen.insert(language).second) << language << " stands on one page only";
            const auto& r = (*flag)["rect"];
            // The rectangle is stored as left, top, width, height, with y growing downwards like
            // the rows of the image.
            float x = r[0], y = r[1], w = r[2], h = r[3];
            EXPECT_NEAR(w / h, 1.5f, 0.01f) << language;
            // A channel may be off by up to 40, which leaves room for shading and smoothing but
            // still tells the fields of a flag apart.
            for (const auto& p : probes)
                EXPECT_LE(Distance(pixelAt(x + p.fx * w, y + p.fy * h), p.rgb), 40)
                    << language << " at " << p.fx << ", " << p.fy << ": " << std::hex << pixelAt(x + p.fx * w, y + p.fy * h);
            // The card around the flag is white; beside the card is the paper background.
            const auto* card = FindInDump(dump, "/Languages/" + language);
            ASSERT_NE(card, nullptr);
            const auto& c = (*card)["rect"];
            // Samples 12 units inside the card's left edge at half its height. Unlike the flag
            // colours, the white must match exactly.
            EXPECT_EQ(Distance(pixelAt(float(c[0]) + 12, float(c[1]) + float(c[3]) / 2), 0xFFFFFF), 0) << language;
            EXPECT_TRUE((*card)["interactable"].get<bool>());
            const auto* name = FindInDump(dump, "/Languages/" + language + "/Name");
            ASSERT_NE(name, nullptr);
            EXPECT_FALSE((*name)["text"].get<std::string>().empty());
        }
        EXPECT_EQ(shown, 8) << "eight flags a page";
        const auto* label = FindInDump(dump, "/PagingBar/PageLabel");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ((*label)["text"], std::to_string(page) + " of 2");
        EXPECT_EQ(Distance(pixelAt(8, 8), 0xF6F4EF), 0) << "the paper background";
    }
    // Each page showed eight flags and none came twice, so together they must make up all 16.
    EXPECT_EQ(seen.size(), 16u) << "every language has its flag on one of the pages";
}

TEST(MainMenuScreen, LayoutIsTheSameWithAndWithoutAWindow)
{
    TempFolder data;
    TestSupport::WriteReturningPlayer(data.Path());
    auto withWindow = data.Path() / "window.json";
    auto without = data.Path() / "headless.json";
    // The two runs differ only in --screenshot and in the dump's path, so a difference between the
    // dumps would mean that taking the picture changed the layout.
    auto a = RunGame({"--headless", "--virtual-time", "--run-for", "0.2", "--data-dir", data.Path().string(), "--screenshot",
                      (data.Path() / "x.png").string(), "--dump-scene", withWindow.string()});
    auto b = RunGame({"--headless", "--virtual-time", "--run-for", "0.2", "--data-dir", data.Path().string(), "--dump-scene",
                      without.string()});
    ASSERT_EQ(a.exitCode, 0) << a.output;
    ASSERT_EQ(b.exitCode, 0) << b.output;
    auto dumpA = ReadJson(withWindow), dumpB = ReadJson(without);
    // Without this, two equal dumps that are not scene lists could pass the comparison.
    ASSERT_TRUE(dumpA.is_array());
    EXPECT_EQ(dumpA, dumpB);
}

TEST(MainMenuScreen, InputFileEventsReachTheFlagsWhereTheDumpPutsThem)
{
    TempFolder data;
    TestSupport::WriteReturningPlayer(data.Path());
    auto dumpFile = data.Path() / "menu.json";
    auto swipe = data.Write("swipe.json", SwipeToTheNextPage().dump());
    // Each language takes two runs: the first dumps the scene to find the card, the second taps at
    // the place found.
    for (const std::string language : {"Japanese", "English", "Dutch"}) {
        // A flag of the second page is placed, and tapped, after a swipe has brought that page up.
        const bool secondPage = language != "English";
        // Ends at 0.3 seconds, after the swipe's last event at 0.2 and at the very time of the
        // later press, so the dump shows the card where the tap will look for it.
        std::vector<std::string> dumpRun = {"--headless", "--virtual-time", "--run-for", "0.3", "--data-dir",
                                            data.Path().string(), "--dump-scene", dumpFile.string()};
        if (secondPage) dumpRun.insert(dumpRun.end(), {"--input", swipe.string()});
        ASSERT_EQ(RunGame(dumpRun).exitCode, 0);
        auto dump = ReadJson(dumpFile);
        const auto* card = FindInDump(dump, "/Languages/" + language);
        ASSERT_NE(card, nullptr);
        // The dump also holds cards of the page not on show, so being found is not enough; tapping
        // an inactive card would prove nothing.
        ASSERT_TRUE((*card)["active"].get<bool>()) << language;
        const auto& r = (*card)["rect"];
        // The middle of the card, rounded to whole units: a rectangle of 100, 200, 300, 241 gives
        // 250, 321 (320.5 rounds up). Whole numbers also let the same text be looked for in the
        // output below.
        long x = std::lround(float(r[0]) + float(r[2]) / 2), y = std::lround(float(r[1]) + float(r[3]) / 2);
        // For the second page the swipe comes first in the same script, because this run starts on
        // the first page again.
        nlohmann::json tap = secondPage ? SwipeToTheNextPage() : nlohmann::json::array();
        // The press leaves out "pointer" while the release names pointer 0, so the script covers
        // both ways of writing it.
        tap.push_back({{"t", 0.3}, {"type", "down"}, {"x", x}, {"y", y}});
        tap.push_back({{"t", 0.4}, {"type", "up"}, {"x", x}, {"y", y}, {"pointer", 0}});
        auto tapFile = data.Write("tap.json", tap.dump());
        // The run lasts until 0.5 seconds, so that the release at 0.4 is still delivered.
        auto tapped = RunGame({"--headless", "--virtual-time", "--run-for", "0.5", "--data-dir", data.Path().string(), "--input",
                               tapFile.string()});
        ASSERT_EQ(tapped.exitCode, 0) << tapped.output;
        // The run says what each event reached: the press and the release both hit the card.
        std::string at = " at " + std::to_string(x) + "," + std::to_string(y) + " on ";
        for (const char* action : {"down", "up"}) {
            // The coordinates are part of the search text, which tells the tap's events from the
            // swipe's own down and up.
            auto begin = tapped.output.find(std::string("Input: ") + action + at);
            ASSERT_NE(begin, std::string::npos) << tapped.output;
            // Cuts out the one line of the event, so that the target is not taken from a later
            // line. If the output ends without a newline, the length is still large enough to
            // reach its end.
            std::string line = tapped.output.substr(begin, tapped.output.find('\n', begin) - begin);
            // Skips the four characters of " on ", which leaves the path of the object that was
            // hit.
            std::string target = line.substr(line.find(" on ") + 4);
            // Compares only the end of the path, so the objects above /Languages may change
            // freely. A hit on a child such as the flag or the name would fail, since the card
            // itself must receive the event.
            EXPECT_TRUE(target.ends_with("/Languages/" + language)) << line;
        }
    }
}

TEST(MainMenuScreen, AnUnreadableInputFileStopsTheRunWithItsName)
{
    TempFolder data;
    // The data folder has just been created and nothing was written to it, so nowhere.json can't
    // exist.
    auto missing = RunGame({"--headless", "--virtual-time", "--run-for", "1", "--data-dir", data.Path().string(), "--input",
                            (data.Path() / "nowhere.json").string()});
    EXPECT_NE(missing.exitCode, 0);
    EXPECT_NE(missing.output.find("nowhere.json"), std::string::npos) << missing.output;

    // This file is readable, valid JSON; its fault is the event type, so the run must stop on the
    // meaning of the script and not merely on its syntax.
    auto bad = data.Write("bad.json", R"([{"t": 0, "type": "tap", "x": 1, "y": 2}])");
    auto wrong = RunGame({"--headless", "--virtual-time", "--run-for", "1", "--data-dir", data.Path().string(), "--input",
                          bad.string()});
    EXPECT_NE(wrong.exitCode, 0);
    EXPECT_NE(wrong.output.find("event 0 has the type \"tap\""), std::string::npos) << wrong.output;

    // The folder of the screenshot does not exist, so writing must fail; the exit code and the
    // path in the output have to show it, even though the game itself could run.
    auto unwritable = RunGame({"--headless", "--virtual-time", "--run-for", "0.1", "--data-dir", data.Path().string(),
                               "--screenshot", "/nonexistent-folder/menu.png"});
    EXPECT_NE(unwritable.exitCode, 0);
    EXPECT_NE(unwritable.output.find("/nonexistent-folder/menu.png"), std::string::npos) << unwritable.output;
}
