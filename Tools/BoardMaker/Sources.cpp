/*
 * Turns the JSON word lists and content sources into one cross-checked Sources value. Each JSON
 * file goes through ReadJson, which either parses it into a typed value or adds a line to the
 * shared error list. ReadSources takes the concept list first, because the English descriptions
 * and the words of each language are checked against it. Faults are collected rather than stopping
 * the run at the first one, and the result is judged at the end by whether the error list has
 * grown.
 */
#include "Tools/BoardMaker/Sources.h"

#include "Platform/Json/Json.h"
#include "Scripts/WordInfo/WordsDictionary.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace BoardMaker {

using namespace Tandorel;
using Platform::OrderedMap;
namespace fs = std::filesystem;

namespace {

using NativeLists = OrderedMap<std::string, OrderedMap<std::string, std::string>>;
using TextMap = OrderedMap<std::string, std::string>;

// Reads and parses one JSON source; an absent file is an error unless `optional`.
template <class T>
bool ReadJson(const fs::path& file, T& value, std::vector<std::string>& errors, bool optional = false, bool* found = nullptr)
{
    // Set before anything can fail, so the flag tells an absent file (false) from one that opened
    // but did not parse (true).
    if (found) *found = false;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (!optional) errors.push_back(file.string() + ": is missing or cannot be read");
        // An absent optional file counts as success and leaves `value` as the caller passed it.
        return optional;
    }
    if (found) *found = true;
    std::ostringstream text;
    text << in.rdbuf();
    // The sources hold no dates; a fixed zone keeps what they read independent of the machine.
    static const Platform::FixedTimeZone utc {Platform::TimeSpan()};
    auto read = Platform::Json::Read<T>(text.str(), utc);
    if (!read.Ok()) {
        errors.push_back(file.string() + ": " + read.error);
        return false;
    }
    if (!read.value) {
        errors.push_back(file.string() + ": holds no value");
        return false;
    }
    // Assigned only after every check has passed, so a failed read never leaves a half-filled
    // value behind.
    value = std::move(*read.value);
    return true;
}

} // namespace

