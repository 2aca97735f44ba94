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
    /// The open of the name database alone, as the window does it.
    std::filesystem::path Opener;
    /// The current folder of all three; it holds the name database the program opens.
    std::filesystem::path Folder;
};

/// Registers the start-up benchmark: Rounds launches each of the program and the bare window,
/// taking turns, for the time from launch to the first paint and the peak memory, and as many of
/// the opener for the time of opening the name database.
void RegisterStartupBenchmarks(const TStartupPrograms& Programs, int Rounds);

/// The summary rows of those benchmarks: time and peak memory against the bare window's, and
/// where the time goes.
std::vector<TSummaryRow> StartupSummary(const TSummaryReporter& Results);
