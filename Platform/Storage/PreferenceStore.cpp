/*
 * Keeps key-value preferences in one SQLite table, with a queue in memory for writes that cannot
 * be stored at once. Reads look in the queue first and then in the table, so a caller sees its own
 * kept writes. A write goes straight to the table only when nothing is held or queued; otherwise
 * it joins the queue, which FlushPendingWrites stores in one transaction. A key whose read failed
 * is refused for writing from then on, so a default used after the failure cannot replace what is
 * stored. The observer hears of a text value only after the database has it.
 */
#include "Platform/Storage/PreferenceStore.h"

#include "Platform/Log/Log.h"

#include <sqlite3.h>

#include <algorithm>
#include <cassert>
#include <charconv>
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
            // The reset ends the statement's hold on the database. It leaves the bindings in
            // place, so they are cleared separately: many point into the caller's memory, which
            // may be gone by the next use.
            sqlite3_reset(statement);
            sqlite3_clear_bindings(statement);
        }
    }
};

bool Exec(sqlite3* db, const std::string& sql, std::string& error)
{
    char* message = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK) return true;
    // SQLite allocates the message and the caller frees it; freeing null does nothing.
    error = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return false;
}

// Makes an SQL identifier by doubling inner quotes: a"b becomes "a""b".
std::string Quoted(std::string_view name)
{
    std::string out = "\"";
    for (char c : name) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

// Runs a query and hands each row's columns, as text, to `row`.
bool Query(sqlite3* db, const std::string& sql, const std::function<void(sqlite3_stmt*)>& row, std::string& error)
{
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        return false;
    }
    // Some rows may have reached `row` before a step fails, so what it gathered counts only when
    // Query returns true.
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) row(s);
    if (rc != SQLITE_DONE) error = sqlite3_errmsg(db);
    sqlite3_finalize(s);
    return rc == SQLITE_DONE;
}

std::string ColumnText(sqlite3_stmt* s, int column)
{
    // The text is fetched before its length, because the fetch may convert the value and the
    // length is that of the converted form. NULL gives empty text.
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(s, column))) : std::string();
}

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

// Whether the preferences table is the one the store writes: exactly the columns key (text,
// the primary key) and value. Empty when it is, else what it holds instead.
std::string ShapeFault(sqlite3* db, std::string& error)
{
    struct Column {
        std::string name, type;
        int pk;
    };
    std::vector<Column> columns;
    // In table_info, column 1 is the name, 2 the declared type and 5 the place in the primary key,
    // 0 for a column outside it.
    if (!Query(db, "PRAGMA table_info(preferences)",
               [&](sqlite3_stmt* s) { columns.push_back({ColumnText(s, 1), ColumnText(s, 2), sqlite3_column_int(s, 5)}); },
               error))
        return {};
    // SQLite allows no two columns of the same name in any case, so two columns that both pass
    // must be one key and one value.
    bool good = columns.size() == 2;
    for (const auto& c : columns) {
        if (EqualsNoCase(c.name, "key")) good = good && c.pk == 1 && EqualsNoCase(c.type, "TEXT");
        else if (EqualsNoCase(c.name, "value")) good = good && c.pk == 0;
        else good = false;
    }
    if (good) return {};
    std::string shape;
    for (const auto& c : columns) {
        if (!shape.empty()) shape += ", ";
        shape += c.name + (c.type.empty() ? "" : " " + c.type) + (c.pk ? " (key)" : "");
    }
    return "columns " + (shape.empty() ? std::string("none") : shape);
}

