/*
 * Times clicks on Generate through TFormHandlers with a view that displays nothing. It runs once
 * per category on the shipped name database, and once on the indexed growth database, where one
 * PickName is timed beside the clicks. RegisterClickBenchmarks names each benchmark with
 * ShippedName or GrowthName, and ClickSummary finds the results by the same names, so the two must
 * stay in step. ClickRounds leaves its figures in the counters "Median", "Slowest" and
 * "PickMedian". ClickSummary reads them back with at() and compares them against one frame or one
 * pick.
 */
#include "ClickBenchmarks.h"

#include "Median.h"
#include "db/SqliteDatabase.h"
#include "form/Form.h"
#include "form/FormHandlers.h"
#include "names/Names.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>

namespace {

// Every click on the shipped names within one frame of a screen that shows 60 a second.
constexpr double FrameSeconds = 1.0 / 60;
// On the growth database, the median click and the slowest one (a round's first, which reads
// the round) at most these times one pick of the category.
constexpr double MedianClickLimit = 1.2;
constexpr double SlowestClickLimit = 3.0;
// Rounds clicked through in each benchmark step.
constexpr int RoundsPerStep = 2;

// The key shared by registration and summary; index 3 gives "Click/shipped/3".
std::string ShippedName(std::size_t Index) {
    return "Click/shipped/" + std::to_string(Index);
}

std::string GrowthName(std::size_t Index) {
    return "Click/growth/" + std::to_string(Index);
}

// A window that shows nothing, with Category chosen in its list.
class TQuietView : public TFormView {
public:
    // Chosen is what the handlers read back through SelectedCategory as the chosen category.
    explicit TQuietView(int Chosen)
        : Category(Chosen) {}

    int SelectedCategory() const override { return Category; }
    // Overwritten on every click, so when checked after a step it reflects only that step's last
    // click.
    void ShowName(std::string_view Name) override { Shown = !Name.empty(); }
    // Once set, nothing clears it, so any message box in any earlier step still fails the check.
    void ShowMessageBox(std::string_view) override { Failed = true; }
    void OpenAddress(std::string_view) override {}

    bool Shown = false;
    bool Failed = false;

private:
    int Category;
};

// Clicks through RoundsPerStep whole rounds of category Index each step, and reports the
// median and the slowest click; on the growth database also the median of one pick beside.
void ClickRounds(benchmark::State& State, std::filesystem::path Path, int Index, bool WithPick) {
    using Clock = std::chrono::steady_clock;
    TSqliteDatabase Database(Path.string());
    // The round is read here only for its size, so that a step makes two rounds' worth of clicks;
    // a round of 40 names gives 80 timed clicks per step.
    const std::size_t RoundSize = ReadRound(&Database, Index).size();
    // An empty round would make a step with no clicks, leaving Median and Slowest at 0, so the
    // benchmark is skipped instead.
    if (RoundSize == 0) {
        State.SkipWithError("The category has no names");
        return;
    }
    TQuietView View(Index);
    TFormHandlers Handlers(View);
    // Collects the clicks of every step, so the medians and the slowest click are taken over all
    // clicks, not per step.
    std::vector<double> Clicks;
    std::vector<double> Picks;
    for (auto _ : State) {
        const Clock::time_point StepStart = Clock::now();
        for (std::size_t Click = 0; Click < RoundsPerStep * RoundSize; ++Click) {
            const Clock::time_point Start = Clock::now();
            Handlers.GenerateClick(&Database);
            Clicks.push_back(Seconds(Clock::now() - Start));
        }
        // The pick lies inside the StepStart span, so on the growth database the reported
        // iteration time includes it.
        if (WithPick) {
            const Clock::time_point Start = Clock::now();
            std::optional<std::string> Name = PickName(&Database, Index);
            Picks.push_back(Seconds(Clock::now() - Start));
            benchmark::DoNotOptimize(Name);
        }
        State.SetIterationTime(Seconds(Clock::now() - StepStart));
        // Checked once after the whole step, so a failing click still lets the rest of that step's
        // clicks run first.
        if (View.Failed || !View.Shown) {
            State.SkipWithError("A click showed no name");
            break;
        }
    }
    State.counters["Median"] = Median(Clicks);
    // Guards max_element, which gives the end iterator on an empty vector; Clicks stays empty only
    // when no step ran.
    State.counters["Slowest"] = Clicks.empty() ? 0.0 : *std::ranges::max_element(Clicks);
    // On the shipped database Picks stays empty, so this counter is 0 there.
    State.counters["PickMedian"] = Median(Picks);
}

} // namespace

void RegisterClickBenchmarks(const std::filesystem::path& Path, TGrowthDatabases& Databases,
                             int RowCount) {
    for (std::size_t Index = 0; Index < NameCategories.size(); ++Index) {
        // Shipped benchmarks use the file at Path directly, run five steps and time no pick.
        benchmark::RegisterBenchmark(ShippedName(Index).c_str(), ClickRounds, Path,
                                     static_cast<int>(Index), false)
            ->UseManualTime()
            ->Iterations(5);
        // Databases is captured by reference, so it must outlive the benchmark run. The growth
        // file is fetched only when the benchmark runs, and Path caches it, so all categories
        // share one file.
        benchmark::RegisterBenchmark(GrowthName(Index).c_str(),
                                     [&Databases, RowCount, Index](benchmark::State& State) {
                                         ClickRounds(State, Databases.Path(RowCount, true),
                                                     static_cast<int>(Index), true);
                                     })
            ->UseManualTime()
            ->Iterations(3);
    }
}

std::vector<TSummaryRow> ClickSummary(const TSummaryReporter& Results, int RowCount) {
    std::vector<TSummaryRow> Rows;
    for (std::size_t Index = 0; Index < NameCategories.size(); ++Index) {
        const std::string Label(NameCategories[Index].Label);
        // A benchmark left out of the run is not found and adds no rows.
        if (const auto* Result = Results.Find(ShippedName(Index))) {
            const std::string Figure = "Shipped database, " + Label + ", click ";
            if (Result->error_occurred) {
                Rows.push_back(ErrorRow(Figure + "(median)", *Result));
            } else {
                // The last argument is the limit: 0.0 here gives the median no target, while 1.0
                // below holds the slowest click to one frame.
                Rows.push_back(CompareRow(Figure + "(median) vs a frame",
                                          Result->counters.at("Median"), FrameSeconds,
                                          FormatSeconds, 0.0));
                Rows.push_back(CompareRow(Figure + "(slowest) vs a frame",
                                          Result->counters.at("Slowest"), FrameSeconds,
                                          FormatSeconds, 1.0));
            }
        }
        if (const auto* Result = Results.Find(GrowthName(Index))) {
            const std::string Figure =
                std::to_string(RowCount) + " rows, index, " + Label + ", click ";
            if (Result->error_occurred) {
                Rows.push_back(ErrorRow(Figure + "(median)", *Result));
            } else {
                // The median of one pick per step, made on the same connection as the clicks.
                const double Pick = Result->counters.at("PickMedian");
                Rows.push_back(CompareRow(Figure + "(median) vs a pick",
                                          Result->counters.at("Median"), Pick, FormatSeconds,
                                          MedianClickLimit));
                Rows.push_back(CompareRow(Figure + "(slowest) vs a pick",
                                          Result->counters.at("Slowest"), Pick, FormatSeconds,
                                          SlowestClickLimit));
            }
        }
    }
    return Rows;
}
