#pragma once

#include "GeneratedDatabase.h"
#include "SummaryReporter.h"

#include <filesystem>
#include <vector>

/// Registers, for each category, clicks on Generate through the behaviour both windows share,
/// with a view that shows nothing: whole rounds of them on the name database at Path, and on
/// the growth database of RowCount rows with the index, beside one PickName of the category.
void RegisterClickBenchmarks(const std::filesystem::path& Path, TGrowthDatabases& Databases,
                             int RowCount);

/// The summary rows of those benchmarks: on the shipped database the median and the slowest
/// click against one frame; on the growth database the median and the slowest click against
/// one pick.
std::vector<TSummaryRow> ClickSummary(const TSummaryReporter& Results, int RowCount);