// Makes sure the preferences table exists with its own shape. Anything else of that name is
// put out of the way: a table (which may hold the player's data) is renamed, never dropped.
bool PrepareTable(sqlite3* db, const std::string& path, std::string& error)
{
    std::string type;
    if (!Query(db, "SELECT type FROM sqlite_master WHERE name = 'preferences' COLLATE NOCASE",
               [&](sqlite3_stmt* s) { type = ColumnText(s, 0); }, error))
        return false;
    if (type == "table") {
        std::string fault = ShapeFault(db, error);
        // A failed query also gives an empty fault, so `error` tells the two apart. It has to be
        // empty on entry, because a successful query does not clear it.
        if (!error.empty()) return false;
        if (!fault.empty()) {
            std::string aside = "preferences_unreadable";
            // The first name tried has no number; if it is taken, _2, _3 and so on follow until
            // one is free.
            for (int n = 2;; ++n) {
                bool taken = false;
                if (!Query(db, "SELECT 1 FROM sqlite_master WHERE name = '" + aside + "' COLLATE NOCASE",
                           [&](sqlite3_stmt*) { taken = true; }, error))
                    return false;
                if (!taken) break;
                aside = "preferences_unreadable_" + std::to_string(n);
            }
            if (!Exec(db, "ALTER TABLE preferences RENAME TO " + Quoted(aside), error)) return false;
            Log::Error("Preference store " + path + ": the table \"preferences\" has another shape (" + fault
                       + "); it is kept as \"" + aside + "\" and a new one is made");
        }
    } else if (!type.empty()) {
        // A view, index or trigger holds no data of its own.
        if (!Exec(db, "DROP " + type + " " + Quoted("preferences"), error)) return false;
        Log::Error("Preference store " + path + ": a " + type + " named \"preferences\" stood where the table belongs; it is removed and a new table is made");
    }
    // The value column has no declared type, so SQLite keeps an integer as an integer and a text
    // as a text. A table that passed the shape check is left as it is.
    return Exec(db, "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)", error);
}

int WaitMilliseconds(std::chrono::milliseconds wait)
{
    // The clamp comes before the cast, so a huge wait cannot overflow int: 90 s becomes 60000, and
    // a negative wait becomes 0, which means no waiting.
    return static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(wait.count(), 0, 60'000));
}

// The smallest text above every text that starts with `prefix`, or none when there is none.
std::optional<std::string> PrefixEnd(std::string_view prefix)
{
    // Trailing 0xFF bytes cannot be raised, so they are dropped and the byte before them is
    // raised: "ab" gives "ac", and "a" followed by 0xFF gives "b". An empty prefix has no upper
    // end.
    std::string end(prefix);
    while (!end.empty() && static_cast<unsigned char>(end.back()) == 0xFF) end.pop_back();
    if (end.empty()) return std::nullopt;
    end.back() = static_cast<char>(static_cast<unsigned char>(end.back()) + 1);
    return end;
}

} // namespace

std::optional<int64_t> PreferenceStore::Stored::Integer() const
{
    if (state != State::Present) return std::nullopt;
    std::string_view t = text;
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!t.empty() && isSpace(t.front())) t.remove_prefix(1);
    while (!t.empty() && isSpace(t.back())) t.remove_suffix(1);
    // from_chars accepts a minus but no plus, so one leading plus is removed here: " +42 " gives
    // 42, while "++42" gives none.
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    if (t.empty() || t.front() == '+') return std::nullopt;
    int64_t value = 0;
    auto result = std::from_chars(t.data(), t.data() + t.size(), value);
    // The whole text must be used up and fit 64 bits, so "12x" and "4.5" give none instead of
    // their first digits.
    if (result.ec != std::errc() || result.ptr != t.data() + t.size()) return std::nullopt;
    return value;
}

