/*
 * Checks how found words are kept: per language, in comma-joined chunks of up to fifty words,
 * numbered from 1, beside a count of the chunks. GetLocatedWords loads a language into the
 * manager; AddWords then extends the last chunk, opens further ones and updates the counters on
 * the user record. The manager is one shared instance that remembers what it has loaded, so
 * ResetForTests stands for a new run of the game. The later tests give it damaged counts and a
 * database file locked by another connection.
 */
#include "Platform/Storage/PreferenceStore.h"
#include "Scripts/UniqueWords/UniqueWordCounterManager.h"

#include "Platform/Log/Log.h"
#include "Tests/Support/StoreFile.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Tandorel;

namespace {

class UniqueWordStore : public ::testing::Test {
protected:
    UniqueWordStore()
    {
        std::string error;
        store = Platform::PreferenceStore::Open(":memory:", error);
        // Makes this store the one the manager uses. The member is declared after store, so it
        // ends before the store is destroyed.
        scope = std::make_unique<Platform::PreferenceStore::Scope>(*store);
        // The instance outlives each test, so words loaded from another store are dropped here and
        // again in the destructor.
        manager().ResetForTests();
        Categories list;
        list["Animals"] = {"dog", "cat"};
        // dog stands in both lists, so one word can raise two counters.
        list["Food"] = {"bread", "dog"};
        categories = CategoriesHash(list);
    }
    ~UniqueWordStore() override { manager().ResetForTests(); }

    static UniqueWordCounterManager& manager() { return UniqueWordCounterManager::Instance(); }

    static std::vector<std::string> Words(const std::string& prefix, int n)
    {
        std::vector<std::string> out;
        for (int i = 0; i < n; ++i) out.push_back(prefix + std::to_string(i));
        return out;
    }

    // Loads the stored words first, since AddWords extends what has been loaded. The translation
    // at position i belongs to words[i], and at() throws if one is missing.
    void Add(const std::vector<std::string>& words, const std::vector<std::string>& translations)
    {
        manager().GetLocatedWords(Languages::English);
        manager().AddWords(Languages::English, categories, [&](size_t i) { return translations.at(i); }, words, user);
    }

    // Gives -1 for a category without a counter, to tell it from a counter at 0. Call it after
    // Add, which creates the maps it looks into.
    int Counter(const std::string& key)
    {
        const auto* counters = user.UniqueWordsCounters->Find(Languages::English);
        const int* n = counters->CategoryCounters->Find(key);
        return n ? *n : -1;
    }

    std::unique_ptr<Platform::PreferenceStore> store;
    std::unique_ptr<Platform::PreferenceStore::Scope> scope;
    CategoriesHash categories;
    PersistedUserData user;
};

} // namespace

TEST_F(UniqueWordStore, WordsGoIntoChunksOfFifty)
{
    auto first = Words("a", 12);
    Add(first, std::vector<std::string>(12, "x"));
    EXPECT_EQ(store->GetInt("wordsCounter_English_storageCounter", 0), 1);
    EXPECT_EQ(store->GetString("wordsCounter_English_1"), "a0,a1,a2,a3,a4,a5,a6,a7,a8,a9,a10,a11");

    // 12 + 40 is 52: b0 to b37 fill chunk 1 up to 50 and the last two open chunk 2.
    Add(Words("b", 40), std::vector<std::string>(40, "x"));
    EXPECT_EQ(store->GetInt("wordsCounter_English_storageCounter", 0), 2);
    EXPECT_EQ(store->GetString("wordsCounter_English_2"), "b38,b39");
    auto chunk1 = store->GetString("wordsCounter_English_1");
    EXPECT_EQ(std::count(chunk1.begin(), chunk1.end(), ','), 49) << "chunk 1 is full with 50 words";

    // Another run loads both chunks back.
    manager().ResetForTests();
    EXPECT_EQ(manager().GetLocatedWords(Languages::English).size(), 52u);
    EXPECT_TRUE(manager().GetLocatedWords(Languages::English).contains("b39"));
}

