/*
 * Checks that loading a batch of pictures gives the same results as loading each alone, in the
 * order of the requests. One request names a file that is expected to fail, so errors are compared
 * as well as surfaces, sizes and pixels.
 */
#include "Platform/Backend/Sdl/PictureLoader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <vector>

using namespace Platform::Sdl;

namespace {

const std::filesystem::path Content = std::filesystem::path(TANDOREL_SOURCE_DIR) / "Content";

bool SamePixels(SDL_Surface& a, SDL_Surface& b)
{
    if (a.w != b.w || a.h != b.h) return false;
    // Rows are compared one by one over width x 4 bytes, since each surface has its own pitch and
    // the bytes past a row's end are not pixels.
    for (int y = 0; y < a.h; ++y)
        if (std::memcmp(static_cast<const char*>(a.pixels) + y * a.pitch, static_cast<const char*>(b.pixels) + y * b.pitch,
                        static_cast<size_t>(a.w) * 4) != 0)
            return false;
    return true;
}

} // namespace

TEST(PictureLoader, PicturesLoadedTogetherAreTheOnesLoadedOneByOneInTheOrderAsked)
{
    std::vector<PictureRequest> requests;
    for (const char* flag : {"English", "Japanese", "Korean", "Hindi", "Portuguese", "Turkish", "Czech", "Dutch"})
        requests.push_back({Content / "Flags" / (std::string(flag) + ".svg"), 93, 62, 7});
    // Put at index 3, between Korean and Hindi, the failing request would show up any result that
    // slid into a neighbour's place.
    requests.insert(requests.begin() + 3, {Content / "Flags" / "Atlantis.svg", 93, 62, 7});
    requests.push_back({Content / "Icons" / "Lock.svg", 40, 40, 0});

    auto together = LoadPictures(requests);
    ASSERT_EQ(together.size(), requests.size());
    for (size_t i = 0; i < requests.size(); ++i) {
        auto alone = LoadPicture(requests[i]);
        SCOPED_TRACE(requests[i].file.string());
        // Both must fail or both succeed, so testing alone for null is enough before using either
        // surface.
        ASSERT_EQ(together[i].surface == nullptr, alone.surface == nullptr);
        EXPECT_EQ(together[i].error, alone.error);
        if (!alone.surface) continue;
        EXPECT_EQ(together[i].surface->w, requests[i].width);
        EXPECT_EQ(together[i].surface->h, requests[i].height);
        EXPECT_TRUE(SamePixels(*together[i].surface, *alone.surface));
        EXPECT_EQ(together[i].opaque, alone.opaque);
    }
    EXPECT_TRUE(together[0].opaque) << "a flag fills its rectangle";
    EXPECT_EQ(together[0].radius, 7);
    EXPECT_FALSE(together[3].surface);
    EXPECT_NE(together[3].error.find("Atlantis.svg"), std::string::npos) << together[3].error;
}
