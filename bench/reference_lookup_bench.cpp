// A picker's page of the largest joined lookup: 50 list rows of creature
// display info, left-joined with its model data, over 100,000 rows of each.
// Prints, per case, the median wall time of the repository call, its client
// share (this thread's CPU time: building the SQL, decoding the rows and
// building the records) and the rest (server and network), beside the same
// statement through MariaDB Connector/C and the record building alone.
// Target: the client share well under 10 ms.
#include <mysql.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench_numbers.hpp"
#include "database/database.hpp"
#include "quib_mysql/mysql_config.hpp"
#include "quib_mysql/mysql_driver.hpp"
#include "repository/lookup_query.hpp"
#include "repository/reference_creature/creature_display_info_repository.hpp"
#include "support/editor_config.hpp"
#include "support/test_database.hpp"

namespace {

constexpr int kRows = 100000;
constexpr int kRuns = 101;  // at most; slow cases stop after a few seconds
constexpr double kBudgetSeconds = 3.0;

double threadCpu() {
  timespec ts;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return ts.tv_sec + ts.tv_nsec * 1e-9;
}

struct Timing {
  double wall = 0;
  double cpu = 0;
};

Timing measure(const std::function<void()>& work) {
  std::vector<double> walls, cpus;
  double spent = 0;
  for (int i = 0; i < kRuns && (i < 5 || spent < kBudgetSeconds); ++i) {
    const double cpu = threadCpu();
    const auto start = std::chrono::steady_clock::now();
    work();
    cpus.push_back(threadCpu() - cpu);
    walls.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    spent += walls.back();
  }
  std::sort(walls.begin(), walls.end());
  std::sort(cpus.begin(), cpus.end());
  return {walls[walls.size() / 2], cpus[cpus.size() / 2]};
}

void setUp(zelk::test::AdminConnection& admin) {
  admin.exec("CREATE DATABASE IF NOT EXISTS zelk DEFAULT CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci");
  admin.exec("DROP TABLE IF EXISTS zelk.dbc_creature_display_info, zelk.dbc_creature_model_data");
  std::string ddl = "CREATE TABLE zelk.dbc_creature_display_info (";
  for (const auto& f : zelk::CreatureDisplayInfoEntity::schema()) {
    ddl += "`" + std::string(f.column) + "` " +
           (f.kind == zelk::FieldKind::Text     ? "TEXT"
            : f.kind == zelk::FieldKind::Double ? "FLOAT"
                                                : "INT") +
           ", ";
  }
  admin.exec(ddl + "PRIMARY KEY (`ID`)) DEFAULT CHARSET=utf8mb4");
  admin.exec(
      "CREATE TABLE zelk.dbc_creature_model_data (ID INT PRIMARY KEY, Flags INT, ModelName TEXT, SizeClass INT, "
      "ModelScale FLOAT) DEFAULT CHARSET=utf8mb4");
  zelk::bench::makeNumbers(admin, "zelk.zelk_bench_seq", kRows);
  admin.exec(
      "INSERT INTO zelk.dbc_creature_display_info SELECT seq, seq, seq, 0, 1.25, 255, 'tex_a', 'tex_b', '', "
      "'portrait', 1, 0, 0, 0, 0, 0 FROM zelk.zelk_bench_seq");
  admin.exec(
      "INSERT INTO zelk.dbc_creature_model_data SELECT seq, 0, CONCAT('Creature\\\\Model\\\\M', seq, '.m2'), "
      "1, 1.0 FROM zelk.zelk_bench_seq");
  admin.exec("DROP TABLE zelk.zelk_bench_seq");
}

// Ours and the peer in alternation, turn by turn, so a change of the machine's load reaches both alike; the
// median of each and of the per-turn ratios of wall time.
struct Pair {
  Timing ours;
  Timing peer;
  double ratio = 0;
};

Pair measurePair(const std::function<void()>& ours, const std::function<void()>& peer) {
  std::vector<double> oursWall, oursCpu, peerWall, peerCpu, ratios;
  double spent = 0;
  auto once = [](const std::function<void()>& work, std::vector<double>& walls, std::vector<double>& cpus) {
    const double cpu = threadCpu();
    const auto start = std::chrono::steady_clock::now();
    work();
    cpus.push_back(threadCpu() - cpu);
    walls.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    return walls.back();
  };
  for (int i = 0; i < kRuns && (i < 5 || spent < 2 * kBudgetSeconds); ++i) {
    // Who goes first alternates too.
    double a = 0, b = 0;
    if (i % 2 == 0) {
      a = once(ours, oursWall, oursCpu);
      b = once(peer, peerWall, peerCpu);
    } else {
      b = once(peer, peerWall, peerCpu);
      a = once(ours, oursWall, oursCpu);
    }
    ratios.push_back(a / b);
    spent += a + b;
  }
  auto mid = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  };
  return {{mid(oursWall), mid(oursCpu)}, {mid(peerWall), mid(peerCpu)}, mid(ratios)};
}

