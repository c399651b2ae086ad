/*
 * Pins down the mailto link that reports a word: once as an exact string, once by cutting out its
 * body and decoding it back to the texts that went in. The last test leaves the link aside and
 * checks the form of the build's support address.
 */
#include "Scripts/WordInfo/ReportMail.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// What a mail app does with a percent-encoded component.
std::string PercentDecode(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // An escape needs two characters after the percent sign: in "%41", i is 0 and 0 + 2 < 3,
        // which gives "A". A percent sign nearer the end is copied unchanged.
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

TEST(ReportMail, TheLinkNamesTheAddressSubjectAndFiveBodyLines)
{
    EXPECT_EQ(Tandorel::ReportWordLink("help@example.org", "Gato", "CAT", Tandorel::Languages::Spanish, "Animals"),
              "mailto:help@example.org?subject=Tandorel%20-%20report%20word"
              "&body=Word%3A%20Gato%0D%0ATranslation%3A%20CAT%0D%0ALanguage%3A%20Spanish%0D%0ACategory%3A%20Animals"
              "%0D%0AReason%20%28optional%29%3A");
}

TEST(ReportMail, AnyWordArrivesIntactInTheMail)
{
    // Left raw, these signs would start a new field, a fragment or an escape in the link.
    const std::string word = "a&b#c?d%e f=g";
    const std::string translation = "\u043A\u043E\u0442 & \u0915\u093F\u0924\u093E\u092C";
    const std::string link = Tandorel::ReportWordLink("help@example.org", word, translation, Tandorel::Languages::Hindi, "Mixed");

    // One subject and one body: no character of the texts splits the link.
    const auto query = link.find('?');
    ASSERT_NE(query, std::string::npos);
    EXPECT_EQ(link.find('?', query + 1), std::string::npos);
    const auto bodyAt = link.find("&body=");
    ASSERT_NE(bodyAt, std::string::npos);
    EXPECT_EQ(link.find('&', bodyAt + 1), std::string::npos);
    EXPECT_EQ(link.find('#'), std::string::npos);
    EXPECT_EQ(link.find(' '), std::string::npos);

    // The offset of 6 skips "&body=" itself.
    EXPECT_EQ(PercentDecode(link.substr(bodyAt + 6)), "Word: " + word + "\r\nTranslation: " + translation
                                                          + "\r\nLanguage: Hindi\r\nCategory: Mixed\r\nReason (optional):");
}

TEST(ReportMail, TheBuildGivesAPlainAddress)
{
    const std::string& address = Tandorel::SupportAddress();
    const auto at = address.find('@');
    ASSERT_NE(at, std::string::npos) << address;
    EXPECT_GT(at, 0u);
    EXPECT_LT(at + 1, address.size());
    // A raw question mark here, for example, would start the query inside the address.
    EXPECT_EQ(address.find_first_of("?&#% "), std::string::npos) << address;
}

} // namespace
