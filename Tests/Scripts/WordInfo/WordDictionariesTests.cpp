/*
 * Runs word lookups against small JSON files written to a temporary content folder. Each test
 * writes its description files first and then asks for words, since a language is loaded by the
 * first lookup that needs it. The lookups cover the matching of keys without regard to case, the
 * placeholder given for a miss, the English text borrowed for a blank description, and files that
 * can't be used. Loaded entries are shared between lookups and placeholders are not, so several
 * checks compare the returned pointers as well as the fields.
 */
#include "Platform/Log/Log.h"
#include "Platform/Storage/Resources.h"
#include "Platform/Time/Clock.h"
#include "Scripts/WordInfo/WordDictionaries.h"
#include "Tests/Support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

using namespace Tandorel;

namespace {

const std::string Placeholder(WordsDictionary::PlaceholderDescription);

// A content folder holding the given description files.
class Dictionaries : public ::testing::Test {
protected:
    // Call this before the first lookup in that language. It may run after the dictionaries member
    // is constructed, because construction loads no descriptions.
    void Write(const std::string& language, const std::string& text)
    {
        folder.Write("Descriptions/" + language + "/descriptions.json", text);
    }

    // The order of these members matters. The folder must exist before the resources take its
    // path, and both scopes are in place before the dictionaries are made. Members are destroyed
    // in reverse, so the dictionaries go first, while clock, resources and folder still exist.
    Platform::ManualClock clock;
    Platform::Clock::Scope clockScope {clock};
    TestSupport::TempFolder folder;
    Platform::Resources resources {folder.Path()};
    Platform::Resources::Scope scope {resources};
    WordDictionaries dictionaries;
};

} // namespace

TEST_F(Dictionaries, TheLastEntryOfWordsThatDifferOnlyInCaseWins)
{
    Write("Spanish", R"([{"word":"Gato","translation":"cat","description":"first"},)"
                     R"({"word":"perro","translation":"dog","description":"a dog"},)"
                     R"({"word":"GATO","translation":"cat","description":"second"}])");
    auto first = dictionaries.GetWordInfoData(Languages::Spanish, "gato");
    EXPECT_EQ(first->Word, "GATO");
    EXPECT_EQ(first->Description, "second");
    // This compares pointers, not texts: every spelling must reach the same stored entry, not an
    // equal copy.
    for (const char* asked : {"Gato", "GATO", "gAtO"}) EXPECT_EQ(dictionaries.GetWordInfoData(Languages::Spanish, asked), first) << asked;
    // Three entries leave two keys, because "Gato" and "GATO" share one and the later entry
    // replaces the earlier.
    EXPECT_EQ(dictionaries.Dictionary(Languages::Spanish).Size(), 2u);
}

TEST_F(Dictionaries, CaseIsIgnoredByTheInvariantRulesInEveryScript)
{
    Write("Turkish", R"([{"word":"ilik","translation":"marrow","description":"dotted"},)"
                     R"({"word":"ılık","translation":"lukewarm","description":"dotless"},)"
                     R"({"word":"straße","translation":"street","description":"sharp s"}])");
    Write("Russian", R"([{"word":"ёж","translation":"hedgehog","description":"ёж"}])");
    // Without culture rules both Turkish i's upper-case to I, so the later entry takes the key.
    EXPECT_EQ(dictionaries.GetWordInfoData(Languages::Turkish, "ILIK")->Description, "dotless");
    EXPECT_EQ(dictionaries.GetWordInfoData(Languages::Turkish, "ilik")->Description, "dotless");
    // ß has no single upper-case letter of its own and stays ß, so STRASSE is another word.
    EXPECT_EQ(dictionaries.GetWordInfoData(Languages::Turkish, "STRAßE")->Description, "sharp s");
    EXPECT_EQ(dictionaries.GetWordInfoData(Languages::Turkish, "STRASSE")->Translation, "");
    EXPECT_EQ(dictionaries.GetWordInfoData(Languages::Russian, "ЁЖ")->Translation, "hedgehog");
}

TEST_F(Dictionaries, AMissGivesANewPlaceholderEveryTime)
{
    Write("English", R"([{"word":"cat","translation":"cat","description":"A cat."}])");
    auto a = dictionaries.GetWordInfoData(Languages::English, "zebra");
    auto b = dictionaries.GetWordInfoData(Languages::English, "zebra");
    EXPECT_EQ(a->Word, "zebra");
    EXPECT_EQ(a->Translation, "");
    EXPECT_EQ(a->Description, Placeholder);
    EXPECT_NE(a, b);
    // Changing one placeholder must not show in the next. If misses shared one object, a caller's
    // edit would leak into every later miss.
    a->Description = "changed";
    EXPECT_EQ(dictionaries.GetWordInfoData(Languages::English, "zebra")->Description, Placeholder);
}

