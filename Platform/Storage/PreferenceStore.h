#pragma once

#include "Platform/Scene/Installed.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace Platform {

// The key-value store that keeps everything the player has: text and integer values by key in
// one SQLite table, preferences(key TEXT PRIMARY KEY, value). Every write is one transaction
// (WAL journal, synchronous=NORMAL): a killed process never loses a committed write nor leaves
// half of one. A missing text reads as the empty text, a missing integer as the given default.
class PreferenceStore {
public:
    // Opens (making it and its folder if needed) the database at `path`; ":memory:" gives a
    // store that lives as long as the object. Null, with `error` set, when it cannot be opened.
    static std::unique_ptr<PreferenceStore> Open(const std::string& path, std::string& error);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    std::string GetString(std::string_view key);
    // The default also for a value that is not an integer.
    int GetInt(std::string_view key, int defaultValue);
    bool HasKey(std::string_view key);

    // False when the write failed; the failure is written to the error log and the value
    // stored before stays as it was.
    bool SetString(std::string_view key, std::string_view value);
    bool SetInt(std::string_view key, int value);

    const std::string& Path() const { return path; }

    // Sees every successful text write (key, value) as it happens; for tests and tools.
    using WriteObserver = std::function<void(std::string_view key, std::string_view value)>;
    void SetWriteObserver(WriteObserver observer) { writeObserver = std::move(observer); }

    // The store of the running game (or test).
    static PreferenceStore& Current();
    using Scope = Installed<PreferenceStore>::Scope;

private:
    PreferenceStore() = default;
    sqlite3_stmt* Prepare(sqlite3_stmt*& cached, const char* sql);
    // Runs the key's lookup; `readRow` sees the row when there is one. True when there was.
    bool Select(std::string_view key, const std::function<void(sqlite3_stmt*)>& readRow);
    // Stores the key with the value that `bindValue` binds as parameter 2.
    bool Upsert(std::string_view key, const std::function<void(sqlite3_stmt*)>& bindValue);
    bool Fail(std::string_view what, std::string_view key);

    sqlite3* db = nullptr;
    sqlite3_stmt* selectStatement = nullptr;
    sqlite3_stmt* upsertStatement = nullptr;
    std::string path;
    WriteObserver writeObserver;
};

} // namespace Platform
