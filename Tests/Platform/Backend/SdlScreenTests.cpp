/*
 * Draws with the SDL backend into offscreen windows and checks the pixels read back. The fixture
 * opens a 200 x 300 window with its fonts for each of its tests; a test then clears, draws through
 * painter, calls Read and looks pixels up with At. What is drawn after a Read shows up in pixels
 * only after the next one. The cases cover shapes, clipping, text, shadows, screenshots, pictures
 * and reports of files that cannot be read.
 */
#include "Platform/Backend/Sdl/PngFile.h"
#include "Platform/Backend/Sdl/SdlFonts.h"
#include "Platform/Backend/Sdl/SdlScreen.h"
#include "Platform/Log/Log.h"
#include "Platform/UI/Painter.h"
#include "Platform/UI/Screen.h"
#include "Tests/Platform/Backend/OffscreenWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

using namespace Platform;

namespace {

class OffscreenWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(TestSupport::OpenOffscreenWindow(200, 300, fonts, screen, error)) << error;
        painter = screen->GetPainter();
        ASSERT_NE(painter, nullptr);
    }

    // Valid only after Read, which sets width as well as the pixels; rows follow each other from
    // the top without gaps.
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    // A failed ASSERT here leaves only Read itself; the test that called it goes on.
    void Read() { ASSERT_TRUE(screen->ReadPixels(pixels, width, height)); }

    // Declared before screen so that it is destroyed after it, as the window is opened on these
    // fonts.
    std::unique_ptr<Sdl::Fonts> fonts;
    std::unique_ptr<UI::Screen> screen;
    // Belongs to screen: replacing the window means asking for its painter again.
    UI::Painter* painter = nullptr;
    std::vector<uint32_t> pixels;
    int width = 0;
    int height = 0;
};

constexpr uint32_t White = 0xFFFFFFFF;
constexpr uint32_t Red = 0xFFFF0000;
constexpr uint32_t Blue = 0xFF0000FF;
constexpr uint32_t Green = 0xFF00FF00;

// Reads the green channel alone: white gives 0 and black 255, which is enough for the grey tones
// of text and shadows.
int Darkness(uint32_t argb) { return 255 - static_cast<int>((argb >> 8) & 0xFF); }

} // namespace

TEST_F(OffscreenWindow, DrawsWithoutADisplayAndReadsTheFrameBack)
{
    EXPECT_EQ(screen->PixelSize(), (Vec2{200, 300}));
    painter->Clear(Color::White);
    painter->FillRect({10, 10, 20, 20}, {1, 0, 0, 1});
    // Radius 20 on a 40 x 40 square makes a circle around (70, 30); pixel (51, 11) lies about 26
    // from that centre and stays white.
    painter->FillRoundedRect({50, 10, 40, 40}, 20, {0, 0, 1, 1});
    // The clip spans x 0 to 99 and y 150 to 199, so of the green rectangle's rows 140 to 219 only
    // the part inside it appears.
    painter->PushClip({0, 150, 100, 50});
    painter->FillRect({0, 140, 200, 80}, {0, 1, 0, 1});
    painter->PopClip();
    painter->FillRect({120, 10, 20, 20}, {1, 0, 0, 0.5f});
    Read();
    ASSERT_EQ(width, 200);
    ASSERT_EQ(height, 300);
    EXPECT_EQ(At(5, 5), White);
    EXPECT_EQ(At(15, 15), Red);
    EXPECT_EQ(At(30, 30), White) << "a rectangle ends at its far edge";
    EXPECT_EQ(At(70, 30), Blue);
    EXPECT_EQ(At(51, 11), White) << "the round corner leaves the corner pixel out";
    EXPECT_EQ(At(70, 11), Blue) << "the top edge's middle is filled";
    EXPECT_EQ(At(50, 170), Green);
    EXPECT_EQ(At(150, 170), White) << "clipped away";
    EXPECT_EQ(At(50, 145), White) << "clipped away";
    uint32_t half = At(130, 20);
    EXPECT_EQ((half >> 16) & 0xFF, 0xFFu);
    EXPECT_NEAR(static_cast<int>((half >> 8) & 0xFF), 128, 2) << "half-transparent red over white";
}

