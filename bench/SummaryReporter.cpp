/*
 * Collects the result of each benchmark as it finishes and turns the collected figures into one
 * aligned text table. ReportRuns keeps each iteration run under its function name and prints a
 * progress line, and Find looks a run up by that name afterwards. The row builders format seconds
 * or kibibytes for a Value and Reference pair, adding a ratio and verdict when they apply.
 * PrintSummary measures every cell of the heading and the rows first, then prints each row padded
 * to those widths.
 */
#include "SummaryReporter.h"

#include <algorithm>
#include <array>
#include <cstdio>

bool TSummaryReporter::ReportContext(const Context& Machine) {
    PrintBasicContext(&GetErrorStream(), Machine);
    return true;
}

// Only iteration runs are kept, so aggregate runs are skipped. A later run with the same function
// name replaces an earlier one, and any error sets the failed flag for the rest of the program.
void TSummaryReporter::ReportRuns(const std::vector<Run>& Runs) {
    for (const Run& Result : Runs) {
        if (Result.run_type != Run::RT_Iteration) {
            continue;
        }
        // Without the suffixes (such as "/manual_time") that options add to the full name.
        const std::string& Name = Result.run_name.function_name;
        GetErrorStream() << Name;
        if (Result.error_occurred) {
            AnyFailed = true;
            GetErrorStream() << ": error: " << Result.error_message;
        }
        GetErrorStream() << '\n';
        Results.insert_or_assign(Name, Result);
    }
}

const benchmark::BenchmarkReporter::Run* TSummaryReporter::Find(const std::string& Name) const {
    const auto Found = Results.find(Name);
    return Found == Results.end() ? nullptr : &Found->second;
}

namespace {

// Output longer than the 32-byte buffer is cut short by snprintf rather than overflowing it.
std::string Printed(const char* Format, double Value) {
    std::array<char, 32> Text{};
    std::snprintf(Text.data(), Text.size(), Format, Value);
    return Text.data();
}

} // namespace

// Example: 0.000123 gives "123.0 us", 0.5 gives "500.00 ms" and 2 gives "2.00 s".
std::string FormatSeconds(double Seconds) {
    if (Seconds < 1e-3) {
        return Printed("%.1f us", Seconds * 1e6);
    }
    if (Seconds < 1.0) {
        return Printed("%.2f ms", Seconds * 1e3);
    }
    return Printed("%.2f s", Seconds);
}

std::string FormatKibibytes(double Kibibytes) {
    return Printed("%.1f MiB", Kibibytes / 1024.0);
}

// With a Reference of zero or below, Ratio, Target and Verdict stay blank so nothing is divided by
// zero. Example: Value 30, Reference 20 and Limit 1.6 give "1.500", "<= 1.60" and "met".
TSummaryRow CompareRow(std::string Figure, double Value, double Reference,
                       std::string (*Format)(double), double Limit) {
    TSummaryRow Row{std::move(Figure), Format(Value), Format(Reference), {}, {}, {}};
    if (Reference > 0.0) {
        const double Ratio = Value / Reference;
        Row.Ratio = Printed("%.3f", Ratio);
        if (Limit > 0.0) {
            Row.Target = Printed("<= %.2f", Limit);
            Row.Verdict = Ratio <= Limit ? "met" : "MISSED";
        }
    }
    return Row;
}

TSummaryRow PlainRow(std::string Figure, std::string Value) {
    return {std::move(Figure), std::move(Value), {}, {}, {}, {}};
}

TSummaryRow ErrorRow(std::string Figure, const benchmark::BenchmarkReporter::Run& Result) {
    return PlainRow(std::move(Figure), "error: " + Result.error_message);
}

void PrintSummary(std::ostream& Out, std::span<const TSummaryRow> Rows) {
    const TSummaryRow Heading{"Figure", "Value", "Reference", "Ratio", "Target", ""};
    const auto Cells = [](const TSummaryRow& Row) {
        return std::array<const std::string*, 6>{&Row.Figure, &Row.Value,  &Row.Reference,
                                                 &Row.Ratio,  &Row.Target, &Row.Verdict};
    };
    std::array<std::size_t, 6> Widths{};
    const auto Widen = [&](const TSummaryRow& Row) {
        const auto RowCells = Cells(Row);
        for (std::size_t I = 0; I < Widths.size(); ++I) {
            Widths[I] = std::max(Widths[I], RowCells[I]->size());
        }
    };
    // The heading is measured too, so no column is narrower than its title.
    Widen(Heading);
    std::for_each(Rows.begin(), Rows.end(), Widen);

    const auto Print = [&](const TSummaryRow& Row) {
        const auto RowCells = Cells(Row);
        // The figure is left-aligned, the numbers right-aligned.
        std::string Line = *RowCells[0] + std::string(Widths[0] - RowCells[0]->size(), ' ');
        for (std::size_t I = 1; I < Widths.size(); ++I) {
            Line += "  " + std::string(Widths[I] - RowCells[I]->size(), ' ') + *RowCells[I];
        }
        // Trailing spaces are trimmed, so blank cells at the end of a row add nothing to the line.
        Out << Line.substr(0, Line.find_last_not_of(' ') + 1) << '\n';
    };
    Print(Heading);
    // The dash line spans every column plus the two-space gap between each adjacent pair: six
    // columns have five gaps, giving 10.
    std::size_t Total = Widths.size() * 2 - 2;
    for (const std::size_t Width : Widths) {
        Total += Width;
    }
    Out << std::string(Total, '-') << '\n';
    std::for_each(Rows.begin(), Rows.end(), Print);
}
