// The DBC import of a synthetic 50,000-record Spell.dbc (234 columns, strings
// in two locales) into an empty zelk.dbc_spell, against the server's own bulk
// path on the same values: LOAD DATA INFILE of a server-side CSV into an
// identical table. Prints both times and their ratio, and the ratio of the
// server CPU time each path costs.
#include <benchmark/benchmark.h>
#include <mysql.h>

#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "constant/dbc_definition.hpp"
#include "gravik/dbc/loader.hpp"
#include "gravik/dbc/writer.hpp"
#include "infrastructure/dbc/dbc_import_worker.hpp"
#include "quiet_import_port.hpp"
#include "synthetic_dbc.hpp"
#include "support/test_database.hpp"

namespace {

namespace fs = std::filesystem;
// Writes one synthetic Spell.dbc and a CSV of its values, loads them through the import worker and
// through LOAD DATA, and compares wall time, server CPU time and table contents. The order in main
// matters: the files, a set-up import that leaves zelk.dbc_spell in place, a second table copied
// from its layout, then the benchmarks, which empty and refill these tables. Each benchmark leaves
// its last load in its table for the closing checksums, and RatioReporter hands the measured
// figures back to main.
constexpr int kRecords = 50000;

const zelk::DbcDefinition& spell() { return *zelk::dbcDefinitionByTable().find("dbc_spell"); }

std::vector<gravik::DbcRecordValues> records() {
  return zelk::bench::syntheticRecords(
      spell(), kRecords,
      [](const auto& f, int r) {
        const bool en = f.name.ends_with("_enUS");
        const bool zh = f.name.ends_with("_zhCN");
        // String columns of the other locales stay empty, so only two locales carry text.
        if (!en && !zh) return std::string();
        if (f.name.starts_with("Name_")) return std::string(zh ? "法术 " : "Spell ") + std::to_string(r);
        if (f.name.starts_with("Description_")) {
          // The English text ends in a line break and every fifth record adds double quotes, which
          // exercises the CSV escaping below. The text depends on r % 300 alone, as 300 is a
          // multiple of 5, so it repeats every 300 records.
          return std::string(zh ? "造成 $s1 点火焰伤害，持续 $d。" : "Deals $s1 Fire damage over $d.\r\n") +
                 (r % 5 ? "" : "It's \"hot\".") + std::to_string(r % 300);
        }
        return std::string(r % 3 ? "" : "Rank 3");
      },
      [](const auto& f, int r) { return std::int64_t{(r * 31 + f.index) % 100000 - 50}; });
}

// Owns the temporary folder with both input files: the constructor makes them and the destructor
// removes the folder. The CSV stream closes as the constructor ends, so the file is complete once
// an object exists.
struct Files {
  fs::path dir;
  fs::path csv;
  Files() {
    dir = fs::temp_directory_path() / "zelk_dbc_import_bench";
    fs::create_directories(dir);
    const auto path = (dir / "Spell.dbc").string();
    gravik::DbcWriter(path, spell().schema.format).write(records());
    // The CSV carries the values the reader gives, so both paths load the same.
    csv = dir / "spell.csv";
    const gravik::DbcLoader loader(path, spell().schema.format);
    std::ofstream out(csv, std::ios::binary);
    std::string line;
    for (const gravik::DbcRecord& rec : loader.records()) {
      line.clear();
      for (const auto& f : spell().schema.fields) {
        // The comma goes before every field but the one with index 0, so the schema must list that
        // field first.
        if (f.index) line.push_back(',');
        char buffer[48];
        switch (f.type) {
          case gravik::FieldType::string: {
            line.push_back('"');
            // Works byte by byte, which is fine for UTF-8: the bytes of a multi-byte character are
            // all above the ASCII range and never match a quote, backslash or line break. A real
            // line break becomes a backslash and a letter, so each record stays on one physical
            // line.
            for (char c : rec.getString(f.index)) {
              if (c == '"' || c == '\\')
                line.push_back('\\'), line.push_back(c);
              else if (c == '\n')
                line += "\\n";
              else if (c == '\r')
                line += "\\r";
              else
                line.push_back(c);
            }
            line.push_back('"');
            break;
          }
          case gravik::FieldType::float_: {
            // Without a precision, to_chars writes the shortest text that reads back as the same
            // float; the cast matters, since a double could need many more digits.
            auto res = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(rec.getFloat(f.index)));
            line.append(buffer, res.ptr);
            break;
          }
          default: {
            auto res = std::to_chars(buffer, buffer + sizeof buffer, rec.getInt(f.index));
            line.append(buffer, res.ptr);
          }
        }
      }
      line.push_back('\n');
      out.write(line.data(), static_cast<std::streamsize>(line.size()));
    }
    // The server opens the CSV by its path, perhaps under another account, so it needs access to
    // the folder as well as to the file.
    fs::permissions(dir, fs::perms::all, fs::perm_options::add);
    fs::permissions(csv, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
  }
  ~Files() {
    std::error_code ec;
    // The error_code form reports a failed removal without throwing, which a destructor must not
    // do.
    fs::remove_all(dir, ec);
  }
};

// The files are made at the first call and removed at normal process exit. main calls this before
// the benchmarks run, so making them is never timed.
Files& files() {
  static Files f;
  return f;
}

// CPU seconds the local server has used so far (all its threads), or -1 when
// its process is not readable: on a shared machine this moves less than the
// wall time does.
double serverCpuSeconds() {
  const char* env = std::getenv("ZELK_TEST_DB_ENV");
  if (!env) return -1;
  std::ifstream pidFile(fs::path(env).parent_path() / "mysqld.pid");
  long pid = 0;
  if (!(pidFile >> pid)) return -1;
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // The process name stands in parentheses and may itself hold blanks or parentheses, so counting
  // fields is reliable only after the last closing one.
  const auto close = text.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream fields(text.substr(close + 2));
  std::string skip;
  for (int i = 0; i < 11; ++i) fields >> skip;  // state .. cmajflt
  long long user = 0;
  long long system = 0;
  fields >> user >> system;
  // Both figures are in clock ticks: at 100 ticks a second, 200 user and 50 system ticks give 2.5
  // seconds.
  return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Adds the server's CPU time of the timed part of each iteration.
class ServerCpu {
 public:
  void resume() { start_ = serverCpuSeconds(); }
  void pause() {
    const double now = serverCpuSeconds();
    // An interval counts only if both readings worked; with an unreadable server the total stays
    // 0, and main then prints no CPU ratio.
    if (start_ >= 0 && now >= 0) total_ += now - start_;
  }
  // The mean per iteration: 4.5 seconds over 3 iterations give 1500 ms.
  double milliseconds(std::int64_t iterations) const {
    return iterations ? total_ * 1000.0 / static_cast<double>(iterations) : 0;
  }

 private:
  double start_ = -1;
  double total_ = 0;
};

using zelk::bench::QuietPort;

zelk::DbcImportWorkerArguments arguments(const std::string& directory) {
  return zelk::bench::importArguments(zelk::test::dbEnv().worldDatabase, directory, "1000000000000001");
}

void BM_ImportDbc(benchmark::State& state) {
  zelk::test::AdminConnection admin;
  const auto args = arguments(files().dir.string());
  ServerCpu cpu;
  for (auto _ : state) {
    state.PauseTiming();
    // Emptying the table is untimed and comes before the import, not after it, so the last
    // iteration's rows remain for the checksum.
    admin.exec("truncate table zelk.dbc_spell");
    QuietPort port;
    zelk::DbcImportControl control;
    // Read while the timer is paused, so the cost of reading /proc stays out of the wall time.
    cpu.resume();
    state.ResumeTiming();
    zelk::runDbcImportWorker(args, port, control);
    state.PauseTiming();
    cpu.pause();
    // The timer runs again before the check, because the benchmark loop expects it running when an
    // iteration ends.
    state.ResumeTiming();
    if (port.written != 1) {
      state.SkipWithError(port.errors.empty() ? "no file written" : port.errors[0].message.c_str());
      break;
    }
  }
  state.counters["rows"] = kRecords;
  state.counters["server_cpu_ms"] = cpu.milliseconds(state.iterations());
}

// The bulk path through the system client library: a server-side file when
// the server may read it, else the same file sent by the client (LOCAL).
void BM_LoadDataInfile(benchmark::State& state) {
  const auto& env = zelk::test::dbEnv();
  MYSQL* m = mysql_init(nullptr);
  unsigned int local = 1;
  // This has to be set before connecting, as the client announces LOCAL support during the
  // handshake.
  mysql_options(m, MYSQL_OPT_LOCAL_INFILE, &local);
  mysql_options(m, MYSQL_SET_CHARSET_NAME, "utf8mb4");
  my_bool noSsl = 0;
  mysql_options(m, MYSQL_OPT_SSL_ENFORCE, &noSsl);
  if (!mysql_real_connect(m, env.host.c_str(), env.adminUser.c_str(), env.adminPassword.c_str(), nullptr,
                          static_cast<unsigned>(env.port), nullptr, 0)) {
    state.SkipWithError(mysql_error(m));
    mysql_close(m);
    return;
  }
  const std::string csv = files().csv.string();
  std::string mode = "";
  // `how` is empty or "local " with its trailing blank, as it is joined straight to "infile". The
  // field, quote, escape and line clauses mirror what Files writes, so the two must change
  // together.
  auto load = [&](const std::string& how) {
    const std::string sql = "load data " + how + "infile '" + csv +
                            "' into table zelk.dbc_spell_loadbench character set utf8mb4 fields terminated by ',' "
                            "optionally enclosed by '\"' escaped by '\\\\' lines terminated by '\\n'";
    return mysql_query(m, sql.c_str()) == 0;
  };
  // An untimed trial load finds out which form the server takes; its rows go with the truncate of
  // the first iteration.
  mysql_query(m, "truncate table zelk.dbc_spell_loadbench");
  if (!load("")) {
    mode = "local ";
    mysql_query(m, "truncate table zelk.dbc_spell_loadbench");
    if (!load(mode)) {
      state.SkipWithError(mysql_error(m));
      mysql_close(m);
      return;
    }
  }
  ServerCpu cpu;
  for (auto _ : state) {
    state.PauseTiming();
    mysql_query(m, "truncate table zelk.dbc_spell_loadbench");
    cpu.resume();
    state.ResumeTiming();
    if (!load(mode)) {
      state.SkipWithError(mysql_error(m));
      break;
    }
    state.PauseTiming();
    cpu.pause();
    state.ResumeTiming();
  }
  state.counters["server_cpu_ms"] = cpu.milliseconds(state.iterations());
  state.SetLabel(mode.empty() ? "server-side file" : "LOCAL (client sends the file)");
  // Counts the rows of the last load, since no other statement runs on this connection after it.
  state.counters["rows"] = static_cast<double>(mysql_affected_rows(m));
  mysql_close(m);
}

BENCHMARK(BM_ImportDbc)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_LoadDataInfile)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// Prints like the console reporter and also keeps each successful run's real time and server CPU
// under its full name. Aggregates and failed runs are left out, so a missing name tells main that
// the benchmark has no result.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& run : runs) {
      if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
        times[run.benchmark_name()] = run.GetAdjustedRealTime();
        const auto cpu = run.counters.find("server_cpu_ms");
        if (cpu != run.counters.end()) serverCpu[run.benchmark_name()] = cpu->second.value;
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> times;
  std::map<std::string, double> serverCpu;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  zelk::test::AdminConnection admin;
  admin.exec("create database if not exists zelk");
  // Keep a real zelk.dbc_spell aside while the benchmark uses the name.
  const bool hadSpell = admin.scalar(
                            "select count(*) from information_schema.tables where table_schema = 'zelk' and "
                            "table_name = 'dbc_spell'") == "1";
  admin.exec("drop table if exists zelk.dbc_spell__bench_keep");
  if (hadSpell) admin.exec("rename table zelk.dbc_spell to zelk.dbc_spell__bench_keep");
  files();
  {
    // The worker's own layout, empty, and an identical table for LOAD DATA.
    QuietPort port;
    zelk::DbcImportControl control;
    zelk::runDbcImportWorker(arguments(files().dir.string()), port, control);
    if (port.written != 1) {
      for (const auto& e : port.errors)
        std::fprintf(stderr, "set-up import failed (%s): %s\n", e.stage.c_str(), e.message.c_str());
      return 1;
    }
  }
  admin.exec("drop table if exists zelk.dbc_spell_loadbench");
  // LIKE copies the columns and indexes but no rows, so both paths fill the same layout and bear
  // the same index upkeep.
  admin.exec("create table zelk.dbc_spell_loadbench like zelk.dbc_spell");
  std::printf("Spell.dbc: %d records, %ju bytes; CSV %ju bytes\n", kRecords,
              static_cast<std::uintmax_t>(fs::file_size(files().dir / "Spell.dbc")),
              static_cast<std::uintmax_t>(fs::file_size(files().csv)));
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // The library builds this name from the function, Iterations(3) and UseRealTime(); a change to
  // the registration must be repeated in these keys.
  const bool imported = reporter.times.count("BM_ImportDbc/iterations:3/real_time") > 0;
  const bool loaded = reporter.times.count("BM_LoadDataInfile/iterations:3/real_time") > 0;
  if (imported && loaded) {
    // Both times are in milliseconds, so the unit cancels: 1800 against 1200 prints 1.50, meaning
    // the import took half as long again.
    std::printf("import / LOAD DATA = %.2f\n", reporter.times["BM_ImportDbc/iterations:3/real_time"] /
                                                   reporter.times["BM_LoadDataInfile/iterations:3/real_time"]);
    const double ours = reporter.serverCpu["BM_ImportDbc/iterations:3/real_time"];
    const double bulk = reporter.serverCpu["BM_LoadDataInfile/iterations:3/real_time"];
    if (ours > 0 && bulk > 0) std::printf("server CPU: import / LOAD DATA = %.2f\n", ours / bulk);
  }
  // Both paths must have loaded the same rows; a server that takes no LOAD DATA (MySQL keeps local_infile off)
  // has nothing to compare with, and says so.
  int status = imported ? 0 : 1;
  if (!loaded) {
    std::printf("LOAD DATA comparison skipped: the server took neither LOAD DATA INFILE nor LOAD DATA LOCAL "
                "(its error is in the BM_LoadDataInfile line)\n");
  } else if (imported) {
    const auto ours = admin.query("checksum table zelk.dbc_spell");
    const auto bulk = admin.query("checksum table zelk.dbc_spell_loadbench");
    // Column 1 holds the checksum, which is NULL for a table the server cannot find; testing it
    // first keeps two NULLs from passing as equal.
    const bool same = !ours.empty() && !bulk.empty() && ours[0].at(1) && ours[0].at(1) == bulk[0].at(1);
    std::printf("same content: %s\n", same ? "yes" : "NO");
    if (!same) status = 3;
  }
  admin.exec("drop table if exists zelk.dbc_spell_loadbench");
  // The benchmark's table has to go first, or the rename below would find its target name taken.
  admin.exec("drop table if exists zelk.dbc_spell");
  if (hadSpell) admin.exec("rename table zelk.dbc_spell__bench_keep to zelk.dbc_spell");
  benchmark::Shutdown();
  return status;
}
