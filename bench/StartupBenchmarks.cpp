#include "StartupBenchmarks.h"

#include "Median.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <map>
#include <span>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

namespace {

// The program at most this many times the floor, in time and in peak memory. Against the bare
// window the ratio is shown without a target: the floor's own cost stands in it.
constexpr double FloorLimit = 1.05;

constexpr const char* LaunchBenchmark = "Startup/Launch";
constexpr const char* WindowsLaunchBenchmark = "Startup/WindowsUnderWine";

// The milestones that both start-up programs report, in order, and the phases between them.
constexpr std::array<const char*, 4> Milestones = {"main", "application", "window", "painted"};
// The milestones that the opener reports.
constexpr std::array<const char*, 2> OpenerMilestones = {"main", "opened"};
constexpr std::array<const char*, 4> Phases = {"  loading, launch to main", "  application object",
                                               "  building the window",
                                               "  first paint, show to painted"};

[[noreturn]] void FailWithErrno(const std::string& What, int Error) {
    throw std::system_error(Error, std::generic_category(), What);
}

// One end of a pipe, closed with its owner.
class TDescriptor {
public:
    explicit TDescriptor(int Descriptor)
        : Value(Descriptor) {}
    ~TDescriptor() { Close(); }
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;

    int Get() const { return Value; }
    void Close() {
        if (Value >= 0) {
            close(Value);
            Value = -1;
        }
    }

private:
    int Value;
};

// One start-up: the seconds from launch to each milestone, and the peak resident memory.
struct TLaunch {
    std::map<std::string, double> Reached;
    double PeakKibibytes = 0.0;
};

// The moment now, in nanoseconds of the benchmark's monotonic clock.
long long Now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Launches Command (a program and its arguments) in Folder, waits for it to end, and reads the
// milestones it reports, which must include Expected. A milestone reported with its moment was
// reached then; one reported by name alone was reached when its line arrived.
TLaunch Launch(const std::vector<std::string>& Command, const std::filesystem::path& Folder,
               std::span<const char* const> Expected) {
    std::array<int, 2> Ends{};
    if (pipe2(Ends.data(), O_CLOEXEC) != 0) {
        FailWithErrno("pipe2", errno);
    }
    TDescriptor Reading(Ends[0]);
    TDescriptor Writing(Ends[1]);

    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_adddup2(&Actions, Writing.Get(), STDOUT_FILENO);
    posix_spawn_file_actions_addchdir_np(&Actions, Folder.c_str());
    std::vector<std::string> Words = Command;
    std::vector<char*> Arguments;
    for (std::string& Word : Words) {
        Arguments.push_back(Word.data());
    }
    Arguments.push_back(nullptr);
    const std::string Name = std::filesystem::path(Command.back()).filename().string();
    pid_t Child = 0;
    const long long Start = Now();
    const int Error =
        posix_spawnp(&Child, Words.front().c_str(), &Actions, nullptr, Arguments.data(), environ);
    posix_spawn_file_actions_destroy(&Actions);
    if (Error != 0) {
        FailWithErrno("Cannot start " + Command.front(), Error);
    }
    Writing.Close();

    TLaunch Result;
    std::string Pending;
    std::array<char, 512> Buffer{};
    for (;;) {
        const ssize_t Count = read(Reading.Get(), Buffer.data(), Buffer.size());
        if (Count > 0) {
            const long long Arrived = Now();
            Pending.append(Buffer.data(), static_cast<std::size_t>(Count));
            for (std::size_t End = Pending.find('\n'); End != std::string::npos;
                 End = Pending.find('\n')) {
                std::istringstream Line(Pending.substr(0, End));
                Pending.erase(0, End + 1);
                std::string Milestone;
                long long At = 0;
                if (!(Line >> Milestone)) {
                    continue;
                }
                if (!(Line >> At)) {
                    At = Arrived;
                }
                Result.Reached[Milestone] = static_cast<double>(At - Start) * 1e-9;
            }
        } else if (Count == 0 || errno != EINTR) {
            break;
        }
    }
    int Status = 0;
    rusage Usage{};
    while (wait4(Child, &Status, 0, &Usage) < 0) {
        if (errno != EINTR) {
            FailWithErrno("wait4", errno);
        }
    }
    if (!WIFEXITED(Status) || WEXITSTATUS(Status) != 0) {
        throw std::runtime_error(Name + " did not end normally");
    }

    // ru_maxrss is in kibibytes on Linux.
    Result.PeakKibibytes = static_cast<double>(Usage.ru_maxrss);
    for (const char* Milestone : Expected) {
        if (!Result.Reached.contains(Milestone)) {
            throw std::runtime_error(Name + " did not report " + Milestone);
        }
    }
    return Result;
}

// The counters of one side (of at least one launch): the time to the first paint and the peak
// memory, their medians and their least and most, and the median of each phase.
void Count(benchmark::State& State, const std::string& Prefix,
           const std::vector<TLaunch>& Launches) {
    std::vector<double> Painted;
    std::vector<double> Memory;
    for (const TLaunch& One : Launches) {
        Painted.push_back(One.Reached.at("painted"));
        Memory.push_back(One.PeakKibibytes);
    }
    for (const auto& [Name, Values] : {std::pair{"Time", &Painted}, std::pair{"Memory", &Memory}}) {
        const auto [Least, Most] = std::ranges::minmax(*Values);
        State.counters[Prefix + Name] = Median(*Values);
        State.counters[Prefix + Name + "Min"] = Least;
        State.counters[Prefix + Name + "Max"] = Most;
    }
    for (std::size_t Phase = 0; Phase < Phases.size(); ++Phase) {
        std::vector<double> Spans;
        for (const TLaunch& One : Launches) {
            const double From = Phase == 0 ? 0.0 : One.Reached.at(Milestones[Phase - 1]);
            Spans.push_back(One.Reached.at(Milestones[Phase]) - From);
        }
        State.counters[Prefix + "Phase" + std::to_string(Phase)] = Median(Spans);
    }
}

// One of the programs a launch benchmark compares: the prefix of its counters (none for the
// program itself) and the command that launches it.
struct TSide {
    std::string Prefix;
    std::vector<std::string> Command;
};

// Launches each of Sides once a step, the program (the first side) among them, in turns that
// rotate which goes first so that none has the advantage of files another brought into the page
// cache, and calls AfterEach after each step; then counts every side. A failed launch fails the
// benchmark.
void LaunchInTurns(benchmark::State& State, const std::vector<TSide>& Sides,
                   const std::filesystem::path& Folder, const std::function<void()>& AfterEach) {
    std::vector<std::vector<TLaunch>> Launches(Sides.size());
    std::size_t First = 0;
    try {
        // One launch of each first, not counted: the first launch of all would pay alone for
        // what stays warm for the others, such as the page cache and Wine's server.
        for (const TSide& Side : Sides) {
            Launch(Side.Command, Folder, Milestones);
        }
        for (auto _ : State) {
            for (std::size_t Turn = 0; Turn < Sides.size(); ++Turn) {
                const std::size_t Side = (First + Turn) % Sides.size();
                Launches[Side].push_back(Launch(Sides[Side].Command, Folder, Milestones));
            }
            First = (First + 1) % Sides.size();
            State.SetIterationTime(Launches.front().back().Reached.at("painted"));
            AfterEach();
        }
    } catch (const std::exception& Error) {
        State.SkipWithError(Error.what());
        return;
    }
    for (std::size_t Side = 0; Side < Sides.size(); ++Side) {
        Count(State, Sides[Side].Prefix, Launches[Side]);
    }
}

void LaunchProgramBesideBaselines(benchmark::State& State, const TStartupPrograms& Programs) {
    std::vector<double> Opens;
    LaunchInTurns(State,
                  {{"", {Programs.Program.string()}},
                   {"Bare", {Programs.Bare.string()}},
                   {"Floor", {Programs.Floor.string()}}},
                  Programs.Folder, [&] {
                      const TLaunch Opened =
                          Launch({Programs.Opener.string()}, Programs.Folder, OpenerMilestones);
                      Opens.push_back(Opened.Reached.at("opened") - Opened.Reached.at("main"));
                  });
    if (!Opens.empty()) {
        State.counters["Open"] = Median(Opens);
    }
}

void LaunchWindowsProgramBesideBaselines(benchmark::State& State,
                                         const TWindowsStartupPrograms& Programs) {
    const auto UnderWine = [&](const std::filesystem::path& Program) {
        std::vector<std::string> Command = Programs.Wine;
        Command.push_back(Program.string());
        return Command;
    };
    LaunchInTurns(State,
                  {{"", UnderWine(Programs.Program)},
                   {"Bare", UnderWine(Programs.Bare)},
                   {"Floor", UnderWine(Programs.Floor)}},
                  Programs.Folder, [] {});
}

// The row under a comparison of the figure Name: its least and most over the steps, of the
// program and of the side Reference.
TSummaryRow RangeRow(const benchmark::UserCounters& Counters, const std::string& Name,
                     const std::string& Reference, std::string (*Format)(double)) {
    const auto Range = [&](const std::string& Prefix) {
        return Format(Counters.at(Prefix + Name + "Min")) + " to " +
               Format(Counters.at(Prefix + Name + "Max"));
    };
    return {"    least to most", Range(""), Range(Reference), {}, {}, {}};
}

// The summary rows of one launch benchmark, named by Title: time and peak memory against the
// floor's and the bare window's, and where the time goes beside the floor.
std::vector<TSummaryRow> LaunchRows(const std::string& Title,
                                    const benchmark::BenchmarkReporter::Run& Launched) {
    if (Launched.error_occurred) {
        return {ErrorRow(Title + ", launch to first paint", Launched)};
    }
    const auto& Counters = Launched.counters;
    struct TFigure {
        const char* Name;
        const char* Label;
        std::string (*Format)(double);
    };
    struct TReference {
        const char* Prefix;
        const char* Label;
        double Limit;
    };
    std::vector<TSummaryRow> Rows;
    for (const TFigure& Figure : {TFigure{"Time", ", launch to first paint", FormatSeconds},
                                  TFigure{"Memory", " peak memory (ru_maxrss)", FormatKibibytes}}) {
        for (const TReference& Reference :
             {TReference{"Floor", "floor", FloorLimit}, TReference{"Bare", "bare window", 0.0}}) {
            Rows.push_back(CompareRow(Title + Figure.Label + " vs " + Reference.Label,
                                      Counters.at(Figure.Name),
                                      Counters.at(Reference.Prefix + std::string(Figure.Name)),
                                      Figure.Format, Reference.Limit));
            Rows.push_back(RangeRow(Counters, Figure.Name, Reference.Prefix, Figure.Format));
        }
    }
    Rows.push_back(PlainRow(Title + ", where the time goes, vs floor", ""));
    for (std::size_t Phase = 0; Phase < Phases.size(); ++Phase) {
        const std::string Key = "Phase" + std::to_string(Phase);
        Rows.push_back(CompareRow(Phases[Phase], Counters.at(Key), Counters.at("Floor" + Key),
                                  FormatSeconds, 0.0));
        // The window opens the name database as the last step of its building.
        if (Milestones[Phase] == std::string_view("window") && Counters.contains("Open")) {
            Rows.push_back(PlainRow("    of which opening the name database (own process)",
                                    FormatSeconds(Counters.at("Open"))));
        }
    }
    return Rows;
}

} // namespace

void RegisterStartupBenchmarks(const TStartupPrograms& Programs, int Rounds) {
    benchmark::RegisterBenchmark(LaunchBenchmark, LaunchProgramBesideBaselines, Programs)
        ->UseManualTime()
        ->Iterations(Rounds);
}

void RegisterWindowsStartupBenchmarks(const TWindowsStartupPrograms& Programs, int Rounds) {
    benchmark::RegisterBenchmark(WindowsLaunchBenchmark, LaunchWindowsProgramBesideBaselines,
                                 Programs)
        ->UseManualTime()
        ->Iterations(Rounds);
}

std::vector<TSummaryRow> StartupSummary(const TSummaryReporter& Results) {
    std::vector<TSummaryRow> Rows;
    const auto* Launched = Results.Find(LaunchBenchmark);
    if (Launched != nullptr) {
        Rows = LaunchRows("Start-up", *Launched);
    }
    if (const auto* OnWindows = Results.Find(WindowsLaunchBenchmark)) {
        for (TSummaryRow& Row : LaunchRows("Windows start-up under Wine", *OnWindows)) {
            Rows.push_back(std::move(Row));
        }
    }
    return Rows;
}
