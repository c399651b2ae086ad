/*
 * Checks that content files load as text by a path relative to a content folder, written without
 * the extension. Each test writes real files into its own temporary folder and points a Resources
 * object at it.
 */
#include "Platform/Log/Log.h"
#include "Platform/Storage/Resources.h"
#include "Tests/Support/TempFolder.h"

#include <gtest/gtest.h>

using namespace Platform;

TEST(Resources, LoadsTextByPathWithoutExtension)
{
    TestSupport::TempFolder folder;
    folder.Write("Boards/English/Mixed/Easy/b1.json", "{\"Board\":[]}");
    Resources resources(folder.Path());
    EXPECT_EQ(resources.LoadText("Boards/English/Mixed/Easy/b1"), "{\"Board\":[]}");
    EXPECT_FALSE(resources.LoadText("Boards/English/Mixed/Easy/b2").has_value());
}

TEST(Resources, PathsThatCouldLeaveTheContentFolderAreNeverOpened)
{
    TestSupport::TempFolder folder;
    folder.Write("content/a.json", "inside");
    // This file really exists one level above the content root, so "../secret" would load text if
    // it were resolved rather than refused.
    folder.Write("secret.json", "outside");
    Resources resources(folder.Path() / "content");
    Log::Capture log;
    for (const char* path : {"../secret", "/etc/passwd", "a/../../secret", "..", ".", "", "a\\..\\b", "a//b", "a/", "C:x", "a\nb"}) {
        EXPECT_FALSE(Resources::IsSafePath(path)) << path;
        EXPECT_FALSE(resources.LoadText(path).has_value()) << path;
    }
    // The list holds eleven paths, so LoadText logs one error per refused path and IsSafePath logs
    // none.
    EXPECT_EQ(log.Errors().size(), 11u);
    EXPECT_TRUE(resources.LoadText("a").has_value());
    for (const char* path : {"a", "Boards/English/Mixed/Easy/x", "Descriptions/Hindi/descriptions", "a.b/c..d"})
        EXPECT_TRUE(Resources::IsSafePath(path)) << path;
}
