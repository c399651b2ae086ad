#pragma once

#include "Scripts/Languages.h"

#include <string>
#include <vector>

namespace Tandorel {

// Text functions for the words of the game. Words are UTF-8; the letter and length rules count
// UTF-16 code units, as the grid does: a letter is one code unit, except in Hindi, where the
// dependent signs join the letter before them and the vowel sign short i (U+093F) goes to the
// front of the letter after it.
class WordsHelper {
public:
    // The letters of the word, one per grid cell, in order. Outside Hindi a character beyond
    // U+FFFF gives two letters (its two code units); a lone surrogate has no UTF-8 form, so each
    // of the two is written as U+FFFD, as the platform's UTF conversion writes them. A Hindi
    // word that begins with a sign that joins the letter before it (no well-formed word does)
    // gets that sign as a letter of its own, so no code unit is lost.
    static std::vector<std::string> GetCharArray(const std::string& word, Languages language);
    // Hindi: the number of letters of GetCharArray; any other language: UTF-16 code units.
    static int GetWordLenght(const std::string& word, Languages language);
    // Whether the word is fit for a board: no "@" ever; with the rules on, 4 to 12 letters (2 to
    // 12 in Japanese, Hindi and Korean), no spaces, punctuation or combining accents, no upper
    // case, and no code unit from U+3094 up (katakana, CJK) except the long-vowel mark U+30FC,
    // which Korean words made of Hangul syllables only are spared.
    static bool IsValidWord(const std::string& word, Languages language, bool ignoreRules);
    // The Kruti Dev legacy font encoding of a Unicode Devanagari text.
    static std::string UnicodeToKrutiDev(const std::string& unicode_substring);
    // Source with the first occurrence of Find replaced by Replace; Source itself when Find does
    // not occur (an empty Find occurs at the start).
    static std::string ReplaceFirstOccurrence(const std::string& Source, const std::string& Find, const std::string& Replace);
};

} // namespace Tandorel
