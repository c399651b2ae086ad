#include "Scripts/Game/WordsHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Tandorel;

namespace {

std::string Join(const std::vector<std::string>& letters)
{
    std::string out;
    for (const auto& l : letters) out += l;
    return out;
}

} // namespace

TEST(WordsHelper, SplitsWordsIntoGridLetters)
{
    struct Case {
        const char* word;
        Languages language;
        std::vector<std::string> letters;
    };
    const Case cases[] = {
        {"", Languages::English, {}},
        {"", Languages::Hindi, {}},
        {"gato", Languages::Spanish, {"g", "a", "t", "o"}},
        {"ёж", Languages::Russian, {"ё", "ж"}},
        // The short i goes to the front of the letter after it; signs join the letter before.
        {"किताब", Languages::Hindi, {"क", "िता", "ब"}},
        {"क्षत्रिय", Languages::Hindi, {"क्", "ष", "त्", "र", "िय"}},
        {"ज़रा", Languages::Hindi, {"ज़", "रा"}},
        // Visarga (U+0903) starts a letter of its own.
        {"दुःख", Languages::Hindi, {"दु", "ः", "ख"}},
        // A short i at the end has no letter after it and is dropped.
        {"नाभि", Languages::Hindi, {"ना", "भ"}},
        {"कि", Languages::Hindi, {"क"}},
        // A short i followed by a joining sign: the sign joins the letter before, the short i
        // waits for the next letter, so the letters no longer join back to the word.
        {"सिंक", Languages::Hindi, {"सं", "िक"}},
        // A joining sign with no letter before it starts a letter of its own.
        {"ंक", Languages::Hindi, {"ं", "क"}},
        {"िंक", Languages::Hindi, {"ं", "िक"}},
        // Outside Hindi every code unit is a letter, Devanagari included.
        {"कि", Languages::English, {"क", "ि"}},
        // A character beyond U+FFFF is two code units, so two letters.
        {"a\U0001F600", Languages::English, {"a", "\uFFFD", "\uFFFD"}},
    };
    for (const auto& c : cases) {
        auto letters = WordsHelper::GetCharArray(c.word, c.language);
        EXPECT_EQ(letters, c.letters) << c.word;
        EXPECT_EQ(WordsHelper::GetWordLenght(c.word, c.language), static_cast<int>(c.letters.size())) << c.word;
    }
}

TEST(WordsHelper, HindiLettersJoinBackToTheWordUnlessAShortIIsStranded)
{
    for (const char* word : {"किताब", "क्षत्रिय", "बिल्ली", "पार्टियों", "चम्मच"})
        EXPECT_EQ(Join(WordsHelper::GetCharArray(word, Languages::Hindi)), word) << word;
    for (const char* word : {"नाभि", "सिंक", "कवि"})
        EXPECT_NE(Join(WordsHelper::GetCharArray(word, Languages::Hindi)), word) << word;
}

TEST(WordsHelper, LengthCountsHindiLettersAndOtherwiseCodeUnits)
{
    const std::string word = "\u0915\u093F\u0924\u093E\u092C";
    EXPECT_EQ(WordsHelper::GetWordLenght(word, Languages::Hindi), 3);
    for (auto language : {Languages::English, Languages::Japanese, Languages::Korean})
        EXPECT_EQ(WordsHelper::GetWordLenght(word, language), 5);
    EXPECT_EQ(WordsHelper::GetWordLenght("a\U0001F600", Languages::English), 3);
}

