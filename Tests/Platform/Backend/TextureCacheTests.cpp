/*
 * Checks how the texture cache builds keys and when it drops entries. Entries here carry only a
 * width, which tells them apart. Dropping depends on the number of entries and on the frames since
 * an entry was last used, so the tests set both with Keep, Find and EndFrame.
 */
#include "Platform/Backend/Sdl/TextureCache.h"

#include <gtest/gtest.h>

#include <string>

using Platform::Sdl::CachedTexture;
using Platform::Sdl::TextureCache;

namespace {

std::string KeyOf(int i) { return TextureCache::Key('t').Add(static_cast<uint32_t>(i)).Take(); }

CachedTexture Sized(int width)
{
    CachedTexture entry;
    entry.width = width;
    return entry;
}

} // namespace

TEST(TextureCache, KeysTellTheirValuesApart)
{
    TextureCache cache;
    cache.Keep(TextureCache::Key('t').Add("ab").Add("c").Take(), Sized(1));
    // Both pairs join to "abc", so only the recorded lengths keep them apart.
    EXPECT_EQ(cache.Find(TextureCache::Key('t').Add("a").Add("bc").Text()), nullptr) << "a value's length is part of its key";
    EXPECT_EQ(cache.Find(TextureCache::Key('p').Add("ab").Add("c").Text()), nullptr) << "kinds do not mix";
    ASSERT_NE(cache.Find(TextureCache::Key('t').Add("ab").Add("c").Text()), nullptr);
}

TEST(TextureCache, OverItsLimitItForgetsOnlyWhatWasNotDrawnForAWhile)
{
    TextureCache cache;
    for (int i = 0; i < static_cast<int>(TextureCache::SoftLimit); ++i) cache.Keep(KeyOf(i), Sized(i));
    // Frames pass; only the first ten are drawn in the last of them.
    for (uint64_t f = 0; f <= TextureCache::KeepFrames; ++f) cache.EndFrame();
    CachedTexture* drawn = nullptr;
    // Find counts as drawing here: it marks these ten as used in the current frame.
    for (int i = 0; i < 10; ++i) drawn = cache.Find(KeyOf(i));
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(cache.Size(), TextureCache::SoftLimit) << "nothing goes while there is room";

    cache.Keep("new", Sized(-1));
    EXPECT_EQ(cache.Size(), 11u) << "the stale ones went, the ten drawn and the new one stay";
    for (int i = 0; i < 10; ++i) ASSERT_NE(cache.Find(KeyOf(i)), nullptr) << i;
    EXPECT_EQ(cache.Find(KeyOf(10)), nullptr);
    // The pointer was taken before the stale entries went and still reaches entry 9, the last one
    // found.
    EXPECT_EQ(drawn->width, 9) << "what stays stays where it was";
    ASSERT_NE(cache.Find("new"), nullptr);
}

TEST(TextureCache, WhatIsInUseStaysEvenOverTheLimit)
{
    TextureCache cache;
    // No frame ends in this loop, so all SoftLimit + 1 entries belong to the current one.
    for (int i = 0; i <= static_cast<int>(TextureCache::SoftLimit); ++i) cache.Keep(KeyOf(i), Sized(i));
    EXPECT_EQ(cache.Size(), TextureCache::SoftLimit + 1) << "a frame that needs more than the limit gets it";
    ASSERT_NE(cache.Find(KeyOf(0)), nullptr);
}
