#pragma once

#include <cstdio>

// The Windows programs that the start-up benchmark launches under Wine report their milestones
// on the standard output by name alone, one a line, the moment they reach them: the benchmark
// takes the moment a line arrives, for a Windows program's clock is not the benchmark's.

/// Reports that the milestone Name has been reached, now.
inline void ReportMilestone(const char* Name) {
    std::printf("%s\n", Name);
    std::fflush(stdout);
}
