/*
 * Tests a store of keys and values in an SQLite file, from plain reads and writes to locked,
 * damaged and wrongly shaped databases. A write goes straight to the file, or stays in memory
 * while the database is locked or writes are held, and a later flush or release stores it. Reads
 * see the values in memory before those in the file. Most of the lock tests use a second
 * connection, which takes the lock and shows what the file really holds.
 */
#include "Platform/Log/Log.h"
#include "Platform/Storage/PreferenceStore.h"
#include "Tests/Support/DamagedStore.h"
#include "Tests/Support/OtherConnection.h"
#include "Tests/Support/TempFolder.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

using namespace Platform;

TEST(PreferenceStore, MissingValuesReadAsEmptyTextAndTheDefault)
{
    std::string error;
    // SQLite keeps this database in memory for as long as its connection is open, so the test
    // starts empty and leaves no file.
    auto store = PreferenceStore::Open(":memory:", error);
    ASSERT_TRUE(store) << error;
    // A missing key and a stored empty text both read as "", so only HasKey tells them apart.
    EXPECT_EQ(store->GetString("nothing"), "");
    EXPECT_EQ(store->GetInt("nothing", 42), 42);
    EXPECT_FALSE(store->HasKey("nothing"));
}

TEST(PreferenceStore, TextAndIntegersByKeyOverwriteInPlace)
{
    std::string error;
    auto store = PreferenceStore::Open(":memory:", error);
    ASSERT_TRUE(store) << error;
    EXPECT_TRUE(store->SetString("userData", "{\"a\":\"тест\"}"));
    EXPECT_TRUE(store->SetInt("wordsCounter_English_storageCounter", 3));
    EXPECT_EQ(store->GetString("userData"), "{\"a\":\"тест\"}");
    EXPECT_EQ(store->GetInt("wordsCounter_English_storageCounter", 0), 3);
    EXPECT_TRUE(store->SetString("userData", ""));
    EXPECT_TRUE(store->HasKey("userData")) << "the empty text is a stored value";
    EXPECT_EQ(store->GetString("userData"), "");
    // A text value is not an integer, and the other way round reads the number's text.
    EXPECT_EQ(store->GetInt("userData", -1), -1);
    EXPECT_EQ(store->GetString("wordsCounter_English_storageCounter"), "3");
    // Keys are exact and may hold any character.
    EXPECT_TRUE(store->SetString("key with 'quote' and \"more\"; DROP TABLE preferences;--", "x"));
    // The key holds SQL and still reads back whole. Pasted into a statement, its first single
    // quote would end the text there, so keys have to be passed as bound values.
    EXPECT_EQ(store->GetString("key with 'quote' and \"more\"; DROP TABLE preferences;--"), "x");
    EXPECT_EQ(store->GetString("USERDATA"), "");
}

TEST(PreferenceStore, ValuesSurviveReopeningTheFile)
{
    TestSupport::TempFolder folder;
    // The nested folder is not there yet, and SQLite creates a file but no folders, so Open has to
    // make it.
    auto path = (folder.Path() / "nested" / "preferences.sqlite").string();
    std::string error;
    {
        // This store closes at the end of the block, so the values read afterwards can only come
        // from the file.
        auto store = PreferenceStore::Open(path, error);
        ASSERT_TRUE(store) << error;
        store->SetString("history", "[1,2,3]");
        store->SetInt("n", -7);
    }
    auto again = PreferenceStore::Open(path, error);
    ASSERT_TRUE(again) << error;
    EXPECT_EQ(again->GetString("history"), "[1,2,3]");
    EXPECT_EQ(again->GetInt("n", 0), -7);
}

TEST(PreferenceStore, AFileThatIsNotADatabaseIsReportedNotOverwritten)
{
    TestSupport::TempFolder folder;
    // SQLite takes an empty file for a new database, so the file needs content that is not an
    // SQLite header.
    auto file = folder.Write("preferences.sqlite", "this is not a database, and it is long enough to have a header");
    std::string error;
    auto store = PreferenceStore::Open(file.string(), error);
    EXPECT_FALSE(store);
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    std::ifstream in(file);
    std::string first;
    std::getline(in, first);
    // A search from the end limited to position 0 asks whether the line begins with this text,
    // which shows the file was left as it was.
    EXPECT_EQ(first.rfind("this is not a database", 0), 0u);
}

