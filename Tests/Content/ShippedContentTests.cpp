// Walks the shipped content folder and fails, with the resource path and the broken rule, for
// any breach of the rules the game relies on or of the board maker's rules.

#include "Platform/Json/Json.h"
#include "Platform/Storage/Resources.h"
#include "Platform/Time/Clock.h"
#include "Scripts/Game/WordsHelper.h"
#include "Tests/Content/ContentRules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <set>

using namespace Tandorel;
using Platform::Json::EnumName;
namespace fs = std::filesystem;

namespace {

const fs::path ContentFolder = fs::path(TANDOREL_SOURCE_DIR) / "Content";

// Breaches become test failures here, at most 40 of them, followed by one line that counts the
// rest: 55 breaches give 40 failures and "... and 15 more breaches", while exactly 40 give no such
// line.
void Report(const ContentRules::Breaches& breaches)
{
    const size_t shown = std::min<size_t>(breaches.size(), 40);
    for (size_t i = 0; i < shown; ++i) ADD_FAILURE() << breaches[i];
    if (breaches.size() > shown) ADD_FAILURE() << "... and " << breaches.size() - shown << " more breaches";
}

// Checks append to the breach list instead of asserting, so a test goes on past a broken resource
// and one run names as many faults as it can. The list turns into failures only in TearDown, and
// each test starts with an empty one.
class ShippedContent : public ::testing::Test {
protected:
    // Reads one resource as a T. A missing file, unreadable JSON and a JSON null each add a breach
    // and come back as an empty optional, so callers may skip an empty result without reporting it
    // again.
    template <class T>
    std::optional<T> Load(const std::string& path)
    {
        auto text = resources.LoadText(path);
        if (!text) {
            breaches.push_back(path + ": the resource is missing (every built-in resource must exist)");
            return std::nullopt;
        }
        auto read = Platform::Json::Read<T>(*text);
        if (!read.Ok()) {
            breaches.push_back(path + ": not valid JSON of its record: " + read.error);
            return std::nullopt;
        }
        if (!read.value) breaches.push_back(path + ": holds no record");
        return std::move(read.value);
    }

    void TearDown() override { Report(breaches); }

    // The clock stands before the scope that refers to it: members are built in this order and
    // destroyed in reverse, so the scope ends while its clock still exists.
    Platform::ManualClock clock;
    Platform::Clock::Scope clockScope {clock};
    Platform::Resources resources {ContentFolder};
    ContentRules::Breaches breaches;
};

} // namespace

TEST_F(ShippedContent, TheFourFixedResourcesExistAndRead)
{
    // The results are dropped on purpose, since Load itself records what is missing or unreadable.
    Load<AvailableBoards>("Boards/AvailableBoards");
    Load<Categories>("CategoriesSet");
    Load<InitialData>("InitialData");
    Load<LibraryDefinitions>("LibraryDefinitions");
}

TEST_F(ShippedContent, TheIndexListsEveryLanguageAndCategoryWithEnoughBoards)
{
    auto index = Load<AvailableBoards>("Boards/AvailableBoards");
    auto categories = Load<Categories>("CategoriesSet");
    if (!index || !categories) return;
    ContentRules::CheckIndex(*index, *categories, 3, 5, breaches);
    // Counts board names over all languages and categories; a category without a board list adds
    // nothing.
    size_t boards = 0;
    for (const auto& [language, entry] : index->Languages)
        for (const auto& [category, list] : entry.Categories)
            if (list.Boards)
                for (const auto& [difficulty, names] : *list.Boards) boards += names.size();
    EXPECT_GE(boards, 1400u) << "about 1,500 boards are shipped";
}

TEST_F(ShippedContent, TheSeedHoldsThreeListsOf150Players)
{
    if (auto seed = Load<InitialData>("InitialData")) ContentRules::CheckSeed(*seed, 150, breaches);
}

TEST_F(ShippedContent, TheLadderHasAtLeast20GrowingLevels)
{
    if (auto ladder = Load<LibraryDefinitions>("LibraryDefinitions")) ContentRules::CheckLadder(*ladder, 20, breaches);
}

TEST_F(ShippedContent, EveryLanguageHasAFullDictionary)
{
    auto categories = Load<Categories>("CategoriesSet");
    if (!categories) return;
    // Walks the enum by number, so the languages must be numbered from 0 without gaps up to
    // LanguageCount.
    for (int l = 0; l < LanguageCount; ++l) {
        const auto language = static_cast<Languages>(l);
        const auto path = WordsDictionary::ResourcePath(language);
        if (auto entries = Load<std::vector<WordInfoData>>(path))
            ContentRules::CheckDictionary(path, language, *entries, *categories, 40, breaches);
    }
    // English describes every concept of the category list.
    if (auto english = Load<std::vector<WordInfoData>>(WordsDictionary::ResourcePath(Languages::English))) {
        WordsDictionary dictionary;
        dictionary.Load(*english);
        // In the English dictionary the Translation is the word itself, so a word counts as
        // described only when the entry returned for it carries exactly that text.
        for (const auto& [key, words] : *categories)
            for (const auto& word : words)
                if (dictionary.Get(word)->Translation != word)
                    breaches.push_back("Descriptions/English/descriptions: no entry for \"" + word + "\" of CategoriesSet/" + key);
    }
}