std::unique_ptr<PreferenceStore> PreferenceStore::Open(const std::string& path, std::string& error)
{
    // ":memory:" is SQLite's name for a database without a file, so it needs no folder.
    if (path != ":memory:") {
        std::error_code ec;
        auto folder = std::filesystem::path(path).parent_path();
        if (!folder.empty()) std::filesystem::create_directories(folder, ec);
        if (ec) {
            error = "cannot make the data folder " + folder.string() + ": " + ec.message();
            return nullptr;
        }
    }
    // The store exists before the connection does, so each failed return below closes it through
    // the destructor. SQLite may hand back a handle even when opening fails.
    std::unique_ptr<PreferenceStore> store(new PreferenceStore());
    store->path = path;
    // NOMUTEX leaves out SQLite's own locking of the connection, so two threads must not use one
    // store at the same time.
    int rc = sqlite3_open_v2(path.c_str(), &store->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    if (rc != SQLITE_OK) {
        error = "cannot open the preference store " + path + ": " + (store->db ? sqlite3_errmsg(store->db) : sqlite3_errstr(rc));
        return nullptr;
    }
    // Opening happens before the first frame, so it may wait longer for another connection.
    sqlite3_busy_timeout(store->db, 2000);
    std::string why;
    // With a write-ahead log, readers and a writer do not block each other. NORMAL syncs less
    // often: a power cut may lose the last commits but does not damage the database.
    if (!Exec(store->db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", why) || !PrepareTable(store->db, path, why)) {
        error = "cannot prepare the preference store " + path + ": " + why;
        return nullptr;
    }
    // Reading the table once tells a file that is not a database at all from a good one.
    if (!Exec(store->db, "SELECT count(*) FROM preferences", why)) {
        error = "the preference store " + path + " is unreadable: " + why;
        return nullptr;
    }
    // Later calls may run within a frame, so the long wait ends here.
    sqlite3_busy_timeout(store->db, WaitMilliseconds(FrameSafeWait));
    return store;
}

PreferenceStore::~PreferenceStore()
{
    // FlushPendingWrites stores nothing while writes are held, so the hold is lifted first. This
    // last flush can still call the write observer.
    holding = false;
    if (!pending.empty() && !FlushPendingWrites(std::chrono::milliseconds(2000)))
        Log::Error("Preference store: " + std::to_string(pending.size()) + " writes could not be stored before closing");
    // The statements go before the connection, because sqlite3_close refuses to close while one is
    // left. Null is accepted for each of them.
    sqlite3_finalize(selectStatement);
    sqlite3_finalize(upsertStatement);
    sqlite3_finalize(prefixStatement);
    sqlite3_close(db);
}

sqlite3_stmt* PreferenceStore::Prepare(sqlite3_stmt*& cached, const char* sql)
{
    // A filled slot is returned without looking at `sql`, so each slot must serve one text only.
    // After a failure the slot stays null and the next call tries again.
    if (!cached && sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &cached, nullptr) != SQLITE_OK) cached = nullptr;
    return cached;
}

PreferenceStore::Stored PreferenceStore::FailedRead(std::string_view key)
{
    Stored out;
    out.state = Stored::State::Failed;
    // The message belongs to the connection's latest call, so it is taken before any other call is
    // made.
    out.error = sqlite3_errmsg(db);
    // emplace reports whether the key is new, which limits the log to one line per key.
    if (readOnlyKeys.emplace(key).second)
        Log::Error("Preference store: reading \"" + std::string(key) + "\" failed (" + out.error
                   + "); what is stored there is not written over in this run");
    return out;
}

const PreferenceStore::PendingWrite* PreferenceStore::FindPending(std::string_view key) const
{
    // Keep holds one entry per key, so the first match is the only one.
    for (const auto& p : pending)
        if (p.key == key) return &p;
    return nullptr;
}

namespace {
// An int becomes decimal text, as SQLite gives for a stored integer, so a value reads the same
// before and after its flush.
std::string TextOf(const std::variant<std::string, int>& value)
{
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    return std::to_string(std::get<int>(value));
}
} // namespace

PreferenceStore::Stored PreferenceStore::Read(std::string_view key)
{
    if (const auto* p = FindPending(key)) return {Stored::State::Present, TextOf(p->value), {}};
    auto* s = Prepare(selectStatement, "SELECT value FROM preferences WHERE key = ?1");
    if (!s) return FailedRead(key);
    StatementUse use {s};
    // SQLITE_STATIC makes no copy; `key` outlives the reset done by `use`.
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    int rc = sqlite3_step(s);
    // A row whose value is NULL counts as present, with empty text.
    if (rc == SQLITE_ROW) return {Stored::State::Present, ColumnText(s, 0), {}};
    if (rc == SQLITE_DONE) return {};
    return FailedRead(key);
}

bool PreferenceStore::ReadPrefix(std::string_view prefix,
                                 const std::function<void(std::string_view key, const Stored& value)>& each)
{
    // A range lets SQLite use the key's index and gives % and _ no special meaning, as LIKE would.
    // Prefix "ab" selects from "ab" up to but not including "ac". With no upper end, ?2 stays
    // unbound, which is NULL, and the range is open.
    auto* s = Prepare(prefixStatement, "SELECT key, value FROM preferences WHERE key >= ?1 AND (?2 IS NULL OR key < ?2) ORDER BY key");
    std::vector<std::pair<std::string, Stored>> rows;
    if (s) {
        StatementUse use {s};
        auto end = PrefixEnd(prefix);
        sqlite3_bind_text(s, 1, prefix.data(), static_cast<int>(prefix.size()), SQLITE_STATIC);
        if (end) sqlite3_bind_text(s, 2, end->data(), static_cast<int>(end->size()), SQLITE_TRANSIENT);
        int rc;
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
            // The column's TEXT type does not keep blobs out, and SQLite sorts them after all
            // text, so an open range would include them.
            if (sqlite3_column_type(s, 0) != SQLITE_TEXT) continue;
            rows.emplace_back(ColumnText(s, 0), Stored {Stored::State::Present, ColumnText(s, 1), {}});
        }
        // From here a null `s` stands for failure, whether in preparing or in stepping.
        if (rc != SQLITE_DONE) s = nullptr;
    }
    if (!s) {
        // The star marks a whole prefix: after a failed read of "save.", the entry "save.*" makes
        // IsReadOnly cover "save.1". `each` is not called at all, so the caller gets no partial
        // list.
        std::string key = std::string(prefix) + "*";
        FailedRead(key);
        readOnlyKeys.emplace(key);
        return false;
    }
    // Kept writes are newer than the table, so they replace a row of the same key or add one.
    for (const auto& p : pending) {
        if (p.key.compare(0, prefix.size(), prefix) != 0) continue;
        auto at = std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row.first == p.key; });
        Stored value {Stored::State::Present, TextOf(p.value), {}};
        if (at != rows.end()) at->second = value;
        else rows.emplace_back(p.key, value);
    }
    // Added rows stand at the end, so the key order is made again.
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // The statement is reset and the rows are copies, so `each` may itself read from or write to
    // the store.
    for (const auto& [key, value] : rows) each(key, value);
    return true;
}