namespace {

using TestSupport::OtherConnection;

// The path is built from the folder, so the folder must stay declared first. Each Open gives a
// separate store on the same file, which lets a test close one and start the next. Tests declare
// this before the store, so the folder outlives it. A failed Open marks the test as failed and
// returns null.
struct FileStore {
    TestSupport::TempFolder folder;
    std::string path = (folder.Path() / "preferences.sqlite").string();
    std::unique_ptr<PreferenceStore> Open()
    {
        std::string error;
        auto store = PreferenceStore::Open(path, error);
        EXPECT_TRUE(store) << error;
        return store;
    }
};

} // namespace

TEST(PreferenceStore, TextThatIsAWholeNumberReadsAsThatNumber)
{
    std::string error;
    auto store = PreferenceStore::Open(":memory:", error);
    ASSERT_TRUE(store) << error;
    struct Case { const char* text; int expected; };
    // White space around the number and one sign are accepted; a fraction, an exponent or a second
    // number is not. 2147483647 is the largest 32-bit integer, and one more gives the default,
    // neither wrapped nor cut to the limit. No text here stands for -1 itself, so -1 always means
    // the default.
    for (auto c : {Case {"1", 1}, Case {" 12\n", 12}, Case {"+3", 3}, Case {"-4", -4}, Case {"2147483647", 2147483647},
                   Case {"1.0", -1}, Case {"1e3", -1}, Case {"abc", -1}, Case {"", -1}, Case {"++1", -1},
                   Case {"2147483648", -1}, Case {"99999999999999999999", -1}, Case {"1 2", -1}}) {
        store->SetString("n", c.text);
        EXPECT_EQ(store->GetInt("n", -1), c.expected) << "\"" << c.text << "\"";
    }
}

TEST(PreferenceStore, AWriteThatMeetsALockIsKeptAndWrittenLater)
{
    FileStore file;
    auto store = file.Open();
    store->SetString("history", "old");
    std::vector<std::string> observed;
    // The observer is set after the first write, so "history" does not appear in its record.
    store->SetWriteObserver([&](std::string_view key, std::string_view value) { observed.push_back(std::string(key) + "=" + std::string(value)); });
    OtherConnection other(file.path);
    // BEGIN IMMEDIATE takes SQLite's write lock at once, before anything is written, and the store
    // cannot write until the COMMIT.
    other.Run("BEGIN IMMEDIATE");
    Log::Capture log;
    // False means here that the value is not in the file yet, not that it is lost.
    EXPECT_FALSE(store->SetString("userData", "first"));
    EXPECT_FALSE(store->SetInt("wordsCounter_English_storageCounter", 2));
    // A later write to the same key replaces the kept one, so "first" never reaches the file or
    // the observer.
    EXPECT_FALSE(store->SetString("userData", "second"));
    EXPECT_TRUE(store->HasPendingWrites());
    EXPECT_EQ(store->GetString("userData"), "second") << "reads see the kept write";
    EXPECT_EQ(store->GetInt("wordsCounter_English_storageCounter", 0), 2);
    EXPECT_FALSE(store->FlushPendingWrites()) << "still locked";
    EXPECT_EQ(log.Errors().size(), 1u) << "one line for the whole busy spell";
    EXPECT_TRUE(observed.empty());

    other.Run("COMMIT");
    EXPECT_TRUE(store->FlushPendingWrites());
    EXPECT_FALSE(store->HasPendingWrites());
    // The observer hears of a write only once it is stored, and only of text: the counter went in
    // with the same flush and is not listed.
    EXPECT_EQ(observed, std::vector<std::string>({"userData=second"}));
    EXPECT_EQ(other.Value("userData"), "second");
    EXPECT_EQ(other.Value("wordsCounter_English_storageCounter"), "2");
    EXPECT_TRUE(store->SetString("userData", "third")) << "writes go straight through again";
}

