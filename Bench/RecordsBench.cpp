// The cost of the stored records' JSON rules against plain nlohmann, and of one save-loop pass.
//   build/release/Bench/bench_records

#include "Platform/Json/Json.h"
#include "Platform/Log/Log.h"
#include "Platform/Storage/PreferenceStore.h"
#include "Scripts/Game/Board/BoardHelper.h"
#include "Scripts/PersistedData.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

using namespace Tandorel;

namespace {

// Handed to every Write and Read below, so the machine's own time zone setting has no part in the
// text or the timings.
const Platform::FixedTimeZone zone {Platform::TimeSpan()};

// Fills a record from constants only, so each call gives equal content and the benchmarks work on
// the same data. The bulk is in the 500 distinct board names; the game in progress adds 20 words
// and a grid.
PersistedUserData HardGameRecord()
{
    PersistedUserData user;
    user.NickName = "Guest_0042";
    for (int i = 0; i < 500; ++i) user.UsedBoards.insert("en-animals-hard-" + std::to_string(i));
    auto game = std::make_shared<Game>();
    game->Name = "en-mixed-hard-007";
    game->Language = Languages::English;
    game->Category = "Mixed";
    game->Difficulty = Difficulties::Hard;
    // 431,234 ms is 7 min 11.234 s, so the duration has a fraction of a second to write and read
    // as well.
    game->Duration = Platform::TimeSpan::FromMilliseconds(431'234);
    for (int i = 0; i < 20; ++i) game->FoundWords.insert("wordnumber" + std::to_string(i));
    game->BoardCompleted = Platform::Grid<bool>(BoardHelper::GetRowsCount(Difficulties::Hard),
                                                BoardHelper::GetColumnsCount(Difficulties::Hard));
    // Marks one cell in every second row: row 0 column 0, row 2 column 2, and from row 12 the
    // column starts again at 0. The column must stay inside the grid's column count.
    for (int r = 0; r < game->BoardCompleted.Rows(); r += 2) game->BoardCompleted(r, r % 12) = true;
    user.LastGame = game;
    user.Score.emplace();
    user.Score->Set(Difficulties::Hard, 1234);
    user.GamePlayed = 87;
    return user;
}

void RulesWriteAndRead(benchmark::State& state)
{
    // Built before the loop, so its cost is not timed. The text and the record read back are both
    // made and destroyed within each iteration, so that cost is.
    auto user = HardGameRecord();
    for (auto _ : state) {
        auto text = Platform::Json::Write(user, zone);
        auto back = Platform::Json::Read<PersistedUserData>(text, zone);
        benchmark::DoNotOptimize(back);
    }
}
BENCHMARK(RulesWriteAndRead);

void PlainNlohmannDumpAndParse(benchmark::State& state)
{
    // Parses the very text the rules write, so both sides handle the same content. The loop stops
    // at a generic document: no PersistedUserData is filled, which is the work RulesWriteAndRead
    // has on top.
    auto document = nlohmann::ordered_json::parse(Platform::Json::Write(HardGameRecord(), zone));
    for (auto _ : state) {
        auto text = document.dump();
        auto back = nlohmann::ordered_json::parse(text);
        benchmark::DoNotOptimize(back);
    }
}
BENCHMARK(PlainNlohmannDumpAndParse);

void RulesWrite(benchmark::State& state)
{
    auto user = HardGameRecord();
    for (auto _ : state) benchmark::DoNotOptimize(Platform::Json::Write(user, zone));
}
BENCHMARK(RulesWrite);

void RulesRead(benchmark::State& state)
{
    auto text = Platform::Json::Write(HardGameRecord(), zone);
    for (auto _ : state) benchmark::DoNotOptimize(Platform::Json::Read<PersistedUserData>(text, zone));
}
BENCHMARK(RulesRead);

// One pass of the save loop: serialise the user record and store it in the on-disk database.
void SaveLoopPass(benchmark::State& state)
{
    auto folder = std::filesystem::temp_directory_path() / "tandorel-bench-save";
    // Clears what an interrupted run left behind; a folder that is not there is no error. Nothing
    // here makes the folder again, so that is left to Open.
    std::filesystem::remove_all(folder);
    std::string error;
    auto store = Platform::PreferenceStore::Open((folder / "preferences.sqlite").string(), error);
    if (!store) {
        // SkipWithError only marks the run as failed, so the return is needed to keep the loop
        // from using a null store.
        state.SkipWithError(error.c_str());
        return;
    }
    auto user = HardGameRecord();
    for (auto _ : state) {
        // Changes the record, so no two passes store the same text: the first stores 88, the next
        // 89.
        user.GamePlayed++;
        store->SetString("userData", Platform::Json::Write(user, zone));
    }
    // The store goes before the folder that holds its database is deleted.
    store.reset();
    std::filesystem::remove_all(folder);
}
BENCHMARK(SaveLoopPass)->Repetitions(5)->ReportAggregatesOnly(true);

// The same pass while another program holds a write transaction on the database: how long the
// frame that runs it waits before the write is kept for later (bounded well under a frame).
void SaveLoopPassWhileLocked(benchmark::State& state)
{
    auto folder = std::filesystem::temp_directory_path() / "tandorel-bench-locked";
    std::filesystem::remove_all(folder);
    std::string error;
    const auto path = (folder / "preferences.sqlite").string();
    auto store = Platform::PreferenceStore::Open(path, error);
    if (!store) {
        state.SkipWithError(error.c_str());
        return;
    }
    sqlite3* other = nullptr;
    sqlite3_open(path.c_str(), &other);
    // IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the first
    // statement that needs it. The store is already open by now, so the lock meets only the writes
    // in the loop.
    sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    // Drops log messages until the function ends, so printing them is not part of the timing.
    Platform::Log::SinkScope quiet([](Platform::LogLevel, std::string_view) {});
    auto user = HardGameRecord();
    for (auto _ : state) {
        user.GamePlayed++;
        store->SetString("userData", Platform::Json::Write(user, zone));
        store->FlushPendingWrites();
    }
    // Releases the lock first, so the store closes on a database that is free to write.
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    store.reset();
    std::filesystem::remove_all(folder);
}
BENCHMARK(SaveLoopPassWhileLocked)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
