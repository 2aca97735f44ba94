#pragma once

#include "SummaryReporter.h"

#include <filesystem>
#include <vector>

/// The programs whose start-up is measured, and the folder they start in.
struct TStartupPrograms {
    /// The program's start-up, quitting after the first paint of its main window.
    std::filesystem::path Program;
    /// An empty window of the same size, quitting after its first paint.
    std::filesystem::path Bare;
    /// The current folder of both; it holds the name database the program opens.
    std::filesystem::path Folder;
};

/// Registers the start-up benchmark: Rounds launches each of the program and the bare window,
/// taking turns, for the time from launch to the first paint and the peak memory; and the time
/// of opening the name database in the folder, within this process.
void RegisterStartupBenchmarks(const TStartupPrograms& Programs, int Rounds);

/// The summary rows of those benchmarks: time and peak memory against the bare window's, and
/// where the time goes.
std::vector<TSummaryRow> StartupSummary(const TSummaryReporter& Results);
