#include "Platform/Backend/Sdl/SdlFonts.h"
#include "Platform/Text/TextShaper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using Platform::Sdl::Fonts;
using Platform::Text::FontKey;
using Platform::Text::FontScript;

namespace {

std::unique_ptr<Fonts> MakeFonts()
{
    std::string error;
    auto fonts = Fonts::Create(error);
    EXPECT_TRUE(fonts) << error;
    return fonts;
}

} // namespace

TEST(SdlFonts, FindsTheNotoFamiliesWithFontconfig)
{
    auto fonts = MakeFonts();
    ASSERT_TRUE(fonts);
    EXPECT_NE(fonts->FontFile(FontScript::Latin, false).find("NotoSans-Regular"), std::string::npos);
    EXPECT_NE(fonts->FontFile(FontScript::Latin, true).find("NotoSans-Bold"), std::string::npos);
    EXPECT_NE(fonts->FontFile(FontScript::Devanagari, false).find("NotoSansDevanagari"), std::string::npos);
    // Both CJK families live in one collection file, as different faces.
    std::string japanese = fonts->FontFile(FontScript::Japanese, false);
    std::string korean = fonts->FontFile(FontScript::Korean, false);
    EXPECT_NE(japanese.find("NotoSansCJK"), std::string::npos);
    EXPECT_NE(korean.find("NotoSansCJK"), std::string::npos);
    EXPECT_NE(japanese, korean);
}

TEST(SdlFonts, OpensAFamilyOnlyWhenTextOfItIsMeasured)
{
    auto fonts = MakeFonts();
    ASSERT_TRUE(fonts);
    auto& shaper = fonts->Shaper();
    EXPECT_EQ(fonts->OpenFontCount(), 0);
    float hello = shaper.MeasureRun({FontScript::Latin, false, 40}, "Hello");
    EXPECT_GT(hello, 40);
    EXPECT_TRUE(fonts->IsLoaded(FontScript::Latin));
    EXPECT_FALSE(fonts->IsLoaded(FontScript::Devanagari));
    EXPECT_FALSE(fonts->IsLoaded(FontScript::Japanese));
    EXPECT_FALSE(fonts->IsLoaded(FontScript::Korean));
    EXPECT_EQ(fonts->OpenFontCount(), 1);
    // One open font serves every size; bold is a font of its own.
    float small = shaper.MeasureRun({FontScript::Latin, false, 20}, "Hello");
    EXPECT_NEAR(small * 2, hello, 3);
    EXPECT_GT(shaper.MeasureRun({FontScript::Latin, false, 40}, "Hello World"), hello);
    EXPECT_EQ(fonts->OpenFontCount(), 1);
    EXPECT_GT(shaper.MeasureRun({FontScript::Latin, true, 40}, "Hello"), hello) << "bold is wider";
    EXPECT_EQ(fonts->OpenFontCount(), 2);
}

TEST(SdlFonts, ShapesDevanagariClusters)
{
    auto fonts = MakeFonts();
    ASSERT_TRUE(fonts);
    auto& shaper = fonts->Shaper();
    const FontKey deva{FontScript::Devanagari, false, 48};
    // The vowel sign short i is drawn before its consonant as one cluster; measured alone it
    // would need a dotted circle to stand on, so the shaped pair is narrower than the parts.
    float pair = shaper.MeasureRun(deva, "कि");
    float parts = shaper.MeasureRun(deva, "क") + shaper.MeasureRun(deva, "ि");
    EXPECT_GT(pair, 0);
    EXPECT_LT(pair, parts);
    EXPECT_TRUE(fonts->IsLoaded(FontScript::Devanagari));
    auto metrics = shaper.Metrics(deva);
    EXPECT_GT(metrics.ascent, 0);
    EXPECT_GT(metrics.descent, 0);
    EXPECT_GE(metrics.lineHeight, metrics.ascent + metrics.descent - 1);
}

TEST(SdlFonts, MeasuresKanaAndHangulWithTheirFonts)
{
    auto fonts = MakeFonts();
    ASSERT_TRUE(fonts);
    auto& shaper = fonts->Shaper();
    // Kana are one em wide each; Hangul syllables a little less.
    EXPECT_NEAR(shaper.MeasureRun({FontScript::Japanese, false, 40}, "ことば"), 120, 2);
    float hangul = shaper.MeasureRun({FontScript::Korean, false, 40}, "단어");
    EXPECT_GT(hangul, 2 * 0.85f * 40);
    EXPECT_LE(hangul, 2 * 40);
    EXPECT_TRUE(fonts->IsLoaded(FontScript::Japanese));
    EXPECT_TRUE(fonts->IsLoaded(FontScript::Korean));
    EXPECT_FALSE(fonts->IsLoaded(FontScript::Devanagari));
}