TEST_F(UniqueWordStore, AFullLastChunkIsRewrittenAndTheNextWordOpensAChunk)
{
    // Exactly 50 words fill chunk 1 and open no second one.
    Add(Words("a", 50), std::vector<std::string>(50, "x"));
    manager().ResetForTests();
    std::vector<std::pair<std::string, std::string>> writes;
    store->SetWriteObserver([&](std::string_view k, std::string_view v) { writes.emplace_back(k, v); });
    Add({"z"}, {"x"});
    // The full chunk is written again, then the new one. The count also rises to 2 but does not
    // come through the observer.
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[0].first, "wordsCounter_English_1");
    EXPECT_EQ(writes[1], std::make_pair(std::string("wordsCounter_English_2"), std::string("z")));
    EXPECT_EQ(store->GetInt("wordsCounter_English_storageCounter", 0), 2);
}

TEST_F(UniqueWordStore, CountersPerCategoryAndMixed)
{
    // dog is in two categories, cat in one, eel in none; a word passed twice counts twice.
    Add({"perro", "gato", "anguila", "perro"}, {"dog", "cat", "eel", "dog"});
    // Categories are found through the translation. dog adds to Animals and Food each time and cat
    // to Animals, which makes 3 and 2; Mixed takes every word, eel included.
    EXPECT_EQ(Counter("Animals"), 3);
    EXPECT_EQ(Counter("Food"), 2);
    EXPECT_EQ(Counter("Mixed"), 4);
    // The loaded set holds perro once, while the chunk below keeps both.
    EXPECT_EQ(manager().GetLocatedWords(Languages::English).size(), 3u);
    EXPECT_EQ(store->GetString("wordsCounter_English_1"), "perro,gato,anguila,perro");
}

TEST_F(UniqueWordStore, NoNewWordsWritesNothingButStillMakesTheCounters)
{
    std::vector<std::string> keys;
    store->SetWriteObserver([&](std::string_view k, std::string_view) { keys.emplace_back(k); });
    Add({}, {});
    EXPECT_TRUE(keys.empty());
    // 0 and not -1: the entries were made although no word came in.
    EXPECT_EQ(Counter("Animals"), 0);
    EXPECT_EQ(Counter("Food"), 0);
    EXPECT_EQ(Counter("Mixed"), 0);
}

TEST_F(UniqueWordStore, OddStoredStatesLoadAsTheyStand)
{
    // Chunk 2 missing: one empty word; adding rewrites chunk 2 starting with it.
    store->SetInt("wordsCounter_English_storageCounter", 2);
    // The gap between the two commas is kept as an empty word. The missing chunk 2 gives the same
    // empty word again, so the set has three members and not four.
    store->SetString("wordsCounter_English_1", "A,,B");
    auto& words = manager().GetLocatedWords(Languages::English);
    EXPECT_EQ(words.size(), 3u) << "A, the empty word and B";
    EXPECT_TRUE(words.contains(""));
    manager().AddWords(Languages::English, categories, [](size_t) { return std::string(); }, {"C", "D"}, user);
    // The leading comma comes from the empty word in front of C: a chunk is written back with
    // everything that was read from it.
    EXPECT_EQ(store->GetString("wordsCounter_English_2"), ",C,D");

    // A word with a comma is stored unchanged but reads back as two words.
    manager().AddWords(Languages::English, categories, [](size_t) { return std::string(); }, {"x,y"}, user);
    manager().ResetForTests();
    EXPECT_TRUE(manager().GetLocatedWords(Languages::English).contains("x"));
    EXPECT_FALSE(manager().GetLocatedWords(Languages::English).contains("x,y"));
}

