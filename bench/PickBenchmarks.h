#pragma once

#include "SummaryReporter.h"

#include <filesystem>
#include <vector>

/// Registers, for each category, PickName on the name database at Path, timed beside the same
/// query through the SQLite C interface on a connection opened the same way.
void RegisterPickBenchmarks(const std::filesystem::path& Path);

/// The summary rows of those benchmarks: the pick's time per call against the C interface's.
std::vector<TSummaryRow> PickSummary(const TSummaryReporter& Results);
