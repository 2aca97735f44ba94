#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

// The benchmarks report medians of their timed steps: on a busy machine a step that the
// scheduler interrupts can take many times as long, which moves the mean but not the median.

/// The median of Values (the upper one of an even count), 0 when there are none.
inline double Median(std::vector<double> Values) {
    if (Values.empty()) {
        return 0.0;
    }
    const auto Middle = Values.begin() + static_cast<std::ptrdiff_t>(Values.size() / 2);
    std::nth_element(Values.begin(), Middle, Values.end());
    return *Middle;
}

/// A duration of the steady clock in seconds.
inline double Seconds(std::chrono::steady_clock::duration Duration) {
    return std::chrono::duration<double>(Duration).count();
}