// Writes made together are in the database together or not at all: behind a lock all of them
// are kept (and read back), and the next flush writes them in one transaction; a key refused
// for the run is left out and the others still go in.
TEST(PreferenceStore, WritesMadeTogetherAreStoredTogetherOrKeptTogether)
{
    FileStore file;
    auto store = file.Open();
    std::vector<std::string> observed;
    store->SetWriteObserver([&](std::string_view key, std::string_view value) { observed.push_back(std::string(key) + "=" + std::string(value)); });
    // An entry holds text or an integer, and a group may mix them.
    const std::vector<PreferenceStore::Entry> save {{"chunk_1", "a,b"}, {"chunk_2", "c"}, {"count", 2}};
    EXPECT_TRUE(store->WriteTogether(save));
    EXPECT_EQ(store->GetString("chunk_2"), "c");
    EXPECT_EQ(store->GetInt("count", 0), 2);
    EXPECT_EQ(observed, std::vector<std::string>({"chunk_1=a,b", "chunk_2=c"}));
    EXPECT_TRUE(store->WriteTogether({})) << "nothing to write";

    OtherConnection other(file.path);
    other.Run("BEGIN IMMEDIATE");
    Log::Capture log;
    const std::vector<PreferenceStore::Entry> next {{"chunk_2", "c,d"}, {"count", 3}, {"chunk_3", "e"}};
    EXPECT_FALSE(store->WriteTogether(next));
    EXPECT_TRUE(store->HasPendingWrites());
    EXPECT_EQ(store->GetString("chunk_2"), "c,d") << "reads see what is kept";
    EXPECT_EQ(store->GetInt("count", 0), 3);
    EXPECT_EQ(log.Errors().size(), 1u);
    other.Run("COMMIT");
    // The count was 2 before the locked group and chunk_3 did not exist, so either of them going
    // in alone would show here. The second connection gives "" for a key that has no row.
    EXPECT_EQ(other.Value("count"), "2") << "none of them went in";
    EXPECT_EQ(other.Value("chunk_3"), "");
    EXPECT_TRUE(store->FlushPendingWrites());
    EXPECT_EQ(other.Value("count"), "3");
    EXPECT_EQ(other.Value("chunk_3"), "e");

    // This closes the key to writing without any failed read. The group then returns false
    // although the count is stored, so a false from WriteTogether does not prove that nothing was
    // written.
    store->MakeReadOnly("chunk_3");
    EXPECT_FALSE(store->WriteTogether(std::vector<PreferenceStore::Entry> {{"chunk_3", "x"}, {"count", 4}}));
    EXPECT_EQ(other.Value("chunk_3"), "e") << "the refused key is kept as it is";
    EXPECT_EQ(other.Value("count"), "4") << "the others are written";
}

// Writes made together behind a single kept write wait their turn, even once the lock has
// gone: going in first would let the older kept value be written over them by the next flush.
TEST(PreferenceStore, WritesMadeTogetherBehindAKeptWriteGoInAfterIt)
{
    FileStore file;
    auto store = file.Open();
    OtherConnection other(file.path);
    other.Run("BEGIN IMMEDIATE");
    Log::Capture log;
    EXPECT_FALSE(store->SetString("chunk_1", "old"));
    // The lock is gone before the group is written, so the only thing left to hold the group back
    // is the kept "old".
    other.Run("COMMIT");
    const std::vector<PreferenceStore::Entry> save {{"chunk_1", "new"}, {"count", 1}};
    EXPECT_FALSE(store->WriteTogether(save)) << "kept behind the earlier write";
    // Even the count, which has no earlier write of its own, waits, since a group is not split.
    EXPECT_EQ(other.Value("count"), "");
    EXPECT_EQ(store->GetString("chunk_1"), "new");
    EXPECT_TRUE(store->FlushPendingWrites());
    EXPECT_EQ(other.Value("chunk_1"), "new");
    EXPECT_EQ(other.Value("count"), "1");
}

