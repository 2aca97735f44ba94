/*
 * Times PickName for every category on generated databases of each size in RowCounts, with and
 * without the colour index, and turns the results into summary rows. RegisterGrowthBenchmarks and
 * GrowthSummary build names with the same BenchmarkName, so the summary finds each result. The
 * summary compares each category's median pick with category 0 of the same database. Only the rare
 * category, indexed, at the last size in RowCounts is held to RareLimit.
 */
#include "GrowthBenchmarks.h"

#include "Median.h"
#include "db/SqliteDatabase.h"
#include "names/Names.h"

#include <chrono>
#include <string>
#include <vector>

namespace {

// With the index, a pick of the category with 1 % of the rows costs at most this share of a
// pick from all names, at the largest size.
constexpr double RareLimit = 0.10;

// BenchmarkName(1000, true, 2) gives "Growth/1000/indexed/2".
std::string BenchmarkName(int RowCount, bool Indexed, std::size_t Index) {
    return "Growth/" + std::to_string(RowCount) + (Indexed ? "/indexed/" : "/plain/") +
           std::to_string(Index);
}

// RowCount with its digits grouped in threes ("1,000,000").
std::string Grouped(int RowCount) {
    std::string Digits = std::to_string(RowCount);
    // Works from the right so earlier positions stay valid: "1000000" gets a comma at 4
    // ("1000,000"), then at 1 ("1,000,000"), then At is -2 and the loop stops.
    for (auto At = static_cast<std::ptrdiff_t>(Digits.size()) - 3; At > 0; At -= 3) {
        Digits.insert(static_cast<std::size_t>(At), ",");
    }
    return Digits;
}

void PickFrom(benchmark::State& State, TGrowthDatabases& Databases, int RowCount, bool Indexed,
              int Index) {
    using Clock = std::chrono::steady_clock;
    // The database is made on first use and opened before the loop, so only the pick itself is
    // timed.
    TSqliteDatabase Database(Databases.Path(RowCount, Indexed).string());
    std::vector<double> Picks;
    for (auto _ : State) {
        const Clock::time_point Start = Clock::now();
        std::optional<std::string> Name = PickName(&Database, Index);
        // End is read before DoNotOptimize so that call stays outside the measured span.
        const Clock::time_point End = Clock::now();
        benchmark::DoNotOptimize(Name);
        Picks.push_back(Seconds(End - Start));
        // The iteration time is the pick alone, matching the values Median is taken over.
        State.SetIterationTime(Picks.back());
    }
    State.counters["Median"] = Median(Picks);
}

} // namespace

void RegisterGrowthBenchmarks(TGrowthDatabases& Databases, std::span<const int> RowCounts) {
    for (const int RowCount : RowCounts) {
        for (const bool Indexed : {true, false}) {
            for (std::size_t Index = 0; Index < NameCategories.size(); ++Index) {
                // std::ref keeps one shared TGrowthDatabases, so every benchmark reuses the files
                // already made.
                benchmark::RegisterBenchmark(BenchmarkName(RowCount, Indexed, Index).c_str(),
                                             PickFrom, std::ref(Databases), RowCount, Indexed,
                                             static_cast<int>(Index))
                    ->UseManualTime();
            }
        }
    }
}

std::vector<TSummaryRow> GrowthSummary(const TSummaryReporter& Results,
                                       std::span<const int> RowCounts) {
    const auto SecondsPerPick = [](const benchmark::BenchmarkReporter::Run& Result) {
        return Result.counters.at("Median");
    };
    std::vector<TSummaryRow> Rows;
    for (const int RowCount : RowCounts) {
        for (const bool Indexed : {true, false}) {
            // Any is category 0's result for the same size and index setting, the reference every
            // later row of this group is compared with.
            const auto* Any = Results.Find(BenchmarkName(RowCount, Indexed, 0));
            for (std::size_t Index = 0; Index < NameCategories.size(); ++Index) {
                std::string Figure = Grouped(RowCount) +
                                     (Indexed ? " rows, index, " : " rows, no index, ") +
                                     std::string(NameCategories[Index].Label);
                if (static_cast<int>(Index) == RareCategory) {
                    Figure += " (1 %)";
                }
                const auto* Result = Results.Find(BenchmarkName(RowCount, Indexed, Index));
                // Benchmarks left out of the run have no result and add no row.
                if (Result == nullptr) {
                    continue;
                }
                if (Result->error_occurred) {
                    Rows.push_back(ErrorRow(std::move(Figure), *Result));
                } else if (Index == 0 || Any == nullptr || Any->error_occurred) {
                    Rows.push_back(
                        PlainRow(std::move(Figure), FormatSeconds(SecondsPerPick(*Result))));
                } else {
                    // With RowCounts {1000, 100000}, only the indexed rare category at 100000 rows
                    // gets RareLimit; every other row gets 0.0, no target.
                    const bool Targeted = Indexed && static_cast<int>(Index) == RareCategory &&
                                          RowCount == RowCounts.back();
                    Rows.push_back(CompareRow(std::move(Figure), SecondsPerPick(*Result),
                                              SecondsPerPick(*Any), FormatSeconds,
                                              Targeted ? RareLimit : 0.0));
                }
            }
        }
    }
    return Rows;
}