// One pass over the index loads each listed board once and gathers what can be judged only across
// boards: distinct words per category and language, closing words, and the directions used. The
// folder is then searched for files that the pass did not meet.
TEST_F(ShippedContent, EveryBoardKeepsTheBoardAndLayoutRules)
{
    auto index = Load<AvailableBoards>("Boards/AvailableBoards");
    auto categories = Load<Categories>("CategoriesSet");
    if (!index || !categories) return;

    std::set<std::string> listed;
    for (int l = 0; l < LanguageCount; ++l) {
        const auto language = static_cast<Languages>(l);
        const auto name = EnumName(language);
        const auto* entry = index->Languages.Find(name);
        if (!entry) continue; // reported by the index test
        WordsDictionary dictionary;
        // When the dictionary cannot be read it stays empty and the boards are still checked
        // against it, so one bad dictionary can bring further breaches with it.
        if (auto entries = Load<std::vector<WordInfoData>>(WordsDictionary::ResourcePath(language))) dictionary.Load(*entries);

        std::set<std::string> languageWords;
        std::set<int> directions;
        std::map<std::string, std::string> closings; // board path -> closing word
        for (const auto& [category, list] : entry->Categories) {
            if (!list.Boards) continue;
            std::set<std::string> categoryWords;
            for (const auto& [difficulty, names] : *list.Boards)
                for (const auto& board : names) {
                    const std::string path = BoardResourcePath(name, category, difficulty, board);
                    // Noted before the board is loaded, so a listed file that cannot be read is
                    // reported for that alone and not also as unlisted.
                    listed.insert(path);
                    auto data = Load<BoardData>(path); // every board the index lists has its file
                    if (!data) continue;
                    ContentRules::BoardContext context {language, difficulty, category, &dictionary, &*categories};
                    std::vector<std::string> words;
                    // Besides adding breaches, this hands back the words the board hides, which
                    // feed the two sets below.
                    ContentRules::CheckBoard(path, *data, context, breaches, &words);
                    ContentRules::CheckLayout(path, *data, difficulty, breaches);
                    closings[path] = ContentRules::ClosingWord(*data);
                    categoryWords.insert(words.begin(), words.end());
                    languageWords.insert(words.begin(), words.end());
                    for (const auto& p : data->Placements) directions.insert(static_cast<int>(p.Direction));
                }
            // Sets count a word once however many boards hide it: boards with CAT, DOG and DOG,
            // FOX need a UniqueWordsCount of 3. Mixed is left to the check after this loop,
            // because its count covers the words of the whole language.
            if (category != "Mixed" && list.UniqueWordsCount != static_cast<int>(categoryWords.size()))
                breaches.push_back("Boards/AvailableBoards: " + name + "/" + category + " has UniqueWordsCount "
                                   + std::to_string(list.UniqueWordsCount) + " but its boards hide " + std::to_string(categoryWords.size())
                                   + " distinct words");
        }
        if (const auto* mixed = entry->Categories.Find("Mixed"); mixed && mixed->UniqueWordsCount != static_cast<int>(languageWords.size()))
            breaches.push_back("Boards/AvailableBoards: " + name + "/Mixed has UniqueWordsCount " + std::to_string(mixed->UniqueWordsCount)
                               + " but the language's boards hide " + std::to_string(languageWords.size()) + " distinct words");
        ContentRules::CheckClosingRepeats(name, closings, breaches);
        // Directions were stored as numbers, so this finds those of the eight that no board of the
        // language uses.
        for (int d = 0; d < 8; ++d)
            if (!directions.contains(d))
                breaches.push_back("Boards/" + name + ": no board lies a word " + EnumName(static_cast<Direction>(d)));
    }

    // No board file outside the index: a stale or hand-made board is never dealt.
    for (const auto& file : fs::recursive_directory_iterator(ContentFolder / "Boards")) {
        if (!file.is_regular_file()) continue;
        // Brought to the form of the listed paths: relative to the content folder, without
        // extension and with forward slashes on each platform. Boards of a language that the index
        // lacks were not listed above, so their files are reported here.
        auto relative = fs::relative(file.path(), ContentFolder).replace_extension().generic_string();
        if (relative != "Boards/AvailableBoards" && !listed.contains(relative))
            breaches.push_back(relative + ": a board file that the index does not list");
    }
}
