#pragma once

#include "Platform/Core/Installed.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Platform {

// The key-value store that keeps everything the player has: text and integer values by key in
// one SQLite table, preferences(key TEXT PRIMARY KEY, value). Every write is one transaction
// (WAL journal, synchronous=NORMAL): a killed process never loses a committed write nor leaves
// half of one. A missing text reads as the empty text, a missing integer as the given default.
//
// The store never blocks a frame for long and never loses a write to a busy database: a read
// or write waits at most FrameSafeWait for another connection's lock. A write that still fails
// is kept, in order, and written with the next ones by FlushPendingWrites (the save loop calls
// it); reads see kept writes at once. A key whose stored value could not be read is never
// written over for the rest of the run, so a failed read can never turn into a lost record.
class PreferenceStore {
public:
    // The longest a read or write of a running game waits for a lock held by another connection.
    static constexpr std::chrono::milliseconds FrameSafeWait {4};

    // Opens (making it and its folder if needed) the database at `path`; ":memory:" gives a
    // store that lives as long as the object. Null, with `error` set, when it cannot be opened.
    // A preferences table of another shape is kept aside under a new name, with an error line,
    // and a fresh one is made.
    static std::unique_ptr<PreferenceStore> Open(const std::string& path, std::string& error);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // What one read found.
    struct Stored {
        enum class State { Missing, Present, Failed };
        State state = State::Missing;
        std::string text;  // the value as text (an integer as its decimal digits)
        std::string error; // why the read failed

        bool Failed() const { return state == State::Failed; }
        bool Present() const { return state == State::Present; }
        // The value as a whole number: a stored integer, or text that is one (spaces around and
        // a sign allowed). None for anything else.
        std::optional<int64_t> Integer() const;
    };
    // A failed read is written to the error log once and makes the key read-only for the run.
    Stored Read(std::string_view key);
    // Every key that starts with `prefix`, in key order, with its value; pending writes
    // included. False when the read failed (logged, as Read).
    bool ReadPrefix(std::string_view prefix, const std::function<void(std::string_view key, const Stored& value)>& each);

    std::string GetString(std::string_view key);
    // The default also for a value that is not a whole number of int's range; text holding one
    // ("12") reads as that number.
    int GetInt(std::string_view key, int defaultValue);
    bool HasKey(std::string_view key);

    // True when the value is in the database now. False when it is not: the key is read-only
    // for this run (nothing changes), or the database refused or was busy, in which case the
    // write is kept for FlushPendingWrites and reads already see it. Every failure is written to
    // the error log.
    bool SetString(std::string_view key, std::string_view value);
    bool SetInt(std::string_view key, int value);

    // One write of WriteTogether: a text or a whole number under a key.
    struct Entry {
        std::string_view key;
        std::variant<std::string_view, int> value;
    };
    // Writes them all in one transaction: either every one is in the database, or (the
    // database refused or was busy) every one is kept for FlushPendingWrites, which writes them
    // together again, and reads already see them. A key refused for this run is left out, as
    // by SetString. True when all of them are in the database now.
    bool WriteTogether(std::span<const Entry> writes);

    // Writes every kept write in one transaction, waiting at most `wait` for a lock. True when
    // none is left. While writes are held it writes nothing and is true: they go when released.
    bool FlushPendingWrites(std::chrono::milliseconds wait = FrameSafeWait);
    // Whether writes wait for FlushPendingWrites because the database refused or was busy.
    bool HasPendingWrites() const { return !pending.empty() && !holding; }

    // From now until ReleaseWrites every write is kept in memory, as behind a busy database:
    // reads see it at once, nothing is reported written and nothing reaches the disk. The game
    // holds the writes of its start-up so its first frame never waits for the disk.
    void HoldWrites() { holding = true; }
    // Ends HoldWrites and writes what was held, in order, in one transaction; what meets a busy
    // database stays kept for the next FlushPendingWrites. True when none is left.
    bool ReleaseWrites(std::chrono::milliseconds wait = FrameSafeWait);
    // Whether writes to `key` are refused for this run because its stored value could not be read.
    bool IsReadOnly(std::string_view key) const;
    // Refuses writes to `key` for the rest of the run, as after a failed read.
    void MakeReadOnly(std::string_view key) { readOnlyKeys.emplace(key); }

    const std::string& Path() const { return path; }

    // Sees every successful text write (key, value) as it happens; for tests and tools.
    using WriteObserver = std::function<void(std::string_view key, std::string_view value)>;
    void SetWriteObserver(WriteObserver observer) { writeObserver = std::move(observer); }

    // The store of the running game (or test).
    static PreferenceStore& Current();
    using Scope = Installed<PreferenceStore>::Scope;

private:
    using Value = std::variant<std::string, int>;
    // A value being written: the text is not copied unless the write has to be kept.
    using ValueRef = std::variant<std::string_view, int>;
    struct PendingWrite {
        std::string key;
        Value value;
    };

    PreferenceStore() = default;
    sqlite3_stmt* Prepare(sqlite3_stmt*& cached, const char* sql);
    bool Write(std::string_view key, ValueRef value);
    bool Refused(std::string_view key);
    // SQLITE_OK, or the primary result code of the failure.
    int Upsert(std::string_view key, ValueRef value);
    void Keep(std::string_view key, ValueRef value);
    const PendingWrite* FindPending(std::string_view key) const;
    void Notify(std::string_view key, ValueRef value);
    Stored FailedRead(std::string_view key);
    void LogWriteFailure(std::string_view key, std::string_view why);

    sqlite3* db = nullptr;
    sqlite3_stmt* selectStatement = nullptr;
    sqlite3_stmt* upsertStatement = nullptr;
    sqlite3_stmt* prefixStatement = nullptr;
    std::string path;
    WriteObserver writeObserver;
    std::vector<PendingWrite> pending;
    std::set<std::string, std::less<>> readOnlyKeys;
    std::set<std::string, std::less<>> refusalsLogged;
    bool failureLogged = false; // one error line per run of failed writes, not one per retry
    bool holding = false;
};

} // namespace Platform