TEST_F(UniqueWordStore, AMissingCountReadsTheChunksStoredInARowAndTheNextSaveKeepsThem)
{
    // A game cut off after its chunk was written but before the count: the words stay known
    // and the next save adds to them instead of writing chunk 1 over them.
    store->SetString("wordsCounter_Spanish_1", "old,words");
    // Chunk 2 does not exist, so reading stops after chunk 1 and this one is neither loaded nor
    // written.
    store->SetString("wordsCounter_Spanish_3", "apart");
    const auto& located = manager().GetLocatedWords(Languages::Spanish);
    EXPECT_EQ(located.size(), 2u);
    EXPECT_TRUE(located.contains("old") && located.contains("words"));
    manager().AddWords(Languages::Spanish, categories, [](size_t) { return std::string(); }, {"nueva"}, user);
    EXPECT_EQ(store->GetString("wordsCounter_Spanish_1"), "old,words,nueva");
    EXPECT_EQ(store->GetString("wordsCounter_Spanish_3"), "apart");
    // The save also puts back the count that was missing.
    EXPECT_EQ(store->GetInt("wordsCounter_Spanish_storageCounter", 0), 1);
    // Words compare exactly.
    EXPECT_FALSE(manager().GetLocatedWords(Languages::Spanish).contains("Nueva"));
}

