// What the benchmarks measure with.
#pragma once

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

template <class F>
double millisecondsOf(F&& code) {
    const auto start = std::chrono::steady_clock::now();
    code();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

inline double medianOf(std::vector<double> values) {
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

/// A field of this process's status, such as the peak "VmHWM:" or the resident size "VmRSS:".
inline double statusMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != field) continue;
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

inline double residentMegabytes() { return statusMegabytes("VmRSS:"); }
