/*
 * Checks the promises of stored records on one arbitrary input at a time. ReadOneStoredRecord
 * opens an in-memory store, lets the first byte choose the check and hands it the remaining bytes
 * as text. CheckRecord covers the three JSON records and CheckWords the chunked word lists; both
 * end in Broken when a promise fails. The clock and the log sink in World are shared by all
 * inputs, while the store is opened anew for each.
 */
#include "Tests/Fuzz/StoredRecordHarness.h"

#include "Platform/Json/Json.h"
#include "Platform/Log/Log.h"
#include "Platform/Math/Saturating.h"
#include "Platform/Random/Random.h"
#include "Platform/Storage/PreferenceStore.h"
#include "Platform/Time/Clock.h"
#include "Scripts/Leaderboard/OfflineDrift.h"
#include "Scripts/PersistedData.h"
#include "Scripts/PersistedHistory.h"
#include "Scripts/PersistedLeaderboard.h"
#include "Scripts/StoredRecords.h"
#include "Scripts/UniqueWords/UniqueWordCounterForLaguage.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace TandorelFuzz {

namespace {

using namespace Tandorel;
using Platform::PreferenceStore;

[[noreturn]] void Broken(const char* promise, std::string_view detail = {})
{
    // A string_view need not end in a zero byte, so the length is passed along, cut to 2000 bytes
    // to keep the report short.
    std::fprintf(stderr, "broken promise: %s\n%.*s\n", promise, static_cast<int>(std::min<size_t>(detail.size(), 2000)),
                 detail.data());
    std::abort();
}

// The game's own checks of a record after reading it, where stored numbers drive arithmetic.
void Use(PersistedUserData& user)
{
    // A stored counter may already stand at its type's largest value, where a plain + 1 would
    // overflow.
    user.GamePlayed = Platform::SaturatingAdd(user.GamePlayed, 1);
    user.AdsLimitCounter = Platform::SaturatingAdd(user.AdsLimitCounter, 3);
    if (user.LastGame) user.LastGame->Duration = Platform::TimeSpan::SaturatingAdd(user.LastGame->Duration, Platform::TimeSpan::FromHours(1));
}
void Use(PersistedHistory&) {}
void Use(PersistedLeaderboard& board)
{
    auto& clock = Platform::Clock::Current();
    // The drift is given the current time in UTC, so a local time stamp is converted first.
    if (board.LastUpdate.Kind() == Platform::DateTimeKind::Local) board.LastUpdate = clock.Zone().ToUtc(board.LastUpdate);
    // A fixed seed makes the same input take the same path on every run.
    Platform::SeededRandom random(7);
    ApplyOfflineDrift(board, clock.UtcNow(), random);
}

template <class T>
void CheckRecord(PreferenceStore& store, const char* key, const std::string& text)
{
    store.SetString(key, text);
    auto record = ReadStoredRecord<T>(store, key);
    if (!record) {
        auto direct = Platform::Json::Read<T>(text);
        // A text that parses without error yet holds no value counts as no record, so nothing
        // needs to be kept aside for it.
        bool noRecord = direct.Ok() && !direct.value;
        if (!noRecord && store.GetString(std::string(key) + ".unreadable") != text) Broken("an unread text is kept aside unchanged", text);
        return;
    }
    const std::string written = Platform::Json::Write(*record);
    auto back = Platform::Json::Read<T>(written);
    if (!back.Ok() || !back.value) Broken("a record that was read reads back after writing", written + "\n" + back.error);
    if (Platform::Json::Write(*back.value) != written) Broken("a record reads back as it was written", written);
    // Use changes the record in place, so the unchanged one has to be written and compared first.
    Use(*record);
    const std::string used = Platform::Json::Write(*record);
    auto again = Platform::Json::Read<T>(used);
    if (!again.Ok() || !again.value) Broken("a record the game changed still reads", used + "\n" + again.error);
}

void CheckWords(PreferenceStore& store, std::string_view input)
{
    // The count text, then one chunk per line (at most 64).
    auto line = input.find('\n');
    // For "2\nab\ncd" the count is "2" and the chunks are "ab" and "cd". Without a line break the
    // whole input is the count and there are no chunks; a single break at the very end gives one
    // empty chunk.
    std::string count(input.substr(0, line));
    std::vector<std::string> chunks;
    while (line != std::string_view::npos && chunks.size() < 64) {
        auto next = input.find('\n', line + 1);
        chunks.emplace_back(input.substr(line + 1, next == std::string_view::npos ? std::string_view::npos : next - line - 1));
        line = next;
    }
    const std::string countKey = WordsCounterCountKey(Languages::English);
    if (auto n = PreferenceStore::Stored {PreferenceStore::Stored::State::Present, count, {}}.Integer();
        n && *n >= INT32_MIN && *n <= INT32_MAX && !count.empty() && count.front() == '#')
        store.SetInt(countKey, static_cast<int>(*n));
    else
        store.SetString(countKey, count);
    for (size_t i = 0; i < chunks.size(); ++i) store.SetString(WordsCounterKey(Languages::English, static_cast<int>(i + 1)), chunks[i]);

    UniqueWordCounterForLaguage words;
    words.Load(Languages::English);
    if (words.lastStoredCounter < 0 || words.storages.size() > chunks.size() + 1) Broken("a count is cut to the chunks that exist", count);
    const int before = words.lastStoredCounter;
    words.AddWords(Languages::English, {"fuzz"});
    // With a counter of 3 before the save, chunks 1 and 2 must be unchanged while chunk 3 may have
    // taken the new word.
    for (int k = 1; k < before && k <= static_cast<int>(chunks.size()); ++k)
        if (store.GetString(WordsCounterKey(Languages::English, k)) != chunks[static_cast<size_t>(k - 1)])
            Broken("chunks before the last one are never written over", std::to_string(k));
    if (store.GetInt(countKey, -1) != static_cast<int>(words.storages.size())) Broken("the count names the chunks saved", count);
}

// The scope refers to the clock, so the clock is declared first: members are built in this order
// and destroyed in reverse.
struct World {
    Platform::ManualClock clock {Platform::DateTime(638'000'000'000'000'000, Platform::DateTimeKind::Utc), Platform::TimeSpan::FromMinutes(330)};
    Platform::Clock::Scope clockScope {clock};
    // The reader's error lines are expected; they would only slow the fuzzer down.
    Platform::Log::SinkScope quiet {[](Platform::LogLevel, std::string_view) {}};
};

} // namespace

void ReadOneStoredRecord(const uint8_t* data, size_t size)
{
    static World world;
    // data[0] below needs at least one byte; a single byte leaves an empty text.
    if (size == 0) return;
    std::string error;
    auto store = PreferenceStore::Open(":memory:", error);
    if (!store) Broken("an in-memory store opens", error);
    PreferenceStore::Scope scope(*store);
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    // The digits '0' to '3' are bytes 48 to 51 and give 0 to 3 here, so an input can be typed as
    // plain text.
    switch (data[0] % 4) {
    case 0: CheckRecord<PersistedUserData>(*store, "userData", text); break;
    case 1: CheckRecord<PersistedHistory>(*store, "history", text); break;
    case 2: CheckRecord<PersistedLeaderboard>(*store, "leaderboard", text); break;
    default: CheckWords(*store, text); break;
    }
}

} // namespace TandorelFuzz
