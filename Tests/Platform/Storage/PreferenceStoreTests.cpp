#include "Platform/Log/Log.h"
#include "Platform/Storage/PreferenceStore.h"
#include "Tests/Support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace Platform;

TEST(PreferenceStore, MissingValuesReadAsEmptyTextAndTheDefault)
{
    std::string error;
    auto store = PreferenceStore::Open(":memory:", error);
    ASSERT_TRUE(store) << error;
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
    EXPECT_EQ(store->GetString("key with 'quote' and \"more\"; DROP TABLE preferences;--"), "x");
    EXPECT_EQ(store->GetString("USERDATA"), "");
}

TEST(PreferenceStore, ValuesSurviveReopeningTheFile)
{
    TestSupport::TempFolder folder;
    auto path = (folder.Path() / "nested" / "preferences.sqlite").string();
    std::string error;
    {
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
    auto file = folder.Write("preferences.sqlite", "this is not a database, and it is long enough to have a header");
    std::string error;
    auto store = PreferenceStore::Open(file.string(), error);
    EXPECT_FALSE(store);
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    std::ifstream in(file);
    std::string first;
    std::getline(in, first);
    EXPECT_EQ(first.rfind("this is not a database", 0), 0u);
}
