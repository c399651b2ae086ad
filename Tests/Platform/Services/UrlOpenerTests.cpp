/*
 * Checks which links are passed on to be opened. Open judges the text first: a link it accepts
 * reaches the opener unchanged, and one it refuses gives false and a single error in the log. A
 * scope installs an opener as the current one, and without a scope links are written to the log.
 */
#include "Platform/Log/Log.h"
#include "Platform/Services/UrlOpener.h"
#include "Tests/Support/RecordingUrlOpener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using RecordingOpener = TestSupport::RecordingUrlOpener;

TEST(UrlOpener, OpensOnlyMailAndWebLinks)
{
    struct Case {
        const char* link;
        bool allowed;
    };
    // The scheme may be in capitals but needs its colon, so "https" alone is refused. The text is
    // not trimmed: a leading space refuses the link, as does a space or line break further on. The
    // last link ends in the raw control character 0x7f.
    const Case cases[] = {
        {"mailto:someone@example.org?subject=Hi", true},
        {"https://example.org/TermsOfUse.html", true},
        {"http://example.org/", true},
        {"HTTPS://EXAMPLE.ORG/", true},
        {"MailTo:someone@example.org", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org/", false},
        {"/usr/bin/xterm", false},
        {"--help", false},
        {"", false},
        {"https", false},
        {"mailto", false},
        {" https://example.org/", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--flag", false},
        {"mailto:a@b.c?body=line%0D%0A\x7f", false},
    };
    for (const auto& c : cases) {
        RecordingOpener opener;
        Platform::Log::Capture log;
        EXPECT_EQ(opener.Open(c.link), c.allowed) << c.link;
        if (c.allowed) {
            ASSERT_EQ(opener.opened.size(), 1u) << c.link;
            EXPECT_EQ(opener.opened[0], c.link);
            EXPECT_TRUE(log.Errors().empty()) << c.link;
        } else {
            EXPECT_TRUE(opener.opened.empty()) << c.link;
            ASSERT_EQ(log.Errors().size(), 1u) << c.link;
            EXPECT_NE(log.Errors()[0].find("Refused to open the link \"" + std::string(c.link) + "\""), std::string::npos);
        }
    }
}

TEST(UrlOpener, WithoutAnInstalledOpenerLinksAreLogged)
{
    Platform::Log::Capture log;
    EXPECT_TRUE(Platform::UrlOpener::Current().Open("https://example.org/page"));
    ASSERT_EQ(log.Infos().size(), 1u);
    EXPECT_EQ(log.Infos()[0], "Open URL: https://example.org/page");

    // The opener is declared outside the block so that its record can be read after the scope has
    // ended.
    RecordingOpener installed;
    {
        Platform::UrlOpener::Scope scope(installed);
        Platform::UrlOpener::Current().Open("mailto:x@example.org");
    }
    EXPECT_EQ(installed.opened, std::vector<std::string> {"mailto:x@example.org"});
    EXPECT_EQ(log.Count("mailto:"), 0u) << "the installed opener took it, not the log";
}

} // namespace