TEST_F(UniqueWordStore, StoredCountsAreCheckedAgainstTheChunksThatExist)
{
    struct Case {
        const char* name;
        std::function<void(Platform::PreferenceStore&)> count;
        size_t words;         // loaded
        const char* rewrites; // the chunk the next word goes into, and its text after
        const char* text;
    };
    // Chunks 1 and 2 exist in each case. The text "2" is read as a number. A count that is no
    // number or is negative gives way to the two chunks found in a row. The huge one is cut to 3,
    // one past the last chunk, and that chunk loads as one empty word: hence 5 words and ",new".
    const Case cases[] = {
        {"a count written as text", [](auto& s) { s.SetString("wordsCounter_English_storageCounter", "2"); }, 4,
         "wordsCounter_English_2", "c,d,new"},
        {"a count far beyond the chunks", [](auto& s) { s.SetInt("wordsCounter_English_storageCounter", 2147483647); }, 5,
         "wordsCounter_English_3", ",new"},
        {"a count that is not a number", [](auto& s) { s.SetString("wordsCounter_English_storageCounter", "lots"); }, 4,
         "wordsCounter_English_2", "c,d,new"},
        {"a negative count", [](auto& s) { s.SetInt("wordsCounter_English_storageCounter", -5); }, 4, "wordsCounter_English_2",
         "c,d,new"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        auto own = Platform::PreferenceStore::Open(":memory:", error);
        // Takes the place of the fixture's store for this case and, being declared after own, ends
        // before it.
        Platform::PreferenceStore::Scope scope(*own);
        own->SetString("wordsCounter_English_1", "a,b");
        own->SetString("wordsCounter_English_2", "c,d");
        c.count(*own);
        // The manager still holds the words of the case before. The reset has to come before the
        // load below, or the new count would not be read.
        manager().ResetForTests();
        Platform::Log::Capture log;
        EXPECT_EQ(manager().GetLocatedWords(Languages::English).size(), c.words);
        // A count that has to be corrected logs one error; text that reads as a number logs none.
        EXPECT_EQ(log.Errors().size(), std::string(c.name) == "a count written as text" ? 0u : 1u);
        manager().AddWords(Languages::English, categories, [](size_t) { return std::string(); }, {"new"}, user);
        EXPECT_EQ(own->GetString(c.rewrites), c.text);
        EXPECT_EQ(own->GetString("wordsCounter_English_1"), "a,b") << "the first chunk is never written over";
    }
}

namespace {

// The word store on a database file, which another program can lock and read.
class UniqueWordFileStore : public UniqueWordStore {
protected:
    // The base has put the in-memory store in force by now. Opening the file afterwards makes the
    // file's store the one the manager writes to.
    UniqueWordFileStore()
    {
        std::string error;
        EXPECT_TRUE(file.Open(error)) << error;
    }
    // Reads through a second connection, so it sees what is in the database and not what the
    // game's store still holds back.
    std::string OtherRead(const std::string& key) { return file.Other().Value(key); }

    TestSupport::StoreFile file;
};

} // namespace

// A save writes the last chunk and those it opens, never the full ones before, and the count
// goes in with them: by the time a chunk is in the database, the count naming it is too.
TEST_F(UniqueWordFileStore, ASaveWritesOnlyTheLastChunksAndTheirCountInOneGo)
{
    // 160 words make three chunks of 50 and a fourth of 10.
    Add(Words("a", 160), std::vector<std::string>(160, "x"));
    ASSERT_EQ(OtherRead("wordsCounter_English_storageCounter"), "4");
    manager().ResetForTests(); // a later run

    std::vector<std::string> keys;
    std::vector<std::string> countAtEachWrite;
    file.store->SetWriteObserver([&](std::string_view key, std::string_view) {
        keys.emplace_back(key);
        // Asked at the moment a chunk is reported as written. A 4 here would mean that the chunk
        // went in ahead of its count.
        countAtEachWrite.push_back(OtherRead("wordsCounter_English_storageCounter"));
    });
    // b0 to b39 fill chunk 4 and the last five open chunk 5. Chunks 1 to 3 are full and stay out
    // of the list of writes.
    Add(Words("b", 45), std::vector<std::string>(45, "x"));
    EXPECT_EQ(keys, (std::vector<std::string> {"wordsCounter_English_4", "wordsCounter_English_5"}));
    EXPECT_EQ(countAtEachWrite, (std::vector<std::string> {"5", "5"}));
    EXPECT_EQ(OtherRead("wordsCounter_English_5"), "b40,b41,b42,b43,b44");

    manager().ResetForTests();
    const auto& located = manager().GetLocatedWords(Languages::English);
    EXPECT_EQ(located.size(), 205u);
    EXPECT_TRUE(located.contains("a0") && located.contains("a159") && located.contains("b44"));
}

// Saves that meet another program's lock are kept whole, one after the other, and go in
// together when the lock goes; nothing of them reaches the database before.
TEST_F(UniqueWordFileStore, SavesBehindALockGoInWholeWhenTheLockGoes)
{
    // Two places stay free in chunk 1, so the saves below reach over three chunks.
    Add(Words("a", 48), std::vector<std::string>(48, "x"));
    // BEGIN IMMEDIATE takes SQLite's write lock at once, without waiting for a first write. Until
    // the COMMIT the game's saves cannot go in, while reading still works.
    file.Other().Run("BEGIN IMMEDIATE");
    Platform::Log::Capture log;
    // b0 and b1 fill chunk 1 and b2 opens chunk 2.
    Add(Words("b", 3), std::vector<std::string>(3, "x"));
    // Builds on the save before, which is still waiting: c0 to c48 fill chunk 2 and the last
    // eleven words open chunk 3.
    Add(Words("c", 60), std::vector<std::string>(60, "x"));
    EXPECT_TRUE(file.store->HasPendingWrites());
    EXPECT_EQ(OtherRead("wordsCounter_English_storageCounter"), "1");
    EXPECT_EQ(OtherRead("wordsCounter_English_2"), "");
    EXPECT_EQ(file.store->GetInt("wordsCounter_English_storageCounter", 0), 3) << "the game reads what is kept";
    file.Other().Run("COMMIT");
    // Comes after the COMMIT, since the writes can go in only once the lock is gone.
    EXPECT_TRUE(file.store->FlushPendingWrites());
    EXPECT_EQ(OtherRead("wordsCounter_English_storageCounter"), "3");
    EXPECT_EQ(OtherRead("wordsCounter_English_3"), "c49,c50,c51,c52,c53,c54,c55,c56,c57,c58,c59");

    manager().ResetForTests();
    const auto& located = manager().GetLocatedWords(Languages::English);
    // 48 + 3 + 60: both waiting saves arrived and neither replaced the other.
    EXPECT_EQ(located.size(), 111u);
    EXPECT_TRUE(located.contains("a47") && located.contains("b2") && located.contains("c0") && located.contains("c59"));
}