// Held writes are read back at once but neither stored nor reported written; released, they go
// in together in the order they were made, and a release that meets a lock keeps them for the
// next flush with one error line.
TEST(PreferenceStore, HeldWritesAreReadBackAndStoredInOrderWhenReleased)
{
    FileStore file;
    auto store = file.Open();
    std::vector<std::string> observed;
    store->SetWriteObserver([&](std::string_view key, std::string_view value) { observed.push_back(std::string(key) + "=" + std::string(value)); });
    ASSERT_TRUE(store->SetString("userData", "stored"));
    // Clears the report of the first write, so that the record holds only what the release brings.
    observed.clear();
    OtherConnection other(file.path);
    Log::Capture log;

    store->HoldWrites();
    EXPECT_FALSE(store->SetString("leaderboard", "first")) << "not written yet";
    EXPECT_FALSE(store->SetString("userData", "held"));
    // This group replaces the held "first" under the same key and adds an integer to what is held.
    EXPECT_FALSE(store->WriteTogether(std::vector<PreferenceStore::Entry> {{"count", 2}, {"leaderboard", "second"}}));
    EXPECT_EQ(store->GetString("userData"), "held") << "reads see what is held";
    EXPECT_EQ(store->GetString("leaderboard"), "second");
    EXPECT_EQ(store->GetInt("count", 0), 2);
    // Held writes do not count as pending ones. The flush returns true and leaves them alone, so
    // flushing does not end a hold.
    EXPECT_FALSE(store->HasPendingWrites()) << "nothing met a busy database";
    EXPECT_TRUE(store->FlushPendingWrites()) << "a flush waits for the release";
    EXPECT_EQ(other.Value("userData"), "stored") << "nothing reached the file";
    // The one row is the userData stored before the hold; leaderboard and count are new keys and
    // have no row yet.
    EXPECT_EQ(other.Text("SELECT count(*) FROM preferences"), "1");
    EXPECT_TRUE(observed.empty());

    EXPECT_TRUE(store->ReleaseWrites());
    EXPECT_EQ(other.Value("userData"), "held");
    EXPECT_EQ(other.Value("leaderboard"), "second");
    EXPECT_EQ(other.Value("count"), "2");
    // The key leaderboard was first written before userData and keeps that place, though its value
    // is the later "second". The count is an integer and is not reported.
    EXPECT_EQ(observed, std::vector<std::string>({"leaderboard=second", "userData=held"}));
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_TRUE(store->SetString("userData", "straight")) << "writes go straight through again";

    store->HoldWrites();
    store->SetString("history", "games");
    // The lock is taken between the hold and the release, so the release is what meets it. Its
    // writes then become pending ones, which a flush does store.
    other.Run("BEGIN IMMEDIATE");
    EXPECT_FALSE(store->ReleaseWrites());
    EXPECT_TRUE(store->HasPendingWrites()) << "kept for the next flush";
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(store->GetString("history"), "games");
    other.Run("COMMIT");
    EXPECT_TRUE(store->FlushPendingWrites());
    EXPECT_EQ(other.Value("history"), "games");
}

// Writes still held when the store closes are stored, as a clean end keeps everything.
TEST(PreferenceStore, WritesHeldAtCloseAreStored)
{
    FileStore file;
    {
        auto store = file.Open();
        // The block ends without a release, so closing the store is what must put the value in the
        // file.
        store->HoldWrites();
        store->SetString("leaderboard", "stamped");
    }
    OtherConnection other(file.path);
    EXPECT_EQ(other.Value("leaderboard"), "stamped");
}

TEST(PreferenceStore, AKeyThatCouldNotBeReadIsNeverWrittenOverInThatRun)
{
    FileStore file;
    {
        auto first = file.Open();
        first->SetString("userData", TestSupport::LongValue('Q'));
        first->SetString("history", "games");
    }
    // The first store is closed by now, so it does not have the file open while the bytes are
    // changed. The test goes on only with a result above 0, since without damage the read below
    // would succeed.
    ASSERT_GT(TestSupport::DamageLongValue(file.path, 'Q'), 0);
    auto store = file.Open();
    Log::Capture log;
    // Read tells a record that cannot be read from a missing one, through Failed and the error
    // text. The failure itself closes the key to writing, as nothing here calls MakeReadOnly.
    // Otherwise a caller that took the value for missing could write a new one over the old
    // record.
    auto read = store->Read("userData");
    EXPECT_TRUE(read.Failed());
    EXPECT_FALSE(read.error.empty());
    EXPECT_EQ(store->GetString("history"), "games") << "other keys still read";
    EXPECT_TRUE(store->IsReadOnly("userData"));
    EXPECT_FALSE(store->SetString("userData", "a new guest"));
    EXPECT_FALSE(store->HasPendingWrites()) << "refused, not kept";
    EXPECT_TRUE(store->SetString("leaderboard", "x")) << "other keys are written";
    ASSERT_EQ(log.Errors().size(), 2u) << "the failed read, the refused write";
    EXPECT_NE(log.Errors()[0].find("\"userData\""), std::string::npos) << log.Errors()[0];
    EXPECT_NE(log.Errors()[1].find("\"userData\" is not written"), std::string::npos) << log.Errors()[1];
    store.reset();
    OtherConnection other(file.path);
    // "games" has five characters, so the length shows that the undamaged value is still whole.
    EXPECT_EQ(other.Text("SELECT length(value) FROM preferences WHERE key='history'"), "5");
    // Only the key is selected, not the damaged value, which is enough to show that the row
    // exists.
    EXPECT_NE(other.Text("SELECT key FROM preferences WHERE key='userData'"), "") << "the damaged record is still there";
}

