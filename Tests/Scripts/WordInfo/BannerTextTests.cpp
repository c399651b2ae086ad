/*
 * Compares the banner line built from a word, its translation and its description with exact
 * expected strings.
 */
#include "Scripts/WordInfo/BannerText.h"

#include <gtest/gtest.h>

namespace {

TEST(BannerText, MarksNewWordsCapitalisesAndShowsMarkupAsTyped)
{
    struct Case {
        bool isNew;
        const char* word;
        const char* translation;
        const char* description;
        const char* text;
    };
    // An empty translation drops the equals sign, while an empty description keeps the dash. In
    // the last row the entity names stay lower-case: upper-casing after escaping would turn them
    // into LT and GT.
    const Case cases[] = {
        {true, "gato", "cat", "A small pet.", "<b>NEW!</b>    <b>GATO = CAT</b> - A small pet."},
        {false, "dog", "", "A pet.", " <b>DOG</b> - A pet."},
        {false, "straße", "street", "", " <b>STRAßE = STREET</b> - "},
        {false, "kız", "girl", "", " <b>KIZ = GIRL</b> - "},
        {true, "<b>", "a&b", "<size=500%>big</size> & <i>", "<b>NEW!</b>    <b>&lt;B&gt; = A&amp;B</b> - &lt;size=500%&gt;big&lt;/size&gt; &amp; &lt;i&gt;"},
    };
    for (const auto& c : cases) EXPECT_EQ(Tandorel::BannerText(c.isNew, c.word, c.translation, c.description), c.text) << c.word;
}

} // namespace
