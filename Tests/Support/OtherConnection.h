#pragma once

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <string>

namespace TestSupport {

// A second connection to a preference store's database file, as another program (the sqlite3
// tool, a backup) has: it can hold a write transaction against the game, and reads what is in
// the file, not what the game keeps in memory.
class OtherConnection {
public:
    explicit OtherConnection(const std::string& path) { sqlite3_open(path.c_str(), &db); }
    ~OtherConnection() { sqlite3_close(db); }
    OtherConnection(const OtherConnection&) = delete;
    OtherConnection& operator=(const OtherConnection&) = delete;

    void Run(const std::string& sql)
    {
        char* message = nullptr;
        int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
        ASSERT_EQ(rc, SQLITE_OK) << sql << ": " << (message ? message : "");
    }
    // The first column of the first row `sql` gives, or "" when there is none.
    std::string Text(const std::string& sql)
    {
        sqlite3_stmt* s = nullptr;
        std::string out;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
            if (auto* t = sqlite3_column_text(s, 0)) out = reinterpret_cast<const char*>(t);
        sqlite3_finalize(s);
        return out;
    }
    // What the file holds under `key`, or "" when nothing is stored there.
    std::string Value(const std::string& key)
    {
        sqlite3_stmt* s = nullptr;
        std::string out;
        if (sqlite3_prepare_v2(db, "SELECT value FROM preferences WHERE key = ?1", -1, &s, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(s) == SQLITE_ROW)
                if (auto* t = sqlite3_column_text(s, 0)) out = reinterpret_cast<const char*>(t);
        }
        sqlite3_finalize(s);
        return out;
    }

private:
    sqlite3* db = nullptr;
};

} // namespace TestSupport