bool ReadSources(const fs::path& root, Sources& sources, std::vector<std::string>& errors)
{
    // The caller's list may already hold lines, so success means that this call added none, not
    // that the list is empty.
    const size_t errorsBefore = errors.size();
    const fs::path lists = root / "Tools" / "WordLists";
    const fs::path descriptions = lists / "Descriptions";
    const fs::path content = root / "Tools" / "ContentSources";

    ReadJson(lists / "Concepts.json", sources.concepts, errors);
    // Concept -> the first category that lists it. The duplicate check, both description checks
    // and the English word list below all use it.
    std::map<std::string, std::string> categoryOfConcept;
    for (const auto& [category, concepts] : sources.concepts) {
        if (category == "Mixed") errors.push_back((lists / "Concepts.json").string() + ": \"Mixed\" is made by the maker, not listed");
        for (size_t i = 0; i < concepts.size(); ++i) {
            // emplace keeps the first entry. With "Rose" under "Flowers" and again under
            // "Colours", the map stays at "Flowers" and the second listing is reported. A repeat
            // within one category is reported the same way.
            auto [it, fresh] = categoryOfConcept.emplace(concepts[i], category);
            if (!fresh)
                errors.push_back((lists / "Concepts.json").string() + ": $." + category + "[" + std::to_string(i) + "]: \""
                                 + concepts[i] + "\" is already a concept of " + it->second);
        }
    }

    TextMap english;
    ReadJson(descriptions / "English.json", english, errors);
    // The two loops check both directions: each concept needs a non-empty description, and each
    // description needs a concept. Walking the map rather than the lists reports a concept listed
    // twice only once here.
    for (const auto& [conceptKey, category] : categoryOfConcept)
        if (const auto* d = english.Find(conceptKey); !d || d->empty())
            errors.push_back((descriptions / "English.json").string() + ": no description for \"" + conceptKey + "\"");
    for (const auto& [conceptKey, text] : english)
        if (!categoryOfConcept.contains(conceptKey))
            errors.push_back((descriptions / "English.json").string() + ": $." + conceptKey + ": not a concept of Concepts.json");

    // Gives each language a slot up front, so the enum value can serve as the index even when a
    // language's file fails to read.
    sources.words.assign(Tandorel::LanguageCount, {});
    for (int l = 0; l < Tandorel::LanguageCount; ++l) {
        const auto language = static_cast<Languages>(l);
        const auto name = Platform::Json::EnumName(language);
        auto& perCategory = sources.words[static_cast<size_t>(l)];
        // Lives for one language but spans all its categories, so the same word in two categories
        // clashes too, while two languages may share a word.
        std::map<std::string, std::string> conceptOfKey; // case key -> concept, to find clashes

        // Every word of every language enters through here. On a clash the first word stays and
        // the later one is reported and dropped. The concept is copied into the map before `word`
        // is moved into its category.
        auto add = [&](const std::string& category, SourceWord word, const std::string& where) {
            auto key = WordsDictionary::CaseKey(word.word);
            auto [it, fresh] = conceptOfKey.emplace(key, word.conceptKey);
            if (!fresh) {
                errors.push_back(where + ": \"" + word.word + "\" already stands for \"" + it->second
                                 + "\" (dictionary words must differ ignoring case)");
                return;
            }
            perCategory[category].push_back(std::move(word));
        };

        if (language == Languages::English) {
            for (const auto& [category, concepts] : sources.concepts) {
                // Touches the category before any word is added, so that it has an entry even if
                // none of its concepts gets through.
                perCategory[category];
                for (const auto& conceptKey : concepts) {
                    // A concept listed twice is reported once, above.
                    if (categoryOfConcept[conceptKey] != category) continue;
                    // A missing description was reported above, so here it just becomes an empty
                    // text.
                    const auto* d = english.Find(conceptKey);
                    add(category, {conceptKey, conceptKey, d ? *d : std::string()}, (lists / "Concepts.json").string() + ": $." + category);
                }
            }
            continue;
        }

        const fs::path file = lists / (name + ".json");
        NativeLists native;
        // Without its word list a language is skipped whole; going on would also report every
        // category as missing.
        if (!ReadJson(file, native, errors)) continue;
        TextMap own;
        bool hasOwn = false;
        const fs::path ownFile = descriptions / (name + ".json");
        // The result is ignored on purpose: a malformed file has already added its error, and
        // `own` then stays empty. These descriptions are keyed by the native word, not by the
        // concept.
        ReadJson(ownFile, own, errors, true, &hasOwn);

        for (const auto& [category, concepts] : sources.concepts)
            if (!native.contains(category)) errors.push_back(file.string() + ": no category \"" + category + "\"");
        // Gathers words from all categories, so leftover descriptions can only be judged after the
        // category loop.
        std::set<std::string> described;
        for (const auto& [category, entries] : native) {
            const auto* concepts = sources.concepts.Find(category);
            if (!concepts) {
                errors.push_back(file.string() + ": $." + category + ": not a category of Concepts.json");
                continue;
            }
            perCategory[category];
            // Keep the concept order of Concepts.json, whatever the order of the file.
            for (const auto& conceptKey : *concepts) {
                const auto* word = entries.Find(conceptKey);
                // A concept without a word in this language is no fault; it is simply left out.
                if (!word) continue;
                const std::string where = file.string() + ": $." + category + "." + conceptKey;
                if (word->empty()) {
                    errors.push_back(where + ": the word is empty");
                    continue;
                }
                const auto* d = own.Find(*word);
                // Marked before `add`, so a word dropped as a clash does not also have its
                // description reported as belonging to no word.
                if (d) described.insert(*word);
                add(category, {*word, conceptKey, d ? *d : std::string()}, where);
            }
            // The loop above looks up known concepts only and would pass over an entry with an
            // unknown key in silence, so the entries are walked once more from their own side.
            for (const auto& [conceptKey, word] : entries)
                if (std::find(concepts->begin(), concepts->end(), conceptKey) == concepts->end())
                    errors.push_back(file.string() + ": $." + category + "." + conceptKey + ": not a concept of " + category);
        }
        if (hasOwn)
            for (const auto& [word, text] : own)
                if (!described.contains(word))
                    errors.push_back(ownFile.string() + ": $." + word + ": not a word of " + file.filename().string());
    }

    // Read even after earlier faults, so that one run also shows what is wrong here.
    ReadJson(content / "Leaderboard.json", sources.leaderboard, errors);
    ReadJson(content / "LibraryDefinitions.json", sources.library, errors);
    return errors.size() == errorsBefore;
}

} // namespace BoardMaker
