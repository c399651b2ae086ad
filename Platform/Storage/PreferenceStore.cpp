#include "Platform/Storage/PreferenceStore.h"

#include "Platform/Log/Log.h"

#include <sqlite3.h>

#include <cassert>
#include <filesystem>
#include <limits>

namespace Platform {

namespace {

// Resets a cached statement when the read or write that used it is over.
struct StatementUse {
    sqlite3_stmt* statement;
    ~StatementUse()
    {
        if (statement) {
            sqlite3_reset(statement);
            sqlite3_clear_bindings(statement);
        }
    }
};

bool Exec(sqlite3* db, const char* sql, std::string& error)
{
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    error = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return false;
}

} // namespace

std::unique_ptr<PreferenceStore> PreferenceStore::Open(const std::string& path, std::string& error)
{
    if (path != ":memory:") {
        std::error_code ec;
        auto folder = std::filesystem::path(path).parent_path();
        if (!folder.empty()) std::filesystem::create_directories(folder, ec);
        if (ec) {
            error = "cannot make the data folder " + folder.string() + ": " + ec.message();
            return nullptr;
        }
    }
    std::unique_ptr<PreferenceStore> store(new PreferenceStore());
    store->path = path;
    int rc = sqlite3_open_v2(path.c_str(), &store->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    if (rc != SQLITE_OK) {
        error = "cannot open the preference store " + path + ": " + (store->db ? sqlite3_errmsg(store->db) : sqlite3_errstr(rc));
        return nullptr;
    }
    sqlite3_busy_timeout(store->db, 2000);
    std::string why;
    if (!Exec(store->db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", why)
        || !Exec(store->db, "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)", why)) {
        error = "cannot prepare the preference store " + path + ": " + why;
        return nullptr;
    }
    // Reading the table once tells a file that is not a database at all from a good one.
    if (!Exec(store->db, "SELECT count(*) FROM preferences", why)) {
        error = "the preference store " + path + " is unreadable: " + why;
        return nullptr;
    }
    return store;
}

PreferenceStore::~PreferenceStore()
{
    sqlite3_finalize(selectStatement);
    sqlite3_finalize(upsertStatement);
    sqlite3_close(db);
}

sqlite3_stmt* PreferenceStore::Prepare(sqlite3_stmt*& cached, const char* sql)
{
    if (!cached && sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &cached, nullptr) != SQLITE_OK) {
        Log::Error(std::string("Preference store: cannot prepare a statement: ") + sqlite3_errmsg(db));
        cached = nullptr;
    }
    return cached;
}

bool PreferenceStore::Fail(std::string_view what, std::string_view key)
{
    Log::Error("Preference store: " + std::string(what) + " \"" + std::string(key) + "\" failed: " + sqlite3_errmsg(db));
    return false;
}

bool PreferenceStore::Select(std::string_view key, const std::function<void(sqlite3_stmt*)>& readRow)
{
    auto* s = Prepare(selectStatement, "SELECT value FROM preferences WHERE key = ?1");
    if (!s) return false;
    StatementUse use {s};
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    int rc = sqlite3_step(s);
    if (rc == SQLITE_ROW) {
        readRow(s);
        return true;
    }
    if (rc != SQLITE_DONE) Fail("reading", key);
    return false;
}

std::string PreferenceStore::GetString(std::string_view key)
{
    std::string value;
    Select(key, [&](sqlite3_stmt* s) {
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        if (text) value.assign(text, static_cast<size_t>(sqlite3_column_bytes(s, 0)));
    });
    return value;
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue)
{
    int value = defaultValue;
    Select(key, [&](sqlite3_stmt* s) {
        if (sqlite3_column_type(s, 0) != SQLITE_INTEGER) return;
        sqlite3_int64 v = sqlite3_column_int64(s, 0);
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) value = static_cast<int>(v);
    });
    return value;
}

bool PreferenceStore::HasKey(std::string_view key)
{
    return Select(key, [](sqlite3_stmt*) {});
}

bool PreferenceStore::Upsert(std::string_view key, const std::function<void(sqlite3_stmt*)>& bindValue)
{
    auto* s = Prepare(upsertStatement,
                      "INSERT INTO preferences(key, value) VALUES(?1, ?2) "
                      "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    if (!s) return false;
    StatementUse use {s};
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    bindValue(s);
    if (sqlite3_step(s) != SQLITE_DONE) return Fail("writing", key);
    return true;
}

bool PreferenceStore::SetString(std::string_view key, std::string_view value)
{
    bool written = Upsert(key, [&](sqlite3_stmt* s) {
        sqlite3_bind_text(s, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    });
    if (written && writeObserver) writeObserver(key, value);
    return written;
}

bool PreferenceStore::SetInt(std::string_view key, int value)
{
    return Upsert(key, [&](sqlite3_stmt* s) { sqlite3_bind_int(s, 2, value); });
}

PreferenceStore& PreferenceStore::Current()
{
    PreferenceStore* installed = Installed<PreferenceStore>::Get();
    assert(installed && "no preference store is open");
    return *installed;
}

} // namespace Platform
