// The figures of the form and list benches' steps (an open, a switch to one tab) and their verdict, apart from Qt
// so a unit test can judge them: every open counts, the first of the process and each later one, and so does
// every stall.
#pragma once

#include <algorithm>
#include <cstdio>
#include <vector>

namespace zelk::bench {

// The UI thread may go this long without serving its loop in no step, the first open's included.
constexpr double kStallLimitMs = 50.0;

inline double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// The figures of one kind of step: the first of the process apart, then the later ones (at least one).
struct Steps {
  std::vector<double> times;   // seconds
  std::vector<double> stalls;  // milliseconds
  void add(double seconds, double stall) {
    times.push_back(seconds);
    stalls.push_back(stall);
  }
  double first() const { return times.front() * 1e3; }
  double later() const { return median(laterOf(times)) * 1e3; }
  double laterWorst() const { return *std::max_element(times.begin() + 1, times.end()) * 1e3; }
  double laterStall() const { return median(laterOf(stalls)); }
  double laterWorstStall() const { return *std::max_element(stalls.begin() + 1, stalls.end()); }
  // Every open settled within `targetMs`, the first and the worst of the later ones, and no stall of any,
  // the first's included, reached kStallLimitMs.
  bool met(double targetMs) const {
    return first() < targetMs && laterWorst() < targetMs && *std::max_element(stalls.begin(), stalls.end()) < kStallLimitMs;
  }
  // Prints the step's line; its verdict (met).
  bool print(const char* what, double targetMs) const {
    std::printf("%-34s first %8.1f ms (stall %6.1f ms)   later: median %8.1f ms, worst %8.1f ms; stall median "
                "%6.1f ms, worst %6.1f ms\n",
                what, first(), stalls.front(), later(), laterWorst(), laterStall(), laterWorstStall());
    return met(targetMs);
  }

 private:
  static std::vector<double> laterOf(const std::vector<double>& all) { return {all.begin() + 1, all.end()}; }
};

inline void printTargets(bool met, double targetMs) {
  std::printf("targets (every open of each step, the first and each later one, < %.0f ms; no stall of %.0f ms in any, "
              "the first's included): %s\n",
              targetMs, kStallLimitMs, met ? "met" : "missed");
}

}  // namespace zelk::bench
