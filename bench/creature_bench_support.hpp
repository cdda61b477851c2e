// Shared by the creature list benches: the 100,000 creature_template rows
// (every other one with a zhCN row, every fourth with a deDE row) and the
// timing of a page read and a count started together on two threads.
#pragma once

#include <chrono>
#include <ctime>
#include <functional>
#include <string>
#include <thread>

#include "bench_numbers.hpp"
#include "support/test_database.hpp"

namespace zelk::bench {

constexpr int kCreatureRows = 100000;

inline void fillCreatureRows(zelk::test::ScratchDatabase& scratch) {
  auto& admin = scratch.admin();
  const std::string db = "`" + scratch.name() + "`.";
  makeNumbers(admin, db + "zelk_bench_seq", kCreatureRows);
  const std::string seq = " FROM " + db + "zelk_bench_seq";
  admin.exec("DELETE FROM " + db + "creature_template");
  admin.exec("DELETE FROM " + db + "creature_template_locale");
  admin.exec("INSERT INTO " + db +
             "creature_template (entry, name, subname, minlevel, maxlevel, faction, npcflag, speed_walk, speed_run) "
             "SELECT seq, CONCAT('Creature ', seq), IF(seq % 3 = 0, NULL, CONCAT('Title ', seq)), seq % 80 + 1, "
             "seq % 80 + 3, 35, 0, 1, 1.14286" +
             seq);
  admin.exec("INSERT INTO " + db +
             "creature_template_locale (entry, locale, Name, Title, VerifiedBuild) "
             "SELECT seq, 'zhCN', CONCAT('生物 ', seq), CONCAT('称号 ', seq), 0" +
             seq + " WHERE seq % 2 = 0");
  admin.exec("INSERT INTO " + db +
             "creature_template_locale (entry, locale, Name, Title, VerifiedBuild) "
             "SELECT seq, 'deDE', CONCAT('Kreatur ', seq), '', 0" +
             seq + " WHERE seq % 4 = 0");
  admin.exec("DROP TABLE " + db + "zelk_bench_seq");
  admin.exec("ANALYZE TABLE " + db + "creature_template, " + db + "creature_template_locale");
}

inline double threadCpu() {
  timespec ts;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

struct Timing {
  double wall = 0;
  double client = 0;  // both threads' CPU time
};

// The page on this thread and the count on another, started together.
inline Timing runPair(const std::function<void()>& page, const std::function<void()>& count) {
  double countCpu = 0;
  const auto start = std::chrono::steady_clock::now();
  std::thread other([&] {
    const double cpu = threadCpu();
    count();
    countCpu = threadCpu() - cpu;
  });
  const double cpu = threadCpu();
  page();
  const double pageCpu = threadCpu() - cpu;
  other.join();
  return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), pageCpu + countCpu};
}

}  // namespace zelk::bench
