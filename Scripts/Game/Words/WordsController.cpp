/*
 * Lays the words out as lines of clickable items and marks the found ones. PlaceWords sorts them
 * for the player's locale, fills each line up to a letter budget, links neighbouring words to the
 * separator between them and records each word's item in the map. SetAsFound looks words up in
 * that map, so it needs a layout first; Initialize runs the two in that order. A new layout
 * destroys the earlier items, so pointers to them must not be kept across it.
 */
#include "Scripts/Game/Words/WordsController.h"

#include "Platform/Log/Log.h"
#include "Platform/UI/LayoutRebuilder.h"
#include "Platform/UI/RectTransform.h"
#include "Scripts/Game/Words/WordController.h"
#include "Scripts/Game/WordsHelper.h"
#include "Scripts/WordInfo/WordInfoController.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>

namespace Tandorel {

using Platform::SceneObject;

namespace {

// Every word adds this to the line's count before the budget test: room for the separator.
constexpr int SeparatorCost = 3;

// The collator of the player's locale, made again when the default locale changes.
icu::Collator* CultureCollator()
{
    // A failed creation leaves the collator null, so the next call tries again, while `reported`
    // holds the log to one error. The static owns the collator: a call after a locale change frees
    // the one returned earlier.
    static std::unique_ptr<icu::Collator> collator;
    static std::string madeFor;
    static bool reported = false;
    const icu::Locale& locale = icu::Locale::getDefault();
    if (collator && madeFor == locale.getName()) return collator.get();
    UErrorCode status = U_ZERO_ERROR;
    collator.reset(icu::Collator::createInstance(locale, status));
    if (U_FAILURE(status)) {
        collator.reset();
        if (!reported)
            Platform::Log::Error(std::string("Word list: no collator for the locale ") + locale.getName() + " (" +
                                 u_errorName(status) + "); words are sorted by their code units");
        reported = true;
        return nullptr;
    }
    madeFor = locale.getName();
    return collator.get();
}

// Ascending by the current culture's comparison, equal words keeping their board order.
std::vector<std::string> SortedByCulture(const std::vector<std::string>& words)
{
    // The key is converted to UTF-16 once per word, not at every comparison. `word` points into
    // the caller's vector, which must not change before the copies are made.
    struct Keyed {
        icu::UnicodeString key;
        const std::string* word;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(words.size());
    for (const auto& w : words) keyed.push_back({icu::UnicodeString::fromUTF8(w), &w});

    if (icu::Collator* collator = CultureCollator()) {
        std::stable_sort(keyed.begin(), keyed.end(), [collator](const Keyed& a, const Keyed& b) {
            UErrorCode status = U_ZERO_ERROR;
            return collator->compare(a.key, b.key, status) == UCOL_LESS;
        });
    } else {
        std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
    }
    std::vector<std::string> out;
    out.reserve(keyed.size());
    for (const auto& k : keyed) out.push_back(*k.word);
    return out;
}

WordController* FindItem(const SceneObject& object)
{
    auto found = object.GetComponentsInChildren<WordController>(true);
    return found.empty() ? nullptr : found.front();
}

void RebuildLine(SceneObject& line)
{
    if (auto* rect = line.GetComponent<Platform::UI::RectTransform>()) Platform::UI::LayoutRebuilder::RebuildNow(*rect);
}

} // namespace

void WordsController::Initialize(const std::vector<std::string>& words, const Platform::OrderedSet<std::string>& newWords,
                                 const Game& lastGame)
{
    PlaceWords(lastGame.Language, lastGame.Category, words, newWords);
    for (const auto& word : lastGame.FoundWords) SetAsFound(word);
}

void WordsController::PlaceWords(Languages language, const std::string& category, const std::vector<std::string>& words,
                                 const Platform::OrderedSet<std::string>& newWords)
{
    // The map goes first, since its pointers lead to the items destroyed below. After the early
    // return it stays empty, and SetAsFound then only logs.
    wordsControllers.clear();
    SceneObject& list = Object();
    while (list.ChildCount() > 0) list.Child(list.ChildCount() - 1).DestroyNow();

    if (!itemTemplate || !lineTemplate || !FindItem(*itemTemplate)) {
        Platform::Log::Error("Word list " + list.Path() +
                             ": its item template (with a WordController) or its line template is missing; no words shown");
        return;
    }

    auto newLine = [&]() -> SceneObject& { return SceneObject::Instantiate(*lineTemplate, list); };
    // The template was checked above for a WordController, so its copy is expected to have one and
    // the result is dereferenced untested.
    auto newItem = [&](SceneObject& line) -> WordController& {
        return *FindItem(SceneObject::Instantiate(*itemTemplate, line));
    };

    SceneObject* line = &newLine();
    const int budget = GetMaxWidth(language);
    int used = 0;
    WordController* previous = nullptr;
    bool first = true;
    for (const std::string& word : SortedByCulture(words)) {
        const int length = WordsHelper::GetWordLenght(word, language);
        // With a budget of 35, words of 10, 10 and 6 letters share the first line: 3 + 10 = 13, 16
        // + 10 = 26, 29 + 6 = 35, which is not over. A third word of 7 gives 36 and opens a new
        // line, leaving used = 7.
        used += SeparatorCost;
        WordController* separator = nullptr;
        if (length + used > budget) {
            // The word opens a new line; the count restarts without its separator cost.
            line = &newLine();
            used = 0;
        } else if (!first) {
            separator = &newItem(*line);
            separator->Initialize("-", false, nullptr);
        }

        WordController& item = newItem(*line);
        // The handler outlives this loop and the sorted list, so it holds its own copies of word,
        // language and category.
        item.Initialize(word, newWords.contains(word), [this, language, word, category] {
            if (wordInfoController) wordInfoController->Open(language, word, category);
        });
        // A separator is made only after another word on the same line, so `previous` is set here.
        // Both words point to the same separator, which lets each add to its count.
        if (separator) {
            previous->SideWords()[1] = separator;
            item.SideWords()[0] = separator;
        }
        // A word that stands twice keeps only its later item.
        wordsControllers[word] = &item;
        RebuildLine(*line);

        used += length;
        previous = &item;
        first = false;
    }
}

void WordsController::SetAsFound(const std::string& word)
{
    auto it = wordsControllers.find(word);
    if (it == wordsControllers.end()) {
        Platform::Log::Error("Word list: \"" + word + "\" is not a word of the list shown; nothing is marked");
        return;
    }
    WordController& item = *it->second;
    item.SetAsFound();
    for (WordController* side : item.SideWords()) {
        if (!side) continue;
        // In A - B - C, marking A brings the first separator to 1; marking B brings it to 2, so it
        // is struck through, and the second to 1. Every call counts, so a word is to be marked
        // once per layout.
        side->SidesFound += 1;
        if (side->SidesFound == 2) side->SetAsFound();
    }
}

int WordsController::GetMaxWidth(Languages language)
{
    switch (language) {
    case Languages::Japanese:
    case Languages::Hindi:
    case Languages::Korean: return 32;
    default: return 35;
    }
}

WordController* WordsController::ItemOf(const std::string& word) const
{
    auto it = wordsControllers.find(word);
    return it == wordsControllers.end() ? nullptr : it->second;
}

} // namespace Tandorel