void report(const char* name, const Timing& t) {
  std::printf("%-58s wall %8.3f ms   client %8.3f ms   server+network %8.3f ms\n", name, t.wall * 1e3, t.cpu * 1e3,
              (t.wall - t.cpu) * 1e3);
}

}  // namespace

int run() {
  const auto& env = zelk::test::dbEnv();
  zelk::test::AdminConnection admin;
  setUp(admin);

  zelk::Database::instance().connect(std::make_shared<quib::MysqlDriver>(zelk::test::editorConfig(env.worldDatabase)),
                                     nullptr);
  zelk::CreatureDisplayInfoRepository repository;

  std::unique_ptr<MYSQL, void (*)(MYSQL*)> peerConnection(mysql_init(nullptr), mysql_close);
  MYSQL* peer = peerConnection.get();
  mysql_options(peer, MYSQL_SET_CHARSET_NAME, "utf8mb4");
  if (!mysql_real_connect(peer, env.host.c_str(), env.user.c_str(), env.password.c_str(), env.worldDatabase.c_str(),
                          env.port, nullptr, 0)) {
    std::fprintf(stderr, "peer connect failed: %s\n", mysql_error(peer));
    return 1;
  }
  auto peerPage = [&](std::int64_t page) {
    // The statement our page sends, with the values written in.
    auto query = zelk::lookupPageQuery(zelk::Database::instance().quib(), zelk::CreatureDisplayInfoRepository::spec(),
                                       static_cast<const zelk::CreatureDisplayInfoFilter*>(nullptr), page);
    std::string sql = query.toSelect().sql;
    sql.replace(sql.find("limit ?"), 7, "limit 50");
    sql.replace(sql.find("offset ?"), 8, "offset " + std::to_string((page - 1) * 50));
    return sql;
  };
  auto runPeer = [&](const std::string& sql) {
    if (mysql_real_query(peer, sql.data(), sql.size()) != 0) throw std::runtime_error(mysql_error(peer));
    MYSQL_RES* result = mysql_store_result(peer);
    while (mysql_fetch_row(result)) {
    }
    mysql_free_result(result);
  };

  std::printf("creature display info, %d rows joined with %d model rows, median of up to %d runs\n", kRows, kRows,
              kRuns);
  int status = 0;
  for (std::int64_t page : {std::int64_t{1}, std::int64_t{1000}, std::int64_t{2000}}) {
    const std::string label = "getBriefCreatureDisplayInfos page " + std::to_string(page);
    std::size_t rows = 0;
    const std::string sql = peerPage(page);
    const Pair pair = measurePair([&] { rows = repository.getBriefCreatureDisplayInfos(std::nullopt, page).size(); },
                                  [&] { runPeer(sql); });
    report(label.c_str(), pair.ours);
    report(("  Connector/C, same statement (text) page " + std::to_string(page)).c_str(), pair.peer);
    std::printf("  ours / Connector/C, wall: %.3f (median of the per-turn ratios)\n", pair.ratio);
    if (rows != 50) {
      std::printf("  unexpected row count %zu\n", rows);
      status = 3;
    }
  }
  const zelk::CreatureDisplayInfoFilter byName{.id = "", .modelName = "M4242"};
  report("getBriefCreatureDisplayInfos by model name (join, scan)",
         measure([&] { repository.getBriefCreatureDisplayInfos(byName, 1); }));
  report("countCreatureDisplayInfos (no filter)", measure([&] { repository.countCreatureDisplayInfos(); }));

  // Record building alone, over the 50 rows of a page.
  auto page = zelk::lookupPageQuery(zelk::Database::instance().quib(), zelk::CreatureDisplayInfoRepository::spec(),
                                    static_cast<const zelk::CreatureDisplayInfoFilter*>(nullptr), 1)
                  .get();
  report("  record building of 50 list rows",
         measure([&] { (void)zelk::recordsFromRows<zelk::BriefCreatureDisplayInfoEntity>(page); }));

  zelk::Database::instance().disconnect();
  admin.exec("DROP TABLE IF EXISTS zelk.dbc_creature_display_info, zelk.dbc_creature_model_data");
  return status;
}

// The zelk schema is shared with the test suites; a run that loses its tables
// to one of them is started again.
int main() {
  for (int attempt = 1;; ++attempt) {
    try {
      return run();
    } catch (const std::exception& e) {
      zelk::Database::instance().disconnect();
      if (attempt == 5) throw;
      std::fprintf(stderr, "run %d failed (%s); starting again\n", attempt, e.what());
    }
  }
}