TEST(PreferenceStore, ATableOfAnotherShapeIsKeptAsideAndAFreshOneMade)
{
    // The second member is the name under which the old table must be found afterwards, or null
    // where no such table is looked for.
    struct Case { const char* schema; const char* keptAs; };
    // These shapes are wrong in different ways: other column names, a key that is not unique, a
    // key that takes only integers, an extra column that refuses a row of key and value alone, and
    // a view in place of a table. In the fourth, preferences_unreadable is already taken, so the
    // table goes to preferences_unreadable_2 and the older one is not replaced.
    const Case cases[] = {
        {"CREATE TABLE preferences(name, data); INSERT INTO preferences VALUES('userData', 'kept');", "preferences_unreadable"},
        {"CREATE TABLE preferences(key TEXT, value); INSERT INTO preferences VALUES('userData', 'kept');", "preferences_unreadable"},
        {"CREATE TABLE preferences(key INTEGER PRIMARY KEY, value); INSERT INTO preferences VALUES(1, 'kept');", "preferences_unreadable"},
        {"CREATE TABLE preferences(key TEXT PRIMARY KEY, value, extra NOT NULL); INSERT INTO preferences VALUES('userData', 'kept', 1);"
         "CREATE TABLE preferences_unreadable(x); INSERT INTO preferences_unreadable VALUES('older');",
         "preferences_unreadable_2"},
        {"CREATE TABLE t(k, v); CREATE VIEW preferences AS SELECT k AS key, v AS value FROM t;", nullptr},
    };
    for (const auto& c : cases) {
        FileStore file;
        {
            // This connection closes with its block, before the store opens the file.
            OtherConnection other(file.path);
            other.Run(c.schema);
        }
        Log::Capture log;
        auto store = file.Open();
        ASSERT_TRUE(store) << c.schema;
        ASSERT_EQ(log.Errors().size(), 1u) << c.schema;
        EXPECT_NE(log.Errors()[0].find(file.path), std::string::npos) << log.Errors()[0];
        EXPECT_TRUE(store->SetString("userData", "fresh")) << c.schema;
        EXPECT_EQ(store->GetString("userData"), "fresh");
        if (c.keptAs) {
            OtherConnection other(file.path);
            // Each of the old tables held one row, so a count of 1 under the new name shows that
            // its data moved along.
            EXPECT_EQ(other.Text(std::string("SELECT count(*) FROM ") + c.keptAs), "1") << c.schema;
            EXPECT_NE(log.Errors()[0].find(c.keptAs), std::string::npos) << log.Errors()[0];
        }
        // The next start finds the table it made and says nothing.
        store.reset();
        // A second capture is used so that only the messages of the second start are looked at.
        Log::Capture again;
        auto reopened = file.Open();
        EXPECT_TRUE(again.Errors().empty()) << c.schema;
        EXPECT_EQ(reopened->GetString("userData"), "fresh");
    }
}

TEST(PreferenceStore, KeysUnderAPrefixComeInKeyOrderWithKeptWrites)
{
    FileStore file;
    auto store = file.Open();
    store->SetString("wordsCounter_English_2", "b");
    store->SetString("wordsCounter_English_1", "a");
    // This key shares the letters of the prefix up to "English" but not the underscore after it,
    // so it must be left out.
    store->SetString("wordsCounter_Englishman_1", "not this");
    store->SetString("wordsCounter_Dutch_1", "nor this");
    OtherConnection other(file.path);
    other.Run("BEGIN IMMEDIATE");
    // Behind the lock both writes stay in memory: the first adds a new key, the second replaces a
    // value already in the file.
    store->SetString("wordsCounter_English_3", "c");
    store->SetString("wordsCounter_English_1", "a2");
    std::vector<std::string> seen;
    EXPECT_TRUE(store->ReadPrefix("wordsCounter_English_", [&](std::string_view key, const PreferenceStore::Stored& value) {
        seen.push_back(std::string(key) + "=" + value.text);
    }));
    // The rows and the kept writes come as one list. Key 1 appears once, with its kept value "a2",
    // key 2 comes from the file and key 3 from memory. The order is by key, although key 2 was
    // written before key 1.
    EXPECT_EQ(seen, std::vector<std::string>({"wordsCounter_English_1=a2", "wordsCounter_English_2=b", "wordsCounter_English_3=c"}));
    // Ends the lock before the store closes, as two writes are still kept.
    other.Run("COMMIT");
}