TEST(WordsHelper, TellsWhetherAWordIsFitForABoard)
{
    struct Case {
        const char* word;
        Languages language;
        bool ignoreRules;
        bool fit;
    };
    const Case cases[] = {
        // Lengths: 4 to 12, and 2 to 12 in Japanese, Hindi and Korean.
        {"abcdefghijkl", Languages::English, false, true},
        {"abcdefghijklm", Languages::English, false, false},
        {"gato", Languages::Spanish, false, true},
        {"kız", Languages::Turkish, false, false},
        {"いぬ", Languages::Japanese, false, true},
        {"い", Languages::Japanese, false, false},
        {"ねこねこねこねこねこねこね", Languages::Japanese, false, false},
        {"किताब", Languages::Hindi, false, true},
        {"कि", Languages::Hindi, false, false},
        {"눈", Languages::Korean, false, false},
        {"", Languages::English, false, false},
        // "@" is refused whatever the rules say; otherwise ignoreRules lets anything through.
        {"ab@cd", Languages::English, true, false},
        {"ab@cd", Languages::English, false, false},
        {"a b", Languages::English, true, true},
        {"Ab", Languages::English, true, true},
        // Spaces, punctuation and combining accents.
        {"ice cream", Languages::English, false, false},
        {"t-shirt", Languages::English, false, false},
        {"o'clock", Languages::English, false, false},
        {"snake_case", Languages::English, false, false},
        {"dot.com", Languages::English, false, false},
        {"back\\slash", Languages::English, false, false},
        {"wow!wow", Languages::English, false, false},
        {"(word)", Languages::English, false, false},
        {"cafe\u0301", Languages::French, false, false},
        {"café", Languages::French, false, true},
        {"i\u0307ki", Languages::Turkish, false, false},
        // Upper case in any script.
        {"Gato", Languages::Spanish, false, false},
        {"gatO", Languages::Spanish, false, false},
        {"Кошка", Languages::Russian, false, false},
        {"кошка", Languages::Russian, false, true},
        {"İnek", Languages::Turkish, false, false},
        // Korean of Hangul syllables only passes before the high-code-unit rule.
        {"고양이", Languages::Korean, false, true},
        {"ㄱㄴ", Languages::Korean, false, false},
        {"고양이a", Languages::Korean, false, false},
        // Katakana and CJK are refused; the long-vowel mark U+30FC is allowed.
        {"ネコ", Languages::Japanese, false, false},
        {"らーめん", Languages::Japanese, false, true},
        {"\u3094い", Languages::Japanese, false, false},
        {"猫猫", Languages::Japanese, false, false},
        {"고양이", Languages::Japanese, false, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WordsHelper::IsValidWord(c.word, c.language, c.ignoreRules), c.fit)
            << c.word << " language " << static_cast<int>(c.language) << " ignoreRules " << c.ignoreRules;
}

TEST(WordsHelper, ConvertsDevanagariToKrutiDev)
{
    struct Case {
        const char* unicode;
        const char* krutiDev;
    };
    const Case cases[] = {
        {"", ""},
        {"नमस्ते", "ueLrs"},
        {"हिन्दी", "fgUnh"},
        {"किताब", "fdrkc"},
        {"बिल्ली", "fcYyh"},
        {"कुत्ता", "dqÙkk"},
        // The short i moves before the whole cluster of half consonants.
        {"प्रिय", "fç;"},
        {"क्षत्रिय", "{kf=;"},
        {"स्त्रियाँ", "fL=;k¡"},
        // A reph moves behind its consonant and that consonant's vowel signs.
        {"कर्म", "deZ"},
        {"धर्म", "/keZ"},
        {"सूर्य", "lw;Z"},
        {"अर्थात्", "vFkkZR"},
        {"दर्शनीय", "n'kZuh;"},
        {"पार्टियों", "ikfVZ;ksa"},
        // A reph at the very start is left to the table; one at the end takes the padding.
        {"र्क", "j~d"},
        {"कर्", "d "},
        // A short i with nothing before it stays; a leading virama has no consonant to join.
        {"िक", "िd"},
        {"्कि", "~fd"},
        // A consonant with a nukta is first made the precomposed letter, which no row of the
        // table names, so it stays as it is.
        {"\u0915\u093C\u093F\u0932\u093E", "f\u0958yk"},
        // Quotes become pairs; an unpaired last apostrophe opens.
        {"'''", "^*^"},
        {"a'b'c'd", "a^b*c^d"},
        {"x\"y\"z", "ÛßyÞz"},
        // Rows apply in order: "x" becomes "Û" before ga is written as "x".
        {"xग", "Ûx"},
        {"क् ख", "d~ [k"},
        {"।", "A"},
        {"१२३", "ƒ„…"},
    };
    for (const auto& c : cases) EXPECT_EQ(WordsHelper::UnicodeToKrutiDev(c.unicode), c.krutiDev) << c.unicode;
}

TEST(WordsHelper, ReplacesOnlyTheFirstOccurrence)
{
    struct Case {
        const char* source;
        const char* find;
        const char* replace;
        const char* result;
    };
    const Case cases[] = {
        {"abcabc", "b", "X", "aXcabc"},
        {"abcabc", "bc", "", "aabc"},
        {"abc", "z", "X", "abc"},
        {"", "a", "X", ""},
        {"abc", "", "X", "Xabc"},
        {"''x'", "'", "^", "^'x'"},
        {"कमल कमल", "कम", "ज", "जल कमल"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WordsHelper::ReplaceFirstOccurrence(c.source, c.find, c.replace), c.result) << c.source << " / " << c.find;
}
