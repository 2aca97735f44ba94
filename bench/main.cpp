// The benchmark program. It prints the machine's context and its progress to the error stream,
// then one summary table of every figure to the standard output.
//
// Besides Google Benchmark's own options it takes --smoke: only the smallest generated database
// and one start-up of each program, for a quick run that shows the benchmarks still build and
// work.

#include "ClickBenchmarks.h"
#include "GeneratedDatabase.h"
#include "GrowthBenchmarks.h"
#include "PickBenchmarks.h"
#include "StartupBenchmarks.h"
#include "SummaryReporter.h"

#include <benchmark/benchmark.h>
#include <cstring>
#include <exception>
#include <iostream>
#include <vector>

namespace {

int Run(bool Smoke) {
    const std::filesystem::path NameDatabase = TAVRILO_SHIPPED_DATABASE;

    TGrowthDatabases GrowthDatabases;
    const std::vector<int> RowCounts =
        Smoke ? std::vector<int>{10'000} : std::vector<int>{10'000, 100'000, 1'000'000};

    RegisterPickBenchmarks(NameDatabase);
    RegisterClickBenchmarks(NameDatabase, GrowthDatabases, RowCounts.back());
    RegisterGrowthBenchmarks(GrowthDatabases, RowCounts);
    RegisterStartupBenchmarks({TAVRILO_STARTUP_PROGRAM, TAVRILO_BARE_WINDOW, TAVRILO_FLOOR_WINDOW,
                               TAVRILO_OPEN_DATABASE, NameDatabase.parent_path()},
                              Smoke ? 1 : 20);
#ifdef TAVRILO_WINDOWS_STARTUP_TREE
    // The Wine prefix of that tree's suites, as their last session left it, quiet, with the
    // loader that the tree's tests use.
    const std::filesystem::path WindowsTree = TAVRILO_WINDOWS_STARTUP_TREE;
    RegisterWindowsStartupBenchmarks(
        {{"env", "WINEPREFIX=" + (WindowsTree / "wine" / "suites").string(), "WINEDEBUG=-all",
          "WINEDLLOVERRIDES=mscoree,mshtml=,winemenubuilder.exe=d",
          "WINELOADER=" TAVRILO_WINE_LOADER, TAVRILO_WINE_LOADER},
         WindowsTree / "tavrilo_startup_windows.exe",
         WindowsTree / "tavrilo_bare_window_windows.exe",
         WindowsTree / "tavrilo_floor_window_windows.exe",
         WindowsTree},
        Smoke ? 1 : 20);
#endif

    TSummaryReporter Reporter;
    benchmark::RunSpecifiedBenchmarks(&Reporter);

    std::vector<TSummaryRow> Rows = PickSummary(Reporter);
    for (TSummaryRow& Row : ClickSummary(Reporter, RowCounts.back())) {
        Rows.push_back(std::move(Row));
    }
    for (TSummaryRow& Row : GrowthSummary(Reporter, RowCounts)) {
        Rows.push_back(std::move(Row));
    }
    for (TSummaryRow& Row : StartupSummary(Reporter)) {
        Rows.push_back(std::move(Row));
    }
    PrintSummary(std::cout, Rows);
    std::cout << "Times are medians of each benchmark's steps; ratios are value / reference.\n";
    return Reporter.Failed() ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bool Smoke = false;
    if (argc == 2 && std::strcmp(argv[1], "--smoke") == 0) {
        Smoke = true;
        argc = 1;
    }
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 2;
    }
    try {
        const int Status = Run(Smoke);
        benchmark::Shutdown();
        return Status;
    } catch (const std::exception& Error) {
        std::cerr << "tavrilo_bench: " << Error.what() << '\n';
        return 1;
    }
}
