/*
 * Splits words into the letters that fill cells, decides which words may be played, and rewrites
 * Devanagari text into the codes of the Kruti Dev font. Text comes in and goes out as UTF-8, but
 * the rules work on UTF-16 code units. A letter is one code unit, except in Hindi, where
 * HindiLetters groups consonants with their signs; splitting and counting both go through it, so
 * they agree on a word's length. The Kruti Dev conversion is a chain of replacements in which each
 * step relies on the ones before it.
 */
#include "Scripts/Game/WordsHelper.h"

#include "Platform/Text/Utf.h"

#include <unicode/uchar.h>

#include <array>
#include <string_view>

namespace Tandorel {

namespace {

using Units = std::u16string;
using UnitsView = std::u16string_view;

// Hindi dependent signs that join the letter before them: candrabindu, anusvara, nukta, the
// vowel signs other than the short i, and the virama.
bool JoinsPreviousLetter(char16_t unit)
{
    // A sign missing from this list, such as 0x0903, becomes a letter of its own in HindiLetters.
    // Changing the list changes both the split and the length of Hindi words.
    switch (unit) {
    case 0x0901: case 0x0902: case 0x093C: case 0x093E: case 0x0940: case 0x0941: case 0x0942:
    case 0x0943: case 0x0947: case 0x0948: case 0x0949: case 0x094B: case 0x094C: case 0x094D:
        return true;
    default:
        return false;
    }
}

// Kept out of JoinsPreviousLetter because HindiLetters gives it to the letter after it, not the
// one before.
constexpr char16_t ShortI = 0x093F;
constexpr char16_t Virama = 0x094D;

std::vector<Units> HindiLetters(UnitsView word)
{
    // The units 0939 093F 0928 094D 0926 0940 give three letters: 0939, then 093F 0928 094D, then
    // 0926 0940. The short i waits in `held` for 0928, the virama joins 0928, and 0926 starts
    // afresh because a virama does not pull in the next consonant.
    std::vector<Units> letters;
    Units held;
    for (char16_t unit : word) {
        if (JoinsPreviousLetter(unit)) {
            // A sign with no letter before it (never the case in a well-formed word) starts a
            // letter of its own, so no code unit is lost; a held short i stays held for the
            // letter after it.
            if (letters.empty()) letters.emplace_back();
            letters.back().push_back(unit);
        } else if (unit == ShortI) {
            held.push_back(unit);
        } else {
            held.push_back(unit);
            letters.push_back(std::move(held));
            // A moved-from string has an unspecified value, so it is emptied before the next
            // letter.
            held.clear();
        }
    }
    // A short i that no letter took is dropped.
    return letters;
}

// Replaces every occurrence of `find`, left to right without overlap.
void ReplaceAll(Units& text, UnitsView find, UnitsView replace)
{
    // An empty `find` matches everywhere without moving `from` forward, so the loop below would
    // never end.
    if (find.empty()) return;
    Units out;
    size_t from = 0;
    bool any = false;
    for (size_t at = text.find(find); at != Units::npos; at = text.find(find, from)) {
        any = true;
        out.append(text, from, at - from);
        out.append(replace);
        from = at + find.size();
    }
    if (!any) return;
    out.append(text, from, Units::npos);
    text = std::move(out);
}

bool ReplaceFirst(Units& text, UnitsView find, UnitsView replace)
{
    // An empty `find` matches at 0, which puts `replace` in front of the text.
    auto at = text.find(find);
    if (at == Units::npos) return false;
    text.replace(at, find.size(), replace);
    return true;
}

// One replacement step. The views refer to string literals, so the tables own no memory.
struct KrutiDevRow {
    UnitsView from;
    UnitsView to;
};

// array_one -> array_two, applied in order; later rows see the output of earlier ones.
constexpr std::array<KrutiDevRow, 170> KrutiDevTable = {{
    {u"\x2018", u"\x005E"}, {u"\x2019", u"\x002A"}, {u"\x201C", u"\x00DE"}, // 1-3
    {u"\x201D", u"\x00DF"}, {u"\x0028", u"\x00BC"}, {u"\x0029", u"\x00BD"}, // 4-6
    {u"\x007B", u"\x00BF"}, {u"\x007D", u"\x00C0"}, {u"\x003D", u"\x00BE"}, // 7-9
    {u"\x0964", u"\x0041"}, {u"\x003F", u"\x005C"}, {u"\x002D", u"\x0026"}, // 10-12
    {u"\x00B5", u"\x0026"}, {u"\x0970", u"\x0152"}, {u"\x002C", u"\x005D"}, // 13-15
    {u"\x002E", u"\x002D"}, {u"\x094D\x0020", u"\x007E\x0020"}, {u"\x0966", u"\x00E5"}, // 16-18
    {u"\x0967", u"\x0192"}, {u"\x0968", u"\x201E"}, {u"\x0969", u"\x2026"}, // 19-21
    {u"\x096A", u"\x2020"}, {u"\x096B", u"\x2021"}, {u"\x096C", u"\x02C6"}, // 22-24
    {u"\x096D", u"\x2030"}, {u"\x096E", u"\x0160"}, {u"\x096F", u"\x2039"}, // 25-27
    {u"\x0078", u"\x00DB"}, {u"\x092B\x093C\x094D", u"\x00B6"}, {u"\x0915\x093C", u"\x0064"}, // 28-30
    {u"\x0916\x093C", u"\x005B\x006B"}, {u"\x0917\x093C", u"\x0078"}, {u"\x091C\x093C\x094D", u"\x0054"}, // 31-33
    {u"\x091C\x093C", u"\x0074"}, {u"\x0921\x093C", u"\x004D\x002B"}, {u"\x0922\x093C", u"\x003C\x002B"}, // 34-36
    {u"\x092B\x093C", u"\x0051"}, {u"\x092F\x093C", u"\x003B"}, {u"\x0931", u"\x006A"}, // 37-39
    {u"\x0929", u"\x0075"}, {u"\x0924\x094D\x0924\x094D", u"\x00D9"}, {u"\x0924\x094D\x0924", u"\x00D9\x006B"}, // 40-42
    {u"\x0915\x094D\x0924", u"\x0044\x0072"}, {u"\x0926\x0943", u"\x2013"}, {u"\x0915\x0943", u"\x2014"}, // 43-45
    {u"\x0939\x094D\x0928", u"\x00E0"}, {u"\x0939\x094D\x092F", u"\x00E1"}, {u"\x0939\x0943", u"\x00E2"}, // 46-48
    {u"\x0939\x094D\x092E", u"\x00E3"}, {u"\x0939\x094D\x0930", u"\x00BA\x007A"}, {u"\x0939\x094D", u"\x00BA"}, // 49-51
    {u"\x0926\x094D\x0926", u"\x00ED"}, {u"\x0915\x094D\x0937\x094D", u"\x007B"}, {u"\x0915\x094D\x0937", u"\x007B\x006B"}, // 52-54
    {u"\x0924\x094D\x0930\x094D", u"\x00AB"}, {u"\x0924\x094D\x0930", u"\x003D"}, {u"\x091C\x094D\x091E", u"\x004B"}, // 55-57
    {u"\x091B\x094D\x092F", u"\x004E\x00EE"}, {u"\x091F\x094D\x092F", u"\x0056\x00EE"}, {u"\x0920\x094D\x092F", u"\x0042\x00EE"}, // 58-60
    {u"\x0921\x094D\x092F", u"\x004D\x00EE"}, {u"\x0922\x094D\x092F", u"\x004D\x00EE"}, {u"\x0926\x094D\x092F", u"\x007C"}, // 61-63
    {u"\x0926\x094D\x0935", u"\x007D"}, {u"\x0936\x094D\x0930", u"\x004A"}, {u"\x091F\x094D\x0930", u"\x0056\x00AA"}, // 64-66
    {u"\x0921\x094D\x0930", u"\x004D\x00AA"}, {u"\x0922\x094D\x0930", u"\x003C\x00AA\x00AA"}, {u"\x091B\x094D\x0930", u"\x004E\x00AA"}, // 67-69
    {u"\x0915\x094D\x0930", u"\x00D8"}, {u"\x092B\x094D\x0930", u"\x00DD"}, {u"\x0926\x094D\x0930", u"\x00E6"}, // 70-72
    {u"\x092A\x094D\x0930", u"\x00E7"}, {u"\x0917\x094D\x0930", u"\x0078\x007A"}, {u"\x0930\x0941", u"\x0023"}, // 73-75
    {u"\x0930\x0942", u"\x003A"}, {u"\x094D\x0930", u"\x007A"}, {u"\x0913", u"\x0076\x006B\x0073"}, // 76-78
    {u"\x0914", u"\x0076\x006B\x0053"}, {u"\x0906", u"\x0076\x006B"}, {u"\x0905", u"\x0076"}, // 79-81
    {u"\x0908", u"\x0062\x005A"}, {u"\x0907", u"\x0062"}, {u"\x0909", u"\x006D"}, // 82-84
    {u"\x090A", u"\x00C5"}, {u"\x0910", u"\x002C\x0073"}, {u"\x090F", u"\x002C"}, // 85-87
    {u"\x090B", u"\x005F"}, {u"\x0915\x094D", u"\x0044"}, {u"\x0915", u"\x0064"}, // 88-90
    {u"\x0915\x094D\x0915", u"\x00F4"}, {u"\x0916\x094D", u"\x005B"}, {u"\x0916", u"\x005B\x006B"}, // 91-93
    {u"\x0917\x094D", u"\x0058"}, {u"\x0917", u"\x0078"}, {u"\x0918\x094D", u"\x003F"}, // 94-96
    {u"\x0918", u"\x003F\x006B"}, {u"\x0919", u"\x00B3"}, {u"\x091A\x0948", u"\x0070\x006B\x0053"}, // 97-99
    {u"\x091A\x094D", u"\x0050"}, {u"\x091A", u"\x0070"}, {u"\x091B", u"\x004E"}, // 100-102
    {u"\x091C\x094D", u"\x0054"}, {u"\x091C", u"\x0074"}, {u"\x091D\x094D", u"\x00F7"}, // 103-105
    {u"\x091D", u"\x003E"}, {u"\x091E", u"\x00A5"}, {u"\x091F\x094D\x091F", u"\x00EA"}, // 106-108
    {u"\x091F\x094D\x0920", u"\x00EB"}, {u"\x091F", u"\x0056"}, {u"\x0920", u"\x0042"}, // 109-111
    {u"\x0921\x094D\x0921", u"\x00EC"}, {u"\x0921\x094D\x0922", u"\x00EF"}, {u"\x0921", u"\x004D"}, // 112-114
    {u"\x0922", u"\x003C"}, {u"\x0923\x094D", u"\x002E"}, {u"\x0923", u"\x002E\x006B"}, // 115-117
    {u"\x0924\x094D", u"\x0052"}, {u"\x0924", u"\x0072"}, {u"\x0925\x094D", u"\x0046"}, // 118-120
    {u"\x0925", u"\x0046\x006B"}, {u"\x0926\x094D\x0927", u"\x0029"}, {u"\x0926", u"\x006E"}, // 121-123
    {u"\x0927\x094D", u"\x002F"}, {u"\x0927", u"\x002F\x006B"}, {u"\x0928\x094D", u"\x0055"}, // 124-126
    {u"\x0928", u"\x0075"}, {u"\x092A\x094D", u"\x0049"}, {u"\x092A", u"\x0069"}, // 127-129
    {u"\x092B\x094D", u"\x00B6"}, {u"\x092B", u"\x0051"}, {u"\x092C\x094D", u"\x0043"}, // 130-132
    {u"\x092C", u"\x0063"}, {u"\x092D\x094D", u"\x0048"}, {u"\x092D", u"\x0048\x006B"}, // 133-135
    {u"\x092E\x094D", u"\x0045"}, {u"\x092E", u"\x0065"}, {u"\x092F\x094D", u"\x00B8"}, // 136-138
    {u"\x092F", u"\x003B"}, {u"\x0930", u"\x006A"}, {u"\x0932\x094D", u"\x0059"}, // 139-141
    {u"\x0932", u"\x0079"}, {u"\x0933", u"\x0047"}, {u"\x0935\x094D", u"\x004F"}, // 142-144
    {u"\x0935", u"\x006F"}, {u"\x0936\x094D", u"\x0027"}, {u"\x0936", u"\x0027\x006B"}, // 145-147
    {u"\x0937\x094D", u"\x0022"}, {u"\x0937", u"\x0022\x006B"}, {u"\x0938\x094D", u"\x004C"}, // 148-150
    {u"\x0938", u"\x006C"}, {u"\x0939", u"\x0067"}, {u"\x0911", u"\x0076\x201A"}, // 151-153
    {u"\x0949", u"\x201A"}, {u"\x094B", u"\x006B\x0073"}, {u"\x094C", u"\x006B\x0053"}, // 154-156
    {u"\x093E", u"\x006B"}, {u"\x0940", u"\x0068"}, {u"\x0941", u"\x0071"}, // 157-159
    {u"\x0942", u"\x0077"}, {u"\x0943", u"\x0060"}, {u"\x0947", u"\x0073"}, // 160-162
    {u"\x0948", u"\x0053"}, {u"\x0902", u"\x0061"}, {u"\x0901", u"\x00A1"}, // 163-165
    {u"\x0903", u"\x0025"}, {u"\x0945", u"\x0057"}, {u"\x093D", u"\x00B7"}, // 166-168
    {u"\x094D\x0020", u"\x007E\x0020"}, {u"\x094D", u"\x007E"}, // 169-170
}};

// Signs that stay with the consonant a reph moves behind.
bool StaysWithRephConsonant(char16_t unit)
{
    switch (unit) {
    case 0x093E: case 0x093F: case 0x0940: case 0x0941: case 0x0942: case 0x0943: case 0x0947:
    case 0x0948: case 0x094B: case 0x094C: case 0x0902: case 0x003A: case 0x0901: case 0x0945:
        return true;
    default:
        return false;
    }
}

// Pairs of a quotation character: the first of each pair becomes `opening`, the second
// `closing`; an unpaired last one becomes `opening`.
void ConvertPairs(Units& text, char16_t mark, char16_t opening, char16_t closing)
{
    const Units markText(1, mark);
    // Three marks become opening, closing, opening. Neither replacement may be the mark itself, or
    // the loop would not end.
    while (text.find(mark) != Units::npos) {
        ReplaceFirst(text, markText, Units(1, opening));
        ReplaceFirst(text, markText, Units(1, closing));
    }
}

// The short i is written before its consonant cluster in Kruti Dev (as the letter 'f').
void MoveShortI(Units& text)
{
    const char16_t f = u'f';
    size_t p = text.find(ShortI);
    while (p != Units::npos) {
        if (p == 0) {
            // Nothing before it to move behind: it stays, and the search goes on.
            p = text.find(ShortI, 1);
            continue;
        }
        size_t k = p - 1;
        char16_t c = text[k];
        // Both this swap and the one below keep the text's length, so `k` stays a valid position.
        // For 0938 094D 0925 093F, the swap gives 0938 094D f 0925 with k = 2; the loop then finds
        // the virama at 1 and gives f 0938 094D 0925 with k = 0.
        ReplaceAll(text, Units {c, ShortI}, Units {f, c});
        // Half consonants (consonant + virama) before it belong to the cluster. A virama at the
        // very start has no consonant before it, so the move stops there.
        while (k >= 2 && text[k - 1] == Virama) {
            k -= 2;
            char16_t d = text[k];
            ReplaceAll(text, Units {d, Virama, f}, Units {f, d, Virama});
        }
        p = text.find(ShortI, k + 1);
    }
}

// A reph (ra + virama before a consonant) is written after the consonant and its vowel
// signs, as 'Z'. Each round removes one ra, so the loop ends.
void MoveReph(Units& text)
{
    const Units reph = {0x0930, Virama};
    // The padding keeps a + 2 and a + 3 inside the text even when a reph ends it.
    text += u"  ";
    for (size_t a = text.find(reph); a != Units::npos && a > 0; a = text.find(reph)) {
        // `b - 1` is the index just after the consonant and its signs, and `s` is that run. In
        // 0935 0930 094D 092E 093E, a = 1 and b starts at 5; 093E at index 4 moves it to 6, so s =
        // 092E 093E and the result is 0935 092E 093E Z.
        size_t b = a + 4;
        while (b - 1 < text.size() && StaysWithRephConsonant(text[b - 1])) ++b;
        Units s = text.substr(a + 2, b - a - 3);
        ReplaceAll(text, reph + s, s + u"Z");
    }
    text.resize(text.size() - 2);
}

} // namespace

std::vector<std::string> WordsHelper::GetCharArray(const std::string& word, Languages language)
{
    auto units = Platform::Text::ToUtf16(word);
    std::vector<std::string> letters;
    if (language == Languages::Hindi) {
        for (const auto& letter : HindiLetters(units)) letters.push_back(Platform::Text::ToUtf8(letter));
        return letters;
    }
    // One letter per code unit, the same measure GetWordLenght uses for these languages.
    letters.reserve(units.size());
    for (char16_t unit : units) letters.push_back(Platform::Text::ToUtf8(UnitsView(&unit, 1)));
    return letters;
}

int WordsHelper::GetWordLenght(const std::string& word, Languages language)
{
    // Letters, not code units: 0928 092E 0938 094D 0924 0947 has six units but counts as 4,
    // because the virama and the vowel sign join the letters before them.
    if (language == Languages::Hindi) return static_cast<int>(HindiLetters(Platform::Text::ToUtf16(word)).size());
    return static_cast<int>(Platform::Text::Utf16Length(word));
}

bool WordsHelper::IsValidWord(const std::string& word, Languages language, bool ignoreRules)
{
    // This test holds even with ignoreRules. Searching the bytes is enough, since in UTF-8 an
    // ASCII byte is never part of a longer character.
    if (word.find('@') != std::string::npos) return false;
    if (ignoreRules) return true;

    int length = GetWordLenght(word, language);
    bool shortWords = language == Languages::Japanese || language == Languages::Hindi || language == Languages::Korean;
    // Both ends are included: 2 to 12 letters for the three languages above, 4 to 12 for the
    // others.
    if (length < (shortWords ? 2 : 4) || length > 12) return false;

    auto units = Platform::Text::ToUtf16(word);
    for (char16_t unit : units) {
        // The two combining marks, 0x0301 and 0x0307, would otherwise take a letter of their own,
        // as letters are counted by code unit outside Hindi.
        switch (unit) {
        case u'_': case u'.': case u'-': case u' ': case u'\\': case u'!': case u'\'': case u'(': case u')':
        case 0x0301: case 0x0307:
            return false;
        default:
            break;
        }
    }
    for (char16_t unit : units)
        if (u_charType(unit) == U_UPPERCASE_LETTER) return false;

    if (language == Languages::Korean) {
        // Hangul syllables start at 0xAC00 (44032), so a word made only of them is accepted here.
        // A mixed word goes on to the limit below, which rejects it for its syllables. The length
        // test has already ruled out an empty word, for which `allHigh` would stay true.
        bool allHigh = true;
        for (char16_t unit : units) allHigh = allHigh && unit >= 40000;
        if (allHigh) return true;
    }
    // This limit applies to every language that gets here. Hiragana up to 0x3093 (12435) pass,
    // while katakana such as 0x30A2 (12450) and kanji from 0x4E00 (19968) fail; 0x30FC is the one
    // exception above the limit.
    for (char16_t unit : units)
        if (unit >= 12436 && unit != 0x30FC) return false;
    return true;
}

std::string WordsHelper::UnicodeToKrutiDev(const std::string& unicode_substring)
{
    Units text = Platform::Text::ToUtf16(unicode_substring);

    // Quotation marks must go before the table runs, because its rows write 0x0027 and 0x0022 as
    // codes for consonants, and those would be taken for quotes.
    ConvertPairs(text, u'\'', u'^', u'*');
    ConvertPairs(text, u'"', 0x00DF, 0x00DE);

    static constexpr std::array<KrutiDevRow, 10> nukta = {{
        {u"\x0915\x093C", u"\x0958"}, {u"\x0916\x093C", u"\x0959"}, {u"\x0917\x093C", u"\x095A"},
        {u"\x091C\x093C", u"\x095B"}, {u"\x0921\x093C", u"\x095C"}, {u"\x0922\x093C", u"\x095D"},
        {u"\x0928\x093C", u"\x0929"}, {u"\x092B\x093C", u"\x095E"}, {u"\x092F\x093C", u"\x095F"},
        {u"\x0930\x093C", u"\x0931"},
    }};
    // Joining consonant and nukta into one unit first, as in 0928 093C to 0929, lets MoveShortI
    // step back a single unit and land on the whole consonant instead of its nukta.
    for (const auto& row : nukta) ReplaceAll(text, row.from, row.to);

    // Both moves look for Devanagari units, so they run before the table replaces them. The short
    // i goes first: in 0930 094D 0925 093F it passes the reph as well, giving f 0930 094D 0925,
    // and MoveReph then makes f 0925 Z.
    MoveShortI(text);
    MoveReph(text);

    // Row order matters: row 12 turns '-' into '&' before row 16 turns '.' into '-', so a full
    // stop does not end as '&'. A row whose `to` contains its `from` would loop forever.
    for (const auto& row : KrutiDevTable)
        while (text.find(row.from) != Units::npos) ReplaceAll(text, row.from, row.to);

    return Platform::Text::ToUtf8(text);
}

std::string WordsHelper::ReplaceFirstOccurrence(const std::string& Source, const std::string& Find, const std::string& Replace)
{
    Units text = Platform::Text::ToUtf16(Source);
    // Without a match the source is returned as it came, not converted back. An empty Find puts
    // Replace at the front.
    if (!ReplaceFirst(text, Platform::Text::ToUtf16(Find), Platform::Text::ToUtf16(Replace))) return Source;
    return Platform::Text::ToUtf8(text);
}

} // namespace Tandorel