// A fading coloured dot (a firework's spark) leaves nothing behind on the round corners drawn
// after it, even where both are white of the same radius.
TEST_F(OffscreenWindow, RoundCornersAfterAFadedDotKeepTheirOwnColour)
{
    painter->Clear(Color::Black);
    for (float radius : {10.0f, 9.4f})
        painter->FillCircle({40, 40}, radius, {1, 0, 0, 0.3f});
    painter->FillRoundedRect({100, 100, 60, 60}, 10, Color::White);
    painter->FillCircle({40, 100}, 10, {0, 1, 0, 0.5f});
    painter->FillRoundedRect({100, 200, 60, 60}, 10, Color::White);
    Read();
    for (int y : {100, 200}) {
        SCOPED_TRACE(y);
        EXPECT_EQ(At(130, y + 30), White) << "the middle";
        // The corner's centre is (110, y + 10); this pixel is about 7.8 from it, within the radius
        // of 10.
        EXPECT_EQ(At(104, y + 4), White) << "inside the upper-left corner's round";
        EXPECT_EQ(At(155, y + 55), White) << "inside the lower-right corner's round";
    }
    EXPECT_EQ((At(40, 100) >> 8) & 0xFF, 128u) << "the green dot is drawn half opaque over black";
}

TEST_F(OffscreenWindow, DrawsShapedTextOfEveryFamily)
{
    painter->Clear(Color::White);
    const struct {
        Text::FontScript script;
        const char* text;
        float y;
    } lines[] = {
        {Text::FontScript::Latin, "Tandorel", 40},
        {Text::FontScript::Devanagari, "हिन्दी", 100},
        {Text::FontScript::Japanese, "ことば", 160},
        {Text::FontScript::Korean, "단어", 220},
    };
    for (const auto& line : lines) painter->DrawTextRun({line.script, false, 30}, line.text, {10, line.y}, Color::Black);
    Read();
    for (const auto& line : lines) {
        int inked = 0;
        for (int y = static_cast<int>(line.y) - 30; y < static_cast<int>(line.y) + 8; ++y)
            for (int x = 0; x < 200; ++x)
                if (Darkness(At(x, y)) > 128) ++inked;
        EXPECT_GT(inked, 60) << Text::FontScriptName(line.script) << " drew no ink";
    }
    // Nothing above the first line's glyphs.
    for (int x = 0; x < 200; ++x) ASSERT_EQ(At(x, 2), White);
}

TEST_F(OffscreenWindow, ScaledTextKeepsOneRenderingAndGrows)
{
    // Measures from the leftmost to the rightmost dark pixel. A blank frame 200 wide gives -201,
    // so two blank frames would fail the doubling check too: -201 against -402.
    auto inkWidth = [&] {
        int minX = width, maxX = -1;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (Darkness(At(x, y)) > 128) {
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                }
        return maxX - minX;
    };
    painter->Clear(Color::White);
    painter->DrawTextRun({Text::FontScript::Latin, false, 20}, "Score", {10, 50}, Color::Black, 1);
    Read();
    int normal = inkWidth();
    painter->Clear(Color::White);
    painter->DrawTextRun({Text::FontScript::Latin, false, 20}, "Score", {10, 50}, Color::Black, 2);
    Read();
    EXPECT_NEAR(inkWidth(), 2 * normal, 3);
    EXPECT_EQ(fonts->OpenFontCount(), 1);
}

