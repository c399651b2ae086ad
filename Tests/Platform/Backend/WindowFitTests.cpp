#include "Platform/Backend/Sdl/WindowFit.h"

#include <gtest/gtest.h>

using Platform::Sdl::FitWindow;
using Platform::Sdl::WindowFrameAllowance;
using Platform::Sdl::WindowSize;

TEST(WindowFit, AWindowTallerOrWiderThanTheDisplayIsScaledDownWithItsShapeKept)
{
    struct Case {
        WindowSize wanted;
        WindowSize usable;
        WindowSize expected;
    };
    const Case cases[] = {
        {{540, 960}, {1920, 1080}, {540, 960}},                            // fits as it is
        {{540, 960}, {1280, 800}, {423, 752}},                             // 800 lines: scaled to 752
        {{540, 960}, {1280, 960 + WindowFrameAllowance}, {540, 960}},      // exactly room enough
        {{540, 960}, {400, 2000}, {400, 711}},                             // a narrow display: by the width
        {{540, 960}, {0, 0}, {540, 960}},                                  // no usable area known
        {{540, 960}, {1280, WindowFrameAllowance - 10}, {1, 1}},           // no room at all: still a window
    };
    for (const auto& c : cases) {
        const WindowSize got = FitWindow(c.wanted, c.usable);
        SCOPED_TRACE(std::to_string(c.usable.width) + "x" + std::to_string(c.usable.height));
        EXPECT_EQ(got.width, c.expected.width);
        EXPECT_EQ(got.height, c.expected.height);
    }
}
