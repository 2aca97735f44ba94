#pragma once

#include "GeneratedDatabase.h"
#include "SummaryReporter.h"

#include <span>
#include <vector>

/// Registers, for each size in RowCounts, with and without the index on horse_color, a pick of
/// every category from a generated database of that size. Databases made on first use.
void RegisterGrowthBenchmarks(TGrowthDatabases& Databases, std::span<const int> RowCounts);

/// The summary rows of those benchmarks: the time per pick against the time of a pick from all
/// names of the same database.
std::vector<TSummaryRow> GrowthSummary(const TSummaryReporter& Results,
                                       std::span<const int> RowCounts);
