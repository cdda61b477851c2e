// The forms bench's verdict over one step's figures: any open over its target,
// the first or any later one, and any stall of 50 ms, the first open's
// included, fail it, whatever the median says.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bench_steps.hpp"

namespace zelk::bench {
namespace {

struct Case {
  const char* name;
  std::vector<double> timesMs;  // the first open, then the later ones
  std::vector<double> stallsMs;
  bool met;
};

Steps stepsOf(const Case& c) {
  Steps steps;
  for (std::size_t i = 0; i < c.timesMs.size(); ++i) steps.add(c.timesMs[i] * 1e-3, c.stallsMs[i]);
  return steps;
}

TEST(BenchStepsTest, EveryOpenAndEveryStallIsJudged) {
  const std::vector<Case> cases = {
      {"all within", {120, 80, 90, 85}, {30, 20, 25, 22}, true},
      {"the first open over its target", {320, 80, 90, 85}, {30, 20, 25, 22}, false},
      {"one later open over its target, the median within", {120, 80, 310, 85}, {30, 20, 25, 22}, false},
      {"the first open's stall reaches 50 ms", {120, 80, 90, 85}, {50, 20, 25, 22}, false},
      {"one later stall reaches 50 ms, the median below", {120, 80, 90, 85}, {30, 20, 55, 22}, false},
      {"just under both limits", {299.9, 299.9}, {49.9, 49.9}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(stepsOf(c).met(300.0), c.met);
  }
}

// The line shows the worst of the later opens and stalls beside their median.
TEST(BenchStepsTest, TheLinePrintsTheWorstBesideTheMedian) {
  const Steps steps = stepsOf({"", {120, 80, 310, 85}, {30, 20, 55, 22}, false});
  EXPECT_DOUBLE_EQ(steps.first(), 120.0);
  EXPECT_DOUBLE_EQ(steps.later(), 85.0);
  EXPECT_DOUBLE_EQ(steps.laterWorst(), 310.0);
  EXPECT_DOUBLE_EQ(steps.laterStall(), 22.0);
  EXPECT_DOUBLE_EQ(steps.laterWorstStall(), 55.0);
  testing::internal::CaptureStdout();
  EXPECT_FALSE(steps.print("click to settled frame", 300.0));
  const std::string line = testing::internal::GetCapturedStdout();
  EXPECT_NE(line.find("median     85.0 ms, worst    310.0 ms"), std::string::npos) << line;
  EXPECT_NE(line.find("stall median   22.0 ms, worst   55.0 ms"), std::string::npos) << line;
}

}  // namespace
}  // namespace zelk::bench
