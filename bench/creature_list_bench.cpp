// The creature list as the list page loads it: one page of 50 rows with the
// zhCN locale join, and the count, run at the same time on two threads, over
// 100,000 creature_template rows (every other one with a zhCN row) in a scratch
// database. Prints, per case, the median wall time of the pair, the client time
// (both threads' CPU time: building the SQL, decoding the rows and building
// the records), the rest (server and network) and the client share of the
// total. Target: the client share under a quarter.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "creature_bench_support.hpp"
#include "database/database.hpp"
#include "quib_mysql/mysql_driver.hpp"
#include "repository/creature/creature_template_repository.hpp"
#include "support/editor_config.hpp"
#include "support/test_database.hpp"

namespace {

constexpr int kRows = zelk::bench::kCreatureRows;
constexpr int kRuns = 101;  // at most; slow cases stop after a few seconds
constexpr double kBudgetSeconds = 3.0;

using zelk::bench::Timing;

Timing measure(const std::function<void()>& page, const std::function<void()>& count) {
  std::vector<double> walls, clients;
  double spent = 0;
  for (int i = 0; i < kRuns && (i < 5 || spent < kBudgetSeconds); ++i) {
    const Timing t = zelk::bench::runPair(page, count);
    walls.push_back(t.wall);
    clients.push_back(t.client);
    spent += t.wall;
  }
  std::sort(walls.begin(), walls.end());
  std::sort(clients.begin(), clients.end());
  return {walls[walls.size() / 2], clients[clients.size() / 2]};
}

void report(const std::string& name, const Timing& t) {
  std::printf("%-44s total %8.3f ms   client %7.3f ms   server+network %8.3f ms   client share %5.1f%%\n",
              name.c_str(), t.wall * 1e3, t.client * 1e3, (t.wall - t.client) * 1e3, 100.0 * t.client / t.wall);
}

}  // namespace

int main() {
  try {
    zelk::test::ScratchDatabase scratch({"creature_template", "creature_template_locale"});
    zelk::bench::fillCreatureRows(scratch);
    zelk::Database::instance().connect(
        std::make_shared<quib::MysqlDriver>(zelk::test::editorConfig(scratch.name())), nullptr);
    // Without LocaleQuerySettings registered the locale switch is on.
    const zelk::CreatureTemplateRepository creatures;

    std::printf("creature list, %d creatures, zhCN join on, page and count at the same time, median of up to %d\n",
                kRows, kRuns);
    struct Case {
      std::string name;
      zelk::CreatureTemplateFilter filter;
      std::int64_t page;
    };
    const std::vector<Case> cases = {
        {"page 1, no filter", {}, 1},
        {"page 1000, no filter", {}, 1000},
        {"page 1, entry 4242", {.entry = "4242", .name = "", .subName = ""}, 1},
        {"page 1, name 生物 42 (count joins, scans)", {.entry = "", .name = "生物 42", .subName = ""}, 1},
    };
    for (const auto& c : cases) {
      std::size_t rows = 0;
      std::int64_t total = 0;
      report(c.name, measure([&] { rows = creatures.getBriefCreatureTemplates(c.filter, c.page).size(); },
                             [&] { total = creatures.countCreatureTemplates(c.filter); }));
      if (rows == 0 || total == 0) std::printf("  unexpected result: %zu rows of %lld\n", rows, (long long)total);
    }
    zelk::Database::instance().disconnect();
    return 0;
  } catch (const std::exception& e) {
    zelk::Database::instance().disconnect();
    std::fprintf(stderr, "creature list bench failed: %s\n", e.what());
    return 1;
  }
}
