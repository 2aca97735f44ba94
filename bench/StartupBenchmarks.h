#pragma once

#include "SummaryReporter.h"

#include <filesystem>
#include <string>
#include <vector>

/// The programs whose start-up is measured, and the folder they start in.
struct TStartupPrograms {
    /// The program's start-up, quitting after the first paint of its main window.
    std::filesystem::path Program;
    /// An empty window of the same size, quitting after its first paint.
    std::filesystem::path Bare;
    /// The floor: the empty window with what the program's first paint cannot do without, the
    /// window's fonts loaded and the name database opened, quitting after its first paint.
    std::filesystem::path Floor;
    /// The open of the name database alone, as the window does it.
    std::filesystem::path Opener;
    /// The current folder of all four; it holds the name database the program opens.
    std::filesystem::path Folder;
};

/// The Windows programs whose start-up is measured under Wine, from a Windows build tree.
struct TWindowsStartupPrograms {
    /// The command that runs a Windows program under Wine, the program's path following it.
    std::vector<std::string> Wine;
    /// The Windows program's start-up, quitting after the first paint of its main window.
    std::filesystem::path Program;
    /// An empty Windows window of the same size and border, quitting after its first paint.
    std::filesystem::path Bare;
    /// The floor: the empty window with what the program's first paint cannot do without, the
    /// common controls of the program's manifest (version 6) and the name database opened
    /// through sqlite3.dll, quitting after its first paint.
    std::filesystem::path Floor;
    /// The current folder of all three; it holds the name database the program opens.
    std::filesystem::path Folder;
};

/// Registers the start-up benchmark: Rounds launches each of the program, the bare window and
/// the floor, taking turns, for the time from launch to the first paint and the peak memory, and
/// as many of the opener for the time of opening the name database.
void RegisterStartupBenchmarks(const TStartupPrograms& Programs, int Rounds);

/// Registers the Windows start-up benchmark: Rounds launches each of the Windows program, the
/// bare Windows window and the Windows floor under Wine, taking turns, for the time from launch
/// to the first paint and the peak memory.
void RegisterWindowsStartupBenchmarks(const TWindowsStartupPrograms& Programs, int Rounds);

/// The summary rows of those benchmarks: time and peak memory against the floor's and the bare
/// window's, and where the time goes.
std::vector<TSummaryRow> StartupSummary(const TSummaryReporter& Results);
