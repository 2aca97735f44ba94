/*
 * Times PickName on the shipped name database against the same category query run through the raw
 * SQLite C interface, both within each step. RegisterPickBenchmarks names each category's
 * benchmark with BenchmarkName, which PickSummary uses to find the result. PickBesideRaw leaves
 * the medians in the counters "Median" and "ReferenceMedian", and the summary compares them under
 * PickLimit.
 */
#include "PickBenchmarks.h"

#include "Median.h"
#include "db/SqliteDatabase.h"
#include "db/SqliteHandle.h"
#include "names/Names.h"

#include <chrono>
#include <optional>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// At most this many times the C interface's time per pick.
constexpr double PickLimit = 1.05;

std::string BenchmarkName(std::size_t Index) {
    return "Pick/" + std::to_string(Index);
}

// A connection opened as TSqliteDatabase opens one: default flags, then the same two pragmas.
TSqliteConnectionHandle OpenRaw(const std::filesystem::path& Path) {
    sqlite3* Opened = nullptr;
    const int Result = sqlite3_open(Path.c_str(), &Opened);
    TSqliteConnectionHandle Connection(Opened);
    if (Result != SQLITE_OK ||
        sqlite3_exec(Connection.get(), "pragma synchronous = off", nullptr, nullptr, nullptr) !=
            SQLITE_OK ||
        sqlite3_exec(Connection.get(), "pragma temp_store = memory", nullptr, nullptr, nullptr) !=
            SQLITE_OK) {
        throw std::runtime_error("Cannot open " + Path.string());
    }
    return Connection;
}

// The pick written straight against the C interface: prepare, step, read the third column,
// finalize.
std::optional<std::string> RawPick(sqlite3* Connection, const std::string& Query) {
    sqlite3_stmt* Prepared = nullptr;
    // Prepared may be null after a failed prepare; sqlite3_finalize accepts null.
    if (sqlite3_prepare_v2(Connection, Query.c_str(), -1, &Prepared, nullptr) != SQLITE_OK) {
        sqlite3_finalize(Prepared);
        throw std::runtime_error(sqlite3_errmsg(Connection));
    }
    std::optional<std::string> Name;
    // Every row is stepped and each one overwrites Name, so the result is the third column of the
    // last row, or nullopt when no row comes back.
    while (sqlite3_step(Prepared) == SQLITE_ROW) {
        const int Length = sqlite3_column_bytes(Prepared, 2);
        Name.emplace(reinterpret_cast<const char*>(sqlite3_column_text(Prepared, 2)),
                     static_cast<std::size_t>(Length));
    }
    // Preparing and finalizing on every call is part of the reference time, just as a whole pick
    // is.
    sqlite3_finalize(Prepared);
    return Name;
}

void PickBesideRaw(benchmark::State& State, const std::filesystem::path& Path, int Index) {
    using Clock = std::chrono::steady_clock;
    TSqliteDatabase Database(Path.string());
    // A second connection to the same file, opened before the loop so that opening is never timed.
    const TSqliteConnectionHandle Raw = OpenRaw(Path);
    const std::string Query(NameCategories[static_cast<std::size_t>(Index)].Query);

    std::vector<double> Ours;
    std::vector<double> Reference;
    // Starts false so the first step flips it and PickName goes first.
    bool OursFirst = false;
    for (auto _ : State) {
        // Taking turns at going first gives neither the advantage of caches the other warmed.
        OursFirst = !OursFirst;
        std::optional<std::string> RawName;
        const Clock::time_point Start = Clock::now();
        if (!OursFirst) {
            RawName = RawPick(Raw.get(), Query);
        }
        const Clock::time_point BeforeOurs = Clock::now();
        const std::optional<std::string> Name = PickName(&Database, Index);
        const Clock::time_point AfterOurs = Clock::now();
        if (OursFirst) {
            RawName = RawPick(Raw.get(), Query);
        }
        const Clock::time_point End = Clock::now();
        // Checked after both picks ran; an empty category leaves both empty and ends the
        // benchmark.
        if (!Name || !RawName) {
            State.SkipWithError("The category has no names");
            break;
        }
        Ours.push_back(Seconds(AfterOurs - BeforeOurs));
        // One gap holds the raw pick and the other only two clock reads, so their sum times the
        // raw pick whichever side went first.
        Reference.push_back(Seconds((BeforeOurs - Start) + (End - AfterOurs)));
        // The benchmark library sees only our pick's time; the reference exists only as a counter.
        State.SetIterationTime(Ours.back());
    }
    State.counters["Median"] = Median(Ours);
    State.counters["ReferenceMedian"] = Median(Reference);
}

} // namespace

void RegisterPickBenchmarks(const std::filesystem::path& Path) {
    for (std::size_t Index = 0; Index < NameCategories.size(); ++Index) {
        benchmark::RegisterBenchmark(BenchmarkName(Index).c_str(), PickBesideRaw, Path,
                                     static_cast<int>(Index))
            ->UseManualTime();
    }
}

std::vector<TSummaryRow> PickSummary(const TSummaryReporter& Results) {
    std::vector<TSummaryRow> Rows;
    for (std::size_t Index = 0; Index < NameCategories.size(); ++Index) {
        std::string Figure =
            "Shipped database, " + std::string(NameCategories[Index].Label) + ", vs C API";
        const auto* Result = Results.Find(BenchmarkName(Index));
        // A benchmark left out of the run adds no row.
        if (Result == nullptr) {
            continue;
        }
        if (Result->error_occurred) {
            Rows.push_back(ErrorRow(std::move(Figure), *Result));
            continue;
        }
        // PickLimit 1.05 allows PickName a median at most 5 % above the C interface's.
        Rows.push_back(CompareRow(std::move(Figure), Result->counters.at("Median"),
                                  Result->counters.at("ReferenceMedian"), FormatSeconds,
                                  PickLimit));
    }
    return Rows;
}