// "a.*" covers "a." and "a.b" but not "a", and "*" alone, from a failed read with an empty prefix,
// covers every key.
bool PreferenceStore::IsReadOnly(std::string_view key) const
{
    if (readOnlyKeys.contains(key)) return true;
    // A failed read of many keys at once covers every key under its prefix.
    for (const auto& k : readOnlyKeys)
        if (!k.empty() && k.back() == '*' && key.substr(0, k.size() - 1) == std::string_view(k).substr(0, k.size() - 1))
            return true;
    return false;
}

// A missing key and a failed read both give empty text; Read tells them apart.
std::string PreferenceStore::GetString(std::string_view key) { return Read(key).text; }

int PreferenceStore::GetInt(std::string_view key, int defaultValue)
{
    auto v = Read(key).Integer();
    // A number that does not fit int gives the default instead of being cut: 3000000000 does so
    // where int has 32 bits.
    if (v && *v >= std::numeric_limits<int>::min() && *v <= std::numeric_limits<int>::max()) return static_cast<int>(*v);
    return defaultValue;
}

// A failed read counts as having the key, since something may be stored there.
bool PreferenceStore::HasKey(std::string_view key) { return Read(key).state != Stored::State::Missing; }

// Only touches the table and returns SQLite's primary result code; queueing, logging and notifying
// are left to the callers.
int PreferenceStore::Upsert(std::string_view key, ValueRef value)
{
    auto* s = Prepare(upsertStatement,
                      "INSERT INTO preferences(key, value) VALUES(?1, ?2) "
                      "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    if (!s) return sqlite3_errcode(db) & 0xff;
    StatementUse use {s};
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (const auto* text = std::get_if<std::string_view>(&value))
        sqlite3_bind_text(s, 2, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
    else
        sqlite3_bind_int(s, 2, std::get<int>(value));
    int rc = sqlite3_step(s);
    // The mask removes the extended part of a code, so that MayPass can compare it:
    // SQLITE_BUSY_SNAPSHOT, 517, becomes 5, SQLITE_BUSY.
    return rc == SQLITE_DONE ? SQLITE_OK : rc & 0xff;
}

namespace {
// Faults that may pass: another connection's lock, a full disk, a failing device.
bool MayPass(int rc)
{
    // True sends a write to the queue for another try; any other code, such as a broken
    // constraint, drops that write with an error line.
    return rc == SQLITE_BUSY || rc == SQLITE_LOCKED || rc == SQLITE_FULL || rc == SQLITE_IOERR || rc == SQLITE_CANTOPEN
        || rc == SQLITE_PROTOCOL || rc == SQLITE_READONLY || rc == SQLITE_NOMEM;
}
} // namespace

void PreferenceStore::LogWriteFailure(std::string_view key, std::string_view why)
{
    // One line stands for a whole run of failures; a flush that succeeds clears the flag.
    if (failureLogged) return;
    failureLogged = true;
    Log::Error("Preference store: writing \"" + std::string(key) + "\" failed (" + std::string(why)
               + "); it is kept and written again soon");
}

namespace {
// A queued value outlives the caller's text, so the view is copied into a string.
std::variant<std::string, int> Owned(std::variant<std::string_view, int> value)
{
    if (const auto* text = std::get_if<std::string_view>(&value)) return std::string(*text);
    return std::get<int>(value);
}
std::variant<std::string_view, int> Ref(const std::variant<std::string, int>& value)
{
    // The view points into `value`, which must stay unchanged while the result is in use.
    if (const auto* text = std::get_if<std::string>(&value)) return std::string_view(*text);
    return std::get<int>(value);
}
} // namespace

void PreferenceStore::Keep(std::string_view key, ValueRef value)
{
    for (auto& p : pending)
        if (p.key == key) {
            // A newer value takes the old one's place, so a key written many times while queued
            // takes one entry and one upsert.
            p.value = Owned(value);
            return;
        }
    pending.push_back({std::string(key), Owned(value)});
}

void PreferenceStore::Notify(std::string_view key, ValueRef value)
{
    // Integer writes are not reported to the observer.
    if (const auto* text = std::get_if<std::string_view>(&value); text && writeObserver) writeObserver(key, *text);
}

bool PreferenceStore::Refused(std::string_view key)
{
    if (!IsReadOnly(key)) return false;
    if (refusalsLogged.emplace(key).second)
        Log::Error("Preference store: \"" + std::string(key)
                   + "\" is not written: what is stored there could not be read in this run, and it is kept as it is");
    return true;
}

// True means the value is in the database now. False covers a refused write, a failed one and one
// kept for later, which reads already see.
bool PreferenceStore::Write(std::string_view key, ValueRef value)
{
    // Checked before the queue, so that a refused value is not kept either.
    if (Refused(key)) return false;
    // Behind a kept write, a write waits its turn so the database never holds a newer value
    // with an older one missing.
    if (holding || !pending.empty()) {
        Keep(key, value);
        return false;
    }
    int rc = Upsert(key, value);
    if (rc == SQLITE_OK) {
        Notify(key, value);
        return true;
    }
    if (!MayPass(rc)) {
        Log::Error("Preference store: writing \"" + std::string(key) + "\" failed (" + sqlite3_errmsg(db)
                   + "); the value stored before stays as it was");
        return false;
    }
    LogWriteFailure(key, sqlite3_errmsg(db));
    Keep(key, value);
    return false;
}

// Stores the writes in one transaction, leaving out refused keys. The result is true only when
// every entry was stored now, so one refused key gives false even though the others were written.
bool PreferenceStore::WriteTogether(std::span<const Entry> writes)
{
    std::vector<const Entry*> allowed;
    for (const auto& w : writes)
        if (!Refused(w.key)) allowed.push_back(&w);
    // With nothing left to write, an empty request succeeds and one refused in full does not.
    if (allowed.empty()) return writes.empty();
    // Behind a kept write they wait their turn, as one write does.
    if (holding || !pending.empty()) {
        for (const auto* w : allowed) Keep(w->key, w->value);
        return false;
    }
    std::string why;
    // IMMEDIATE takes the write lock at the start, so another connection's lock shows here and not
    // halfway through the upserts.
    int rc = Exec(db, "BEGIN IMMEDIATE", why) ? SQLITE_OK : sqlite3_errcode(db) & 0xff;
    for (size_t i = 0; rc == SQLITE_OK && i < allowed.size(); ++i) {
        rc = Upsert(allowed[i]->key, allowed[i]->value);
        // Taken now, because the ROLLBACK below would replace the connection's message.
        if (rc != SQLITE_OK) why = sqlite3_errmsg(db);
    }
    if (rc == SQLITE_OK && !Exec(db, "COMMIT", why)) rc = sqlite3_errcode(db) & 0xff;
    if (rc == SQLITE_OK) {
        // Only after the commit, so the observer never hears of a value that was rolled back.
        for (const auto* w : allowed) Notify(w->key, w->value);
        return allowed.size() == writes.size();
    }
    // ROLLBACK itself fails when no transaction is open, as after a failed BEGIN; its text is kept
    // apart so that `why` still names the first fault.
    std::string ignored;
    Exec(db, "ROLLBACK", ignored);
    if (!MayPass(rc)) {
        Log::Error("Preference store: writing \"" + std::string(allowed.front()->key) + "\" and "
                   + std::to_string(allowed.size() - 1) + " more together failed (" + why
                   + "); the values stored before stay as they were");
        return false;
    }
    LogWriteFailure(allowed.front()->key, why);
    for (const auto* w : allowed) Keep(w->key, w->value);
    return false;
}

bool PreferenceStore::SetString(std::string_view key, std::string_view value) { return Write(key, value); }

bool PreferenceStore::SetInt(std::string_view key, int value) { return Write(key, value); }

bool PreferenceStore::ReleaseWrites(std::chrono::milliseconds wait)
{
    // Has to come first, since a flush does nothing while writes are held.
    holding = false;
    return FlushPendingWrites(wait);
}

bool PreferenceStore::FlushPendingWrites(std::chrono::milliseconds wait)
{
    // True here means that there was nothing to do now; held writes stay queued.
    if (pending.empty() || holding) return true;
    // The caller's wait applies to this flush alone. No path returns before the frame-safe wait is
    // set again below.
    sqlite3_busy_timeout(db, WaitMilliseconds(wait));
    std::string why;
    bool ok = Exec(db, "BEGIN IMMEDIATE", why);
    std::vector<PendingWrite> refused;
    if (ok) {
        for (const auto& p : pending) {
            int rc = Upsert(p.key, Ref(p.value));
            if (rc == SQLITE_OK) continue;
            if (!MayPass(rc)) {
                // This write can never succeed; it must not hold the others back.
                Log::Error("Preference store: writing \"" + p.key + "\" failed (" + sqlite3_errmsg(db)
                           + "); the value stored before stays as it was");
                // Refused writes are remembered so that they leave the queue with the others but
                // are not reported to the observer.
                refused.push_back(p);
                continue;
            }
            // A fault that may pass stops the loop, and the rollback undoes the upserts before it.
            // The queue is still whole, so the next flush starts again from its first entry.
            ok = false;
            why = sqlite3_errmsg(db);
            break;
        }
        if (ok) ok = Exec(db, "COMMIT", why);
        if (!ok) {
            std::string ignored;
            Exec(db, "ROLLBACK", ignored);
        }
    }
    sqlite3_busy_timeout(db, WaitMilliseconds(FrameSafeWait));
    if (!ok) {
        // Once per run of failures: held writes meet their first one here.
        LogWriteFailure(pending.front().key, why);
        return false;
    }
    // The queue is emptied before the observer runs, so a write made from inside it goes straight
    // to the table and cannot change the list being walked. A moved-from vector has no promised
    // content, hence the clear.
    auto written = std::move(pending);
    pending.clear();
    for (const auto& p : written)
        if (std::none_of(refused.begin(), refused.end(), [&](const PendingWrite& r) { return r.key == p.key; }))
            Notify(p.key, Ref(p.value));
    // Writes that were only held met no failure worth a line.
    if (failureLogged) Log::Info("Preference store: " + std::to_string(written.size()) + " kept writes are stored now");
    // The next failure starts a new run and is logged again.
    failureLogged = false;
    return true;
}

PreferenceStore& PreferenceStore::Current()
{
    // Unlike UrlOpener::Current, this has no fallback: a store must be installed before the first
    // call.
    PreferenceStore* installed = Installed<PreferenceStore>::Get();
    assert(installed && "no preference store is open");
    return *installed;
}

} // namespace Platform