TEST_F(OffscreenWindow, AShadowFadesOutAlikeOnEverySideAndLeavesWhatAShapeHidesUndrawn)
{
    const UI::Rect card{60, 80, 80, 120};
    const Color shadow{0, 0, 0, 0.5f};
    painter->Clear(Color::White);
    // An inset of -1 draws the whole shadow; 4 below leaves out what lies deeper than 4 pixels
    // inside the card's straight edges.
    painter->FillShadow(card, 12, 10, shadow, -1);
    Read();
    // Copied, because the next Read overwrites pixels.
    auto full = pixels;
    painter->Clear(Color::White);
    painter->FillShadow(card, 12, 10, shadow, 4);
    Read();
    auto banded = pixels;

    auto at = [&](const std::vector<uint32_t>& frame, int x, int y) { return Darkness(frame[static_cast<size_t>(y) * width + x]); };
    int inside = at(full, 100, 140);
    EXPECT_NEAR(inside, 128, 3) << "the middle is the shadow's colour";
    EXPECT_EQ(at(full, 30, 140), 0) << "beyond the blur nothing is drawn";
    EXPECT_EQ(at(full, 100, 60), 0);
    // Across each edge the shadow fades out the same way on the four sides, along all its length.
    for (int d = -8; d <= 8; d += 2) {
        // The card covers x 60 to 139 and y 80 to 199, so a distance d from the left edge mirrors
        // as 139 - d, 80 + d and 199 - d. For d = -8 the columns are 52 and 147, the rows 72 and
        // 207.
        int left = at(full, 60 + d, 140);
        EXPECT_EQ(at(full, 139 - d, 140), left) << d;
        EXPECT_EQ(at(full, 60 + d, 100), left) << "the left edge is alike at every height, " << d;
        EXPECT_EQ(at(full, 100, 80 + d), left) << d;
        EXPECT_EQ(at(full, 100, 199 - d), left) << d;
    }
    EXPECT_GT(at(full, 62, 140), at(full, 56, 140)) << "darker inward";
    EXPECT_GT(at(full, 56, 140), at(full, 52, 140));
    // With a shape over it, what lies deeper than the inset is left alone, the rest is the same.
    EXPECT_EQ(at(banded, 100, 140), 0);
    EXPECT_EQ(at(banded, 70, 140), 0);
    // Column 63 is the last one within 4 pixels of the edge at 60, as row 83 is for the top edge
    // at 80.
    for (int x = 45; x < 64; ++x) EXPECT_EQ(at(banded, x, 140), at(full, x, 140)) << x;
    for (int y = 65; y < 84; ++y) EXPECT_EQ(at(banded, 100, y), at(full, 100, y)) << y;
    // Corners keep more of the shadow than the straight edges: at i = 13 the point (68, 88) is 8
    // pixels in from both sides and still drawn.
    for (int i = 0; i < 14; ++i) EXPECT_EQ(at(banded, 55 + i, 75 + i), at(full, 55 + i, 75 + i)) << "corner " << i;
}

TEST_F(OffscreenWindow, ScreenshotIsThePngOfTheFrame)
{
    painter->Clear({0.2f, 0.4f, 0.6f, 1});
    painter->FillCircle({100, 150}, 30, {1, 1, 0, 1});
    painter->DrawLine({10, 290}, {190, 290}, 6, {1, 0, 0, 1}, {0, 0, 1, 1});
    Read();
    // The process id keeps test processes that run at the same time from sharing one file.
    auto file = std::filesystem::temp_directory_path() / ("tandorel-screen-" + std::to_string(::getpid()) + ".png");
    std::string error;
    ASSERT_TRUE(screen->SaveScreenshot(file.string(), error)) << error;
    std::vector<uint32_t> png;
    int w = 0, h = 0;
    ASSERT_TRUE(Sdl::ReadPng(file.string(), png, w, h, error)) << error;
    std::filesystem::remove(file);
    EXPECT_EQ(w, 200);
    EXPECT_EQ(h, 300);
    // Holds only because nothing is drawn between Read and SaveScreenshot, so both see one frame.
    EXPECT_EQ(png, pixels);
    EXPECT_EQ(At(100, 150), 0xFFFFFF00u);
    EXPECT_GT((At(15, 290) >> 16) & 0xFF, 200u) << "the line starts red";
    EXPECT_GT(At(185, 290) & 0xFF, 200u) << "and ends blue";

    EXPECT_FALSE(screen->SaveScreenshot("/nonexistent-folder/x.png", error));
    EXPECT_NE(error.find("/nonexistent-folder/x.png"), std::string::npos) << error;
}

