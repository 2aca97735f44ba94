#pragma once

#include <benchmark/benchmark.h>
#include <map>
#include <ostream>
#include <span>
#include <string>

/// Collects the result of every benchmark run for the summary table, printing only the
/// machine's context and a line of progress per benchmark, both to the error stream.
class TSummaryReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& Machine) override;
    void ReportRuns(const std::vector<Run>& Runs) override;

    /// The run of the benchmark named Name, or null when it did not run.
    const Run* Find(const std::string& Name) const;

    /// True when any benchmark reported an error.
    bool Failed() const { return AnyFailed; }

private:
    std::map<std::string, Run> Results;
    bool AnyFailed = false;
};

/// One row of the summary table: a measured figure, what it is compared with, and the target
/// for their ratio. Empty cells are left blank.
struct TSummaryRow {
    std::string Figure;
    std::string Value;
    std::string Reference;
    std::string Ratio;
    std::string Target;
    std::string Verdict;
};

/// A row for Value compared with Reference (both in the same unit, formatted by Format),
/// with the ratio Value / Reference and, when Limit is positive, whether it is at most Limit.
TSummaryRow CompareRow(std::string Figure, double Value, double Reference,
                       std::string (*Format)(double), double Limit);

/// A row for a figure with no reference.
TSummaryRow PlainRow(std::string Figure, std::string Value);

/// A row for a benchmark that failed, with its error text in place of the value.
TSummaryRow ErrorRow(std::string Figure, const benchmark::BenchmarkReporter::Run& Result);

/// Seconds in the unit that suits them ("12.3 us", "4.56 ms").
std::string FormatSeconds(double Seconds);

/// Kibibytes as mebibytes ("45.2 MiB").
std::string FormatKibibytes(double Kibibytes);

/// Prints Rows as one table with aligned columns and a heading.
void PrintSummary(std::ostream& Out, std::span<const TSummaryRow> Rows);