TEST_F(Dictionaries, BlankDescriptionsBorrowTheEnglishOneOnce)
{
    Write("English", R"([{"word":"cat","translation":"cat","description":"A small furry pet."},)"
                     R"({"word":"dog","translation":"dog","description":""}])");
    // The raw string keeps the backslashes, so the JSON parser decodes the escapes: the
    // description of "perro" becomes a space, a tab and a no-break space. All three must count as
    // blank for the entry to borrow.
    Write("Spanish", R"([{"word":"gato","translation":"CAT","description":""},)"
                     R"({"word":"perro","translation":"dog","description":" \t\u00a0"},)"
                     R"({"word":"cebra","translation":"zebra","description":""},)"
                     R"({"word":"nada","translation":"  ","description":""},)"
                     R"({"word":"lobo","translation":"wolf","description":"Su propia."}])");

    // Found in English ignoring case, and kept in the Spanish entry.
    auto gato = dictionaries.GetWordInfoData(Languages::Spanish, "gato");
    EXPECT_EQ(gato->Description, "A small furry pet.");
    EXPECT_EQ(dictionaries.Dictionary(Languages::Spanish).Get("gato")->Description, "A small furry pet.");
    // The English entry is blank itself: the borrowed text is blank, and English never borrows.
    EXPECT_EQ(dictionaries.GetWordInfoData(Languages::Spanish, "perro")->Description, "");
    EXPECT_EQ(dictionaries.GetWordInfoData(Languages::English, "dog")->Description, "");
    // No English entry for the translation: the placeholder text.
    EXPECT_EQ(dictionaries.GetWordInfoData(Languages::Spanish, "cebra")->Description, Placeholder);
    // A blank translation has nothing to borrow from.
    EXPECT_EQ(dictionaries.GetWordInfoData(Languages::Spanish, "nada")->Description, "");
    // A description of its own stays.
    EXPECT_EQ(dictionaries.GetWordInfoData(Languages::Spanish, "lobo")->Description, "Su propia.");
    // A placeholder never borrows: its description is not blank.
    auto miss = dictionaries.GetWordInfoData(Languages::Spanish, "unicornio");
    EXPECT_EQ(miss->Description, Placeholder);
}

TEST_F(Dictionaries, EnglishIsLoadedOnlyWhenABorrowingNeedsIt)
{
    Write("English", R"([{"word":"cat","translation":"cat","description":"A cat."}])");
    Write("Spanish", R"([{"word":"lobo","translation":"wolf","description":"Su propia."},)"
                     R"({"word":"gato","translation":"cat","description":""}])");
    // This entry has a description of its own, so the lookup must finish without touching English.
    // The blank "gato" below is what triggers the load.
    dictionaries.GetWordInfoData(Languages::Spanish, "lobo");
    EXPECT_FALSE(dictionaries.IsLoaded(Languages::English));
    dictionaries.GetWordInfoData(Languages::Spanish, "gato");
    EXPECT_TRUE(dictionaries.IsLoaded(Languages::English));
}

TEST_F(Dictionaries, AMissingOrMalformedFileIsLoggedOnceAndAnsweredWithPlaceholders)
{
    struct Case {
        Languages language;
        const char* file;     // null: no file
        const char* mention;  // part of the one error line
    };
    // One bad entry rejects the whole file. The first entry is well formed, yet looking up "gato"
    // below must give the placeholder, and the error must name the second entry by its zero-based
    // position.
    Write("Spanish", R"([{"word":"gato"},{"word":7}])");
    Write("German", R"([{"word":"Katze")");
    // This is valid JSON, so it passes the parser and has to be caught by a separate check, as
    // does the object in the next file.
    Write("French", "null");
    Write("Italian", R"({"word":"gatto"})");
    const Case cases[] = {
        {Languages::Dutch, nullptr, "missing"},
        {Languages::Spanish, "Spanish", "$[1].word"},
        {Languages::German, "German", "malformed"},
        {Languages::French, "French", "holds no entries"},
        {Languages::Italian, "Italian", "expected an array"},
    };
    for (const auto& c : cases) {
        // A new capture for each language keeps the counts apart. Both lookups run inside it, so a
        // single error shows that the second one did not report the failure again.
        Platform::Log::Capture log;
        auto first = dictionaries.GetWordInfoData(c.language, "gato");
        auto again = dictionaries.GetWordInfoData(c.language, "gato");
        const auto path = WordsDictionary::ResourcePath(c.language);
        // The count has to be asserted before the first error is indexed below.
        ASSERT_EQ(log.Errors().size(), 1u) << path;
        EXPECT_NE(log.Errors()[0].find("\"" + path + "\""), std::string::npos) << log.Errors()[0];
        EXPECT_NE(log.Errors()[0].find(c.mention), std::string::npos) << log.Errors()[0];
        EXPECT_EQ(first->Word, "gato");
        EXPECT_EQ(first->Description, Placeholder);
        EXPECT_NE(first, again);
    }
}
