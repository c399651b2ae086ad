#include "Scripts/WordInfo/WordDictionaries.h"

#include "Platform/Text/Utf.h"

#include <unicode/uchar.h>

namespace Tandorel {

bool WordDictionaries::IsBlank(const std::string& text)
{
    bool blank = true;
    Platform::Text::ForEachCodePoint(text, [&](char32_t cp) { blank = blank && u_isUWhiteSpace(static_cast<UChar32>(cp)); });
    return blank;
}

WordsDictionary& WordDictionaries::Dictionary(Languages language)
{
    auto it = wordsDictionaries.find(language);
    if (it == wordsDictionaries.end()) {
        it = wordsDictionaries.emplace(language, WordsDictionary {}).first;
        it->second.Load(language);
    }
    return it->second;
}

std::shared_ptr<WordInfoData> WordDictionaries::GetWordInfoData(Languages language, const std::string& word)
{
    auto entry = Dictionary(language).Get(word);
    if (language != Languages::English && IsBlank(entry->Description) && !IsBlank(entry->Translation))
        entry->Description = GetWordInfoData(Languages::English, entry->Translation)->Description;
    return entry;
}

} // namespace Tandorel