TEST_F(OffscreenWindow, ASlicedPictureKeepsItsBorderAndStretchesItsMiddle)
{
    // A 40 x 40 picture: a red frame 10 pixels wide around blue, written as a PNG.
    painter->Clear({1, 0, 0, 1});
    painter->FillRect({10, 10, 20, 20}, {0, 0, 1, 1});
    auto folder = std::filesystem::temp_directory_path() / ("tandorel-sliced-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::string error;
    Sdl::WindowOptions small;
    small.offscreen = true;
    small.width = 40;
    small.height = 40;
    // A second window of 40 x 40 serves as the picture's canvas, as its screenshot is the picture
    // file.
    auto picture = Sdl::OpenWindow(small, *fonts, error);
    ASSERT_TRUE(picture) << error;
    picture->GetPainter()->Clear({1, 0, 0, 1});
    picture->GetPainter()->FillRect({10, 10, 20, 20}, {0, 0, 1, 1});
    ASSERT_TRUE(picture->SaveScreenshot((folder / "frame.png").string(), error)) << error;
    picture.reset();

    Sdl::WindowOptions options;
    options.offscreen = true;
    options.width = 200;
    options.height = 300;
    options.contentFolder = folder;
    // Assigning destroys the fixture's first window, so painter is fetched again below; the new
    // window looks for pictures in the folder just written.
    screen = Sdl::OpenWindow(options, *fonts, error);
    ASSERT_TRUE(screen) << error;
    painter = screen->GetPainter();
    painter->Clear(Color::White);
    UI::Sprite frame("frame.png", {40, 40}, {10, 10, 10, 10});
    // Drawn 160 x 100 with its border at 5 pixels.
    painter->DrawSlicedSprite(frame, {20, 20, 160, 100}, {5, 5, 5, 5}, Color::White);
    Read();
    std::filesystem::remove_all(folder);
    EXPECT_EQ(At(22, 22), Red) << "corner";
    EXPECT_EQ(At(100, 22), Red) << "top edge, stretched";
    EXPECT_EQ(At(22, 70), Red) << "left edge";
    EXPECT_EQ(At(27, 27), Blue) << "the middle starts 5 pixels in";
    EXPECT_EQ(At(100, 70), Blue) << "middle, stretched";
    EXPECT_EQ(At(176, 116), Red) << "far corner";
    EXPECT_EQ(At(10, 10), White);
}

TEST_F(OffscreenWindow, AMissingPictureIsReportedOnceAndDrawsNothing)
{
    // Has to exist before the drawing starts, to catch the error line.
    Log::Capture log;
    UI::Sprite missing("Flags/Atlantis.svg", {900, 600});
    painter->Clear(Color::White);
    for (int i = 0; i < 3; ++i) painter->DrawSprite(missing, {10, 10, 90, 60}, Color::White, 0);
    Read();
    EXPECT_EQ(At(50, 40), White);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("Flags/Atlantis.svg"), std::string::npos) << log.Errors()[0];
}

TEST(SdlPng, ReportsAFileItCannotRead)
{
    std::vector<uint32_t> pixels;
    int w = 0, h = 0;
    std::string error;
    EXPECT_FALSE(Sdl::ReadPng("/nonexistent/none.png", pixels, w, h, error));
    EXPECT_NE(error.find("/nonexistent/none.png"), std::string::npos);
}
