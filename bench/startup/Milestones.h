#pragma once

#include <chrono>
#include <cstdio>

// The programs that the start-up benchmark launches report their milestones on the standard
// output, one a line: a name and the moment it was reached.

/// The moment now, in nanoseconds of the monotonic clock, which every process on the machine
/// shares with the benchmark that launched this one.
inline long long MonotonicNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

/// Reports that the milestone Name was reached at the moment At.
inline void ReportMilestone(const char* Name, long long At) {
    std::printf("%s %lld\n", Name, At);
}
