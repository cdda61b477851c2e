// Our MySQL client against MariaDB Connector/C, side by side in one run on the
// same server and settings: (a) a 200k-row, 20-column table over the text
// protocol and over a prepared statement, every value converted to its typed
// form; (b) 5,000 prepared point selects by primary key; (c) 5,000 prepared
// inserts in one transaction; (d) 100 connects, each to a session ready for
// the editor (utf8mb4, its sql_mode) that answered one query. The clients run
// each case by turns. Prints the median time of each client and the ratio of
// those medians, ours / peer, and the median of the per-turn ratios (<= 1.0
// means ours is at least as fast), the server's CPU time for each client, and
// the peak memory of (a).
//
// Runs on MariaDB and MySQL (the table is filled the same way on both, with
// the same values) and over TLS with ZELK_BENCH_TLS=1 (or the argument tls):
// both clients then check the server's certificate against the test CA, and
// its host name where it names one. ZELK_BENCH_TURNS sets the turns (21);
// ZELK_BENCH_CLIENT=ours or peer runs one client alone (to trace or profile
// it, and the server while it serves that one).
//
// Where the server runs on this machine, its threads are held on one CPU and
// the bench on another while it runs: each connection has its own server
// thread, and a thread the scheduler keeps on a busier core made one client
// look up to 50% slower for a whole run.
#include <linux/perf_event.h>
#include <malloc.h>
#include <mysql.h>
#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "quib_mysql/mysql_driver.hpp"
#include "support/editor_config.hpp"
#include "support/test_database.hpp"

namespace {

using quib::Bytes;
using quib::Value;
using Rows = std::vector<std::vector<Value>>;

constexpr int kRows = 200000;
constexpr int kPointSelects = 5000;
constexpr int kInserts = 5000;
constexpr int kConnects = 100;
// The editor's sql_mode (zelk::kEditorSqlMode), which both clients' sessions get.
constexpr const char* kSqlMode = "STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION";

bool useTls = false;

// ---- measurement -------------------------------------------------------------

double threadCpu() {
  timespec ts;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return ts.tv_sec + ts.tv_nsec * 1e-9;
}

// Instructions this thread retires in user space: steadier than times on a
// shared machine. -1 where the kernel does not allow counting.
class InstructionCounter {
 public:
  InstructionCounter() {
    perf_event_attr attr{};
    attr.type = PERF_TYPE_HARDWARE;
    attr.size = sizeof attr;
    attr.config = PERF_COUNT_HW_INSTRUCTIONS;
    attr.exclude_kernel = 1;
    attr.exclude_hv = 1;
    fd_ = static_cast<int>(syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
  }
  ~InstructionCounter() {
    if (fd_ >= 0) close(fd_);
  }
  long long read() const {
    long long v = -1;
    if (fd_ < 0 || ::read(fd_, &v, sizeof v) != sizeof v) return -1;
    return v;
  }

 private:
  int fd_ = -1;
};

const InstructionCounter& instructions() {
  static InstructionCounter counter;
  return counter;
}

// The local server process: its threads' CPU time and their CPUs.
class LocalServer {
 public:
  // pidFile as the server reports it; nothing is done where it is not here.
  explicit LocalServer(const std::string& pidFile) {
    std::ifstream in(pidFile);
    int pid = 0;
    if (in >> pid && pid > 0 && std::filesystem::exists("/proc/" + std::to_string(pid) + "/task")) pid_ = pid;
  }
  ~LocalServer() { release(); }

  bool found() const { return pid_ > 0; }

  // CPU time of all its threads so far, in seconds; 0 where unknown.
  double cpu() const {
    if (!found()) return 0;
    double ns = 0;
    std::error_code ec;
    for (const auto& task : std::filesystem::directory_iterator(taskDir(), ec)) {
      std::ifstream in(task.path() / "schedstat");
      double run = 0;
      if (in >> run) ns += run;
    }
    return ns * 1e-9;
  }

  // Context switches of all its threads so far: each is a wait for the
  // client (or the disk) or a preemption.
  double switches() const {
    if (!found()) return 0;
    double n = 0;
    std::error_code ec;
    for (const auto& task : std::filesystem::directory_iterator(taskDir(), ec)) {
      std::ifstream in(task.path() / "status");
      std::string line;
      while (std::getline(in, line)) {
        if (line.find("ctxt_switches:") != std::string::npos) n += std::atof(line.c_str() + line.find(':') + 1);
      }
    }
    return n;
  }

  // Holds the server's threads on the last CPU this process may use and this
  // thread on the first; threads the server starts meanwhile inherit it.
  // False where there are not two CPUs or the server may not be moved.
  bool pin() {
    cpu_set_t mine;
    if (!found() || sched_getaffinity(0, sizeof mine, &mine) != 0 || CPU_COUNT(&mine) < 2) return false;
    int first = -1, last = -1;
    for (int c = 0; c < CPU_SETSIZE; ++c) {
      if (!CPU_ISSET(c, &mine)) continue;
      if (first < 0) first = c;
      last = c;
    }
    if (sched_getaffinity(pid_, sizeof saved_, &saved_) != 0) return false;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(last, &one);
    if (!setAll(one)) {
      setAll(saved_);
      return false;
    }
    pinned_ = true;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    sched_setaffinity(0, sizeof one, &one);
    return true;
  }

  // Gives every server thread the CPUs its main thread had (they share one set).
  void release() {
    if (pinned_) setAll(saved_);
    pinned_ = false;
  }

 private:
  std::string taskDir() const { return "/proc/" + std::to_string(pid_) + "/task"; }

  bool setAll(const cpu_set_t& set) const {
    bool all = true;
    std::error_code ec;
    for (const auto& task : std::filesystem::directory_iterator(taskDir(), ec)) {
      int tid = std::atoi(task.path().filename().c_str());
      if (tid > 0 && sched_setaffinity(tid, sizeof set, &set) != 0) all = false;
    }
    return all && !ec;
  }

  int pid_ = 0;
  bool pinned_ = false;
  cpu_set_t saved_{};
};

const LocalServer* server = nullptr;

// Wall time of one run; its CPU time in this thread (the client's own work,
// without the server's) goes to lastCpu, its instructions to lastInstructions,
// the server's CPU time to lastServerCpu.
double lastCpu = 0;
double lastInstructions = 0;
double lastServerCpu = 0;
double lastServerSwitches = 0;
double seconds(const std::function<void()>& work) {
  double serverSwitches = server ? server->switches() : 0;
  double serverCpu = server ? server->cpu() : 0;
  double cpu = threadCpu();
  long long ins = instructions().read();
  auto start = std::chrono::steady_clock::now();
  work();
  lastCpu = threadCpu() - cpu;
  lastInstructions = ins < 0 ? -1 : double(instructions().read() - ins);
  auto wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  lastServerCpu = server ? server->cpu() - serverCpu : 0;
  lastServerSwitches = server ? server->switches() - serverSwitches : 0;
  return wall;
}

double median(std::vector<double> v) {
  if (v.empty()) return std::nan("");
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

long statusKb(const char* key) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(key, 0) == 0) return std::stol(line.substr(std::strlen(key)));
  }
  return 0;
}

// Peak resident memory of one run above what was resident before it.
long peakKb(const std::function<void()>& work) {
  malloc_trim(0);  // give freed heap back, so the baseline is what is really in use
  std::ofstream("/proc/self/clear_refs") << "5";
  long before = statusKb("VmRSS:");
  work();
  return statusKb("VmHWM:") - before;
}

// ---- the peer -----------------------------------------------------------------

[[noreturn]] void peerFail(MYSQL* m, const char* what) {
  throw std::runtime_error(std::string(what) + ": " + mysql_error(m));
}
[[noreturn]] void stmtFail(MYSQL_STMT* s, const char* what) {
  throw std::runtime_error(std::string(what) + ": " + mysql_stmt_error(s));
}

// The host both clients connect to: the name the certificate is issued to,
// where it names one and TLS checks it.
std::string serverHost() {
  const auto& env = zelk::test::dbEnv();
  return useTls && !env.serverName.empty() ? env.serverName : env.host;
}

// The peer's session as ours is: utf8mb4 and the editor's sql_mode (its own
// statement after the login, the way its API sets a session variable).
MYSQL* peerConnect(const std::string& database) {
  const auto& env = zelk::test::dbEnv();
  MYSQL* m = mysql_init(nullptr);
  mysql_options(m, MYSQL_SET_CHARSET_NAME, "utf8mb4");
  const std::string init = std::string("SET @@sql_mode='") + kSqlMode + "'";
  mysql_options(m, MYSQL_INIT_COMMAND, init.c_str());
  // Over TCP also to "localhost", where it would take the local socket.
  unsigned tcp = MYSQL_PROTOCOL_TCP;
  mysql_options(m, MYSQL_OPT_PROTOCOL, &tcp);
  if (useTls) {
    my_bool verifyHost = env.serverName.empty() ? 0 : 1;
    mysql_options(m, MYSQL_OPT_SSL_CA, env.caFile.c_str());
    mysql_options(m, MYSQL_OPT_SSL_VERIFY_SERVER_CERT, &verifyHost);
    // The suite ours offers first, so both pay for the same cipher.
    mysql_options(m, MYSQL_OPT_SSL_CIPHER, "TLS_AES_128_GCM_SHA256");
  }
  if (!mysql_real_connect(m, serverHost().c_str(), env.user.c_str(), env.password.c_str(), database.c_str(),
                          static_cast<unsigned>(env.port), nullptr, 0)) {
    std::string error = mysql_error(m);
    mysql_close(m);
    throw std::runtime_error("peer connect: " + error);
  }
  if (useTls && !mysql_get_ssl_cipher(m)) {
    mysql_close(m);
    throw std::runtime_error("peer connect: no TLS");
  }
  return m;
}

quib::MysqlConfig oursConfig(const std::string& database) {
  const auto& env = zelk::test::dbEnv();
  quib::MysqlConfig config = zelk::test::editorConfig(database);
  config.sqlMode = kSqlMode;
  config.commandTimeout = std::chrono::milliseconds(120000);
  if (useTls) {
    config.host = serverHost();
    config.secure = true;
    config.sslCa = env.caFile;
    config.sslVerifyIdentity = !env.serverName.empty();
  }
  return config;
}

Value textValue(const MYSQL_FIELD& f, const char* p, unsigned long n) {
  if (!p) return {};
  switch (f.type) {
    case MYSQL_TYPE_TINY:
    case MYSQL_TYPE_SHORT:
    case MYSQL_TYPE_LONG:
    case MYSQL_TYPE_INT24:
    case MYSQL_TYPE_LONGLONG:
    case MYSQL_TYPE_YEAR: {
      std::int64_t v;
      if (std::from_chars(p, p + n, v).ec == std::errc()) return v;
      std::uint64_t u = 0;
      std::from_chars(p, p + n, u);
      return u;
    }
    case MYSQL_TYPE_FLOAT: {
      float v = 0;
      std::from_chars(p, p + n, v);
      return v;
    }
    case MYSQL_TYPE_DOUBLE: {
      double v = 0;
      std::from_chars(p, p + n, v);
      return v;
    }
    default:
      if (f.charsetnr == 63 && (f.type == MYSQL_TYPE_BLOB || f.type == MYSQL_TYPE_VAR_STRING ||
                                f.type == MYSQL_TYPE_STRING || f.type == MYSQL_TYPE_VARCHAR)) {
        return Bytes(p, p + n);
      }
      return std::string(p, n);
  }
}

Rows peerTextSelect(MYSQL* m, const std::string& sql, std::size_t* textBytes = nullptr) {
  if (mysql_real_query(m, sql.data(), sql.size()) != 0) peerFail(m, "peer query");
  MYSQL_RES* res = mysql_use_result(m);
  if (!res) peerFail(m, "peer use_result");
  unsigned n = mysql_num_fields(res);
  MYSQL_FIELD* fields = mysql_fetch_fields(res);
  Rows rows;
  while (MYSQL_ROW row = mysql_fetch_row(res)) {
    unsigned long* len = mysql_fetch_lengths(res);
    std::vector<Value> out;
    out.reserve(n);
    for (unsigned i = 0; i < n; ++i) {
      out.push_back(textValue(fields[i], row[i], len[i]));
      if (textBytes) *textBytes += len[i];
    }
    rows.push_back(std::move(out));
  }
  mysql_free_result(res);
  return rows;
}

// A prepared statement of the peer with typed result buffers.
class PeerStatement {
 public:
  PeerStatement(MYSQL* m, const std::string& sql) : stmt_(mysql_stmt_init(m)) {
    if (mysql_stmt_prepare(stmt_, sql.data(), sql.size()) != 0) stmtFail(stmt_, "peer prepare");
    params_.resize(mysql_stmt_param_count(stmt_));
    MYSQL_RES* meta = mysql_stmt_result_metadata(stmt_);
    if (!meta) return;
    unsigned n = mysql_num_fields(meta);
    MYSQL_FIELD* f = mysql_fetch_fields(meta);
    fields_.assign(f, f + n);
    binds_.assign(n, MYSQL_BIND{});
    cells_.resize(n);
    for (unsigned i = 0; i < n; ++i) {
      MYSQL_BIND& b = binds_[i];
      Cell& c = cells_[i];
      b.is_null = &c.isNull;
      b.length = &c.length;
      b.error = &c.error;
      switch (fields_[i].type) {
        case MYSQL_TYPE_TINY:
        case MYSQL_TYPE_SHORT:
        case MYSQL_TYPE_LONG:
        case MYSQL_TYPE_INT24:
        case MYSQL_TYPE_LONGLONG:
        case MYSQL_TYPE_YEAR:
          b.buffer_type = MYSQL_TYPE_LONGLONG;
          b.buffer = &c.i;
          b.is_unsigned = (fields_[i].flags & UNSIGNED_FLAG) != 0;
          break;
        case MYSQL_TYPE_FLOAT:
          b.buffer_type = MYSQL_TYPE_FLOAT;
          b.buffer = &c.f;
          break;
        case MYSQL_TYPE_DOUBLE:
          b.buffer_type = MYSQL_TYPE_DOUBLE;
          b.buffer = &c.d;
          break;
        case MYSQL_TYPE_DATE:
        case MYSQL_TYPE_DATETIME:
        case MYSQL_TYPE_TIMESTAMP:
          b.buffer_type = fields_[i].type;
          b.buffer = &c.t;
          break;
        default:
          c.text.resize(4096);
          b.buffer_type = fields_[i].charsetnr == 63 ? MYSQL_TYPE_BLOB : MYSQL_TYPE_STRING;
          b.buffer = c.text.data();
          b.buffer_length = c.text.size();
      }
    }
    if (mysql_stmt_bind_result(stmt_, binds_.data()) != 0) stmtFail(stmt_, "peer bind result");
    mysql_free_result(meta);
  }
  ~PeerStatement() { mysql_stmt_close(stmt_); }

  // Binds integers and texts as parameters and executes; rows are converted.
  void execute(const std::vector<Value>& values, Rows* rows) {
    std::vector<std::int64_t> ints(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
      MYSQL_BIND& b = params_[i];
      b = MYSQL_BIND{};
      if (auto* v = std::get_if<std::int64_t>(&values[i])) {
        ints[i] = *v;
        b.buffer_type = MYSQL_TYPE_LONGLONG;
        b.buffer = &ints[i];
      } else if (auto* s = std::get_if<std::string>(&values[i])) {
        b.buffer_type = MYSQL_TYPE_STRING;
        b.buffer = const_cast<char*>(s->data());
        b.buffer_length = s->size();
      } else if (auto* d = std::get_if<double>(&values[i])) {
        b.buffer_type = MYSQL_TYPE_DOUBLE;
        b.buffer = const_cast<double*>(d);
      }
    }
    if (!params_.empty() && mysql_stmt_bind_param(stmt_, params_.data()) != 0) stmtFail(stmt_, "peer bind");
    if (mysql_stmt_execute(stmt_) != 0) stmtFail(stmt_, "peer execute");
    if (fields_.empty()) return;
    for (;;) {
      int r = mysql_stmt_fetch(stmt_);
      if (r == MYSQL_NO_DATA) break;
      if (r == 1) stmtFail(stmt_, "peer fetch");
      std::vector<Value> out;
      out.reserve(fields_.size());
      for (std::size_t i = 0; i < fields_.size(); ++i) out.push_back(cellValue(i));
      rows->push_back(std::move(out));
    }
  }

 private:
  struct Cell {
    my_bool isNull = 0;
    my_bool error = 0;
    unsigned long length = 0;
    std::int64_t i = 0;
    float f = 0;
    double d = 0;
    MYSQL_TIME t{};
    std::vector<char> text;
  };

  Value cellValue(std::size_t i) {
    const Cell& c = cells_[i];
    const MYSQL_BIND& b = binds_[i];
    if (c.isNull) return {};
    switch (b.buffer_type) {
      case MYSQL_TYPE_LONGLONG:
        if (b.is_unsigned && fields_[i].type == MYSQL_TYPE_LONGLONG) return static_cast<std::uint64_t>(c.i);
        return c.i;
      case MYSQL_TYPE_FLOAT:
        return c.f;
      case MYSQL_TYPE_DOUBLE:
        return c.d;
      case MYSQL_TYPE_DATE:
      case MYSQL_TYPE_DATETIME:
      case MYSQL_TYPE_TIMESTAMP:
        // The fields as its API hands them, packed into one number with no
        // formatting: less than ours does (which makes the text).
        return std::int64_t(((((c.t.year * 100ll + c.t.month) * 100 + c.t.day) * 100 + c.t.hour) * 100 + c.t.minute) *
                                100 +
                            c.t.second);
      case MYSQL_TYPE_BLOB:
        return Bytes(c.text.begin(), c.text.begin() + c.length);
      default:
        return std::string(c.text.data(), c.length);
    }
  }

  MYSQL_STMT* stmt_;
  std::vector<MYSQL_BIND> params_;
  std::vector<MYSQL_FIELD> fields_;
  std::vector<MYSQL_BIND> binds_;
  std::vector<Cell> cells_;
};

// ---- set-up -------------------------------------------------------------------

void createTables(zelk::test::ScratchDatabase& db) {
  const std::string t = "`" + db.name() + "`.";
  db.admin().exec("CREATE TABLE " + t +
                  "big (id INT PRIMARY KEY, c_int INT, c_uint INT UNSIGNED, c_big BIGINT, c_small SMALLINT, "
                  "c_tiny TINYINT, c_medium MEDIUMINT, c_float FLOAT, c_double DOUBLE, c_decimal DECIMAL(10,2), "
                  "c_name VARCHAR(64), c_subname VARCHAR(64), c_code CHAR(8), c_text TEXT, c_date DATE, "
                  "c_datetime DATETIME, c_flags INT UNSIGNED, c_bigu BIGINT UNSIGNED, c_blob VARBINARY(16), "
                  "c_nullable INT NULL)");
  // 1 .. kRows from a cross join of digits, which both servers accept (no
  // sequence engine, no recursion limit). The FLOAT and DOUBLE quotients are
  // divisions of doubles: the same on both, where a decimal quotient is
  // rounded to div_precision_increment first on one of them.
  std::string digits = "(SELECT 0 AS n";
  for (int d = 1; d < 10; ++d) digits += " UNION ALL SELECT " + std::to_string(d);
  digits += ")";
  static_assert(kRows == 200000);
  const std::string numbers = "(SELECT 1 + a.n + 10 * b.n + 100 * c.n + 1000 * d.n + 10000 * e.n + 100000 * f.n AS seq "
                              "FROM " + digits + " a CROSS JOIN " + digits + " b CROSS JOIN " + digits + " c CROSS JOIN " +
                              digits + " d CROSS JOIN " + digits + " e CROSS JOIN (SELECT 0 AS n UNION ALL SELECT 1) f)";
  db.admin().exec("INSERT INTO " + t + "big SELECT seq, seq * 7 - 3, seq * 13, seq * 100003, seq % 30000, seq % 120, "
                  "seq * 3 % 8000000, seq / 7e0, seq / 3e0, seq / 100, CONCAT('Creature name ', seq), "
                  "CONCAT('sub ', seq % 1000), LPAD(seq % 10000, 8, '0'), "
                  "CONCAT('Some longer text for row ', seq, ' of the table'), "
                  "DATE('2024-01-01') + INTERVAL seq % 3000 DAY, TIMESTAMP('2024-01-01 00:00:00') + INTERVAL seq SECOND, "
                  "seq * 5, seq * 1000000007, UNHEX(LPAD(HEX(seq), 8, '0')), IF(seq % 3 = 0, NULL, seq) "
                  "FROM " + numbers + " s");
  db.admin().exec("CREATE TABLE " + t + "ins (id INT PRIMARY KEY, name VARCHAR(64), value DOUBLE)");
}

std::size_t typedBytes(const std::vector<quib::QuibResult>& rows) {
  std::size_t total = rows.capacity() * sizeof(quib::QuibResult);
  for (const auto& r : rows) {
    total += r.values().capacity() * sizeof(Value);
    for (const auto& v : r.values()) {
      if (auto* s = std::get_if<std::string>(&v); s && s->capacity() > 15) total += s->capacity() + 1;
      if (auto* b = std::get_if<Bytes>(&v)) total += b->capacity();
    }
  }
  return total;
}

// Medians of the runs of one case, ours and the peer's.
struct Samples {
  std::vector<double> wall, cpu, instructions, serverCpu, serverSwitches;
  void add(double w) {
    wall.push_back(w);
    cpu.push_back(lastCpu);
    instructions.push_back(lastInstructions);
    serverCpu.push_back(lastServerCpu);
    serverSwitches.push_back(lastServerSwitches);
  }
};

// Runs of one case, ours and the peer's by turns, and each client first on
// every other turn: neither always meets the same part of a swing in the
// machine's load. prepare runs untimed before each run (a table emptied).
int turns = 21;
// ZELK_BENCH_CLIENT=ours or peer runs that client alone (to profile or trace
// one); no ratios are printed then.
std::optional<bool> onlyClient;
void alternate(Samples& ours, Samples& peer, const std::function<void()>& oursRun,
               const std::function<void()>& peerRun, const std::function<void(bool ours)>& prepare = {}) {
  for (int rep = 0; rep < turns; ++rep) {
    for (int turn = 0; turn < 2; ++turn) {
      const bool oursNow = (turn == 0) == (rep % 2 == 0);
      if (onlyClient && *onlyClient != oursNow) continue;
      if (prepare) prepare(oursNow);
      if (oursNow) {
        ours.add(seconds(oursRun));
      } else {
        peer.add(seconds(peerRun));
      }
    }
  }
}

struct Result {
  const char* name;
  double ours;
  double peer;
  double oursCpu;
  double peerCpu;
  double oursInstructions;
  double peerInstructions;
  double oursServerCpu;
  double peerServerCpu;
  double oursServerSwitches;
  double peerServerSwitches;
  // Median of ours / peer within each turn: the two runs of a turn follow each
  // other, so a swing in the machine's load that lasts longer than a turn
  // weighs on both and drops out of their ratio, where the medians of the two
  // clients may come from turns of different load.
  double pairedWall;
  double pairedCpu;
};

double medianRatio(const std::vector<double>& ours, const std::vector<double>& peer) {
  std::vector<double> ratios;
  for (std::size_t i = 0; i < ours.size() && i < peer.size(); ++i) ratios.push_back(ours[i] / peer[i]);
  return median(ratios);
}

Result result(const char* name, const Samples& ours, const Samples& peer) {
  return {name,
          median(ours.wall),
          median(peer.wall),
          median(ours.cpu),
          median(peer.cpu),
          median(ours.instructions),
          median(peer.instructions),
          median(ours.serverCpu),
          median(peer.serverCpu),
          median(ours.serverSwitches),
          median(peer.serverSwitches),
          medianRatio(ours.wall, peer.wall),
          medianRatio(ours.cpu, peer.cpu)};
}

void print(const Result& r) {
  std::printf("%-35s wall: ours %8.1f ms  peer %8.1f ms  ours/peer %.3f | client cpu: ours %7.1f ms  peer %7.1f ms  "
              "ours/peer %.3f",
              r.name, r.ours * 1e3, r.peer * 1e3, r.ours / r.peer, r.oursCpu * 1e3, r.peerCpu * 1e3,
              r.oursCpu / r.peerCpu);
  if (r.oursInstructions >= 0 && r.peerInstructions > 0) {
    std::printf(" | user instructions: ours %.1fM  peer %.1fM  ours/peer %.3f", r.oursInstructions / 1e6,
                r.peerInstructions / 1e6, r.oursInstructions / r.peerInstructions);
  }
  std::printf("\n%-35s per turn, median ours/peer: wall %.3f  client cpu %.3f", "", r.pairedWall, r.pairedCpu);
  if (server) {
    std::printf(" | server cpu: ours %.1f ms  peer %.1f ms, context switches: ours %.0f  peer %.0f",
                r.oursServerCpu * 1e3, r.peerServerCpu * 1e3, r.oursServerSwitches, r.peerServerSwitches);
  }
  std::printf("\n");
}

// A digest of every typed value of a result, to show both servers filled the
// table with the same values.
std::uint64_t digest(const std::vector<quib::QuibResult>& rows) {
  std::uint64_t h = 1469598103934665603ull;
  auto mix = [&](const void* data, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) h = (h ^ static_cast<const unsigned char*>(data)[i]) * 1099511628211ull;
  };
  for (const auto& r : rows) {
    for (const auto& v : r.values()) {
      std::size_t kind = v.index();
      mix(&kind, sizeof kind);
      std::visit(
          [&](const auto& x) {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, Bytes>) {
              mix(x.data(), x.size());
            } else if constexpr (!std::is_same_v<T, std::monostate>) {
              mix(&x, sizeof x);
            }
          },
          v);
    }
  }
  return h;
}

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each case's lines as they come, also into a file
  // Optional arguments pick cases: a, b, c, d (default all); tls runs over TLS.
  std::vector<std::string> cases;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "tls") {
      useTls = true;
    } else {
      cases.emplace_back(argv[i]);
    }
  }
  if (const char* tls = std::getenv("ZELK_BENCH_TLS"); tls && std::string(tls) == "1") useTls = true;
  if (const char* n = std::getenv("ZELK_BENCH_TURNS"); n && std::atoi(n) > 0) turns = std::atoi(n);
  if (const char* only = std::getenv("ZELK_BENCH_CLIENT"); only && *only) onlyClient = std::string(only) == "ours";
  auto wanted = [&](char c) {
    if (cases.empty()) return true;
    for (const auto& a : cases) {
      if (a[0] == c) return true;
    }
    return false;
  };
  try {
    zelk::test::ScratchDatabase db;
    std::optional<LocalServer> local;
    if (auto pidFile = db.admin().scalar("SELECT @@pid_file")) local.emplace(*pidFile);
    if (local && local->found()) {
      server = &*local;
      std::printf(local->pin() ? "the server's threads run on one CPU, the bench on another\n"
                               : "note: the server's threads could not be held on one CPU\n");
    }
    std::printf("filling %d rows x 20 columns ...\n", kRows);
    createTables(db);

    const std::string version = db.admin().scalar("SELECT VERSION()").value_or("?");
    const bool mariadb = version.find("MariaDB") != std::string::npos;
    const std::string serverText = std::string(mariadb ? "MariaDB " : "MySQL ") + version.substr(0, version.find('-'));
    std::printf("server: %s, %s\n", serverText.c_str(), useTls ? "TLS" : "no TLS");

    const quib::MysqlConfig config = oursConfig(db.name());
    quib::MysqlDriver driver(config);
    // Ours logs in first: on MySQL the account's first login of a server
    // start is the full caching_sha2 round, later ones take the fast path.
    driver.select("SELECT 1", {});
    MYSQL* peer = peerConnect(db.name());
    // Closed before the scratch database is dropped, also when a case throws:
    // a peer left inside a transaction would hold the drop up.
    std::unique_ptr<MYSQL, void (*)(MYSQL*)> peerOwner(peer, mysql_close);
    if (const char* cipher = mysql_get_ssl_cipher(peer)) std::printf("the peer connection uses TLS (%s)\n", cipher);
    else if (useTls) throw std::runtime_error("the peer connection has no TLS");
    if (useTls) {
      auto ssl = driver.select("SHOW SESSION STATUS LIKE 'Ssl_cipher'", {});
      const auto* cipher = ssl.empty() ? nullptr : std::get_if<std::string>(&ssl.front().values().at(1));
      if (!cipher || cipher->empty()) throw std::runtime_error("our connection has no TLS");
      std::printf("our connection uses TLS (%s)\n", cipher->c_str());
    }

    // Warm both connections and the server's buffer pool.
    if (wanted('a')) {
      std::printf("table digest: %016llx\n",
                  static_cast<unsigned long long>(digest(driver.select("SELECT * FROM big ORDER BY id", {}))));
      driver.select("SELECT * FROM big", {});
      peerTextSelect(peer, "SELECT * FROM big");
    }

    std::printf("\n%s, %s: median of %d turns each, by turns, same server, same settings\n", serverText.c_str(),
                useTls ? "TLS on both clients" : "no TLS", turns);
    std::vector<Result> results;
    auto record = [&](const Result& r) {
      print(r);
      results.push_back(r);
    };
    const std::string all = "SELECT * FROM big";
    const std::string allPrepared = "SELECT * FROM big WHERE id > ?";
    if (wanted('a')) {
      Samples ours, theirs;
      alternate(
          ours, theirs,
          [&] {
            auto rows = driver.select(all, {});
            if (rows.size() != kRows) throw std::runtime_error("ours: wrong row count");
          },
          [&] {
            Rows rows = peerTextSelect(peer, all);
            if (rows.size() != kRows) throw std::runtime_error("peer: wrong row count");
          });
      record(result("(a) 200k rows, text protocol", ours, theirs));
    }
    if (wanted('a')) {
      PeerStatement st(peer, allPrepared);
      Samples ours, theirs;
      alternate(
          ours, theirs,
          [&] {
            auto rows = driver.select(allPrepared, {std::int64_t(0)});
            if (rows.size() != kRows) throw std::runtime_error("ours: wrong row count");
          },
          [&] {
            Rows rows;
            st.execute({std::int64_t(0)}, &rows);
            if (rows.size() != kRows) throw std::runtime_error("peer: wrong row count");
          });
      record(result("(a) 200k rows, prepared statement", ours, theirs));
    }
    if (wanted('b')) {
      const std::string point = "SELECT * FROM big WHERE id = ?";
      PeerStatement st(peer, point);
      Samples ours, theirs;
      alternate(
          ours, theirs,
          [&] {
            for (int i = 0; i < kPointSelects; ++i) {
              auto rows = driver.select(point, {std::int64_t(1 + (i * 37) % kRows)});
              if (rows.size() != 1) throw std::runtime_error("ours: point select missed");
            }
          },
          [&] {
            for (int i = 0; i < kPointSelects; ++i) {
              Rows rows;
              st.execute({std::int64_t(1 + (i * 37) % kRows)}, &rows);
              if (rows.size() != 1) throw std::runtime_error("peer: point select missed");
            }
          });
      record(result("(b) 5,000 prepared point selects", ours, theirs));
    }
    if (wanted('b')) {
      // For comparison: the same lookups as text queries, where both clients
      // receive the column definitions with every response.
      Samples ours, theirs;
      auto sql = [](int i) { return "SELECT * FROM big WHERE id = " + std::to_string(1 + (i * 37) % kRows); };
      alternate(
          ours, theirs,
          [&] {
            for (int i = 0; i < kPointSelects; ++i) {
              if (driver.select(sql(i), {}).size() != 1) throw std::runtime_error("ours: point select missed");
            }
          },
          [&] {
            for (int i = 0; i < kPointSelects; ++i) {
              if (peerTextSelect(peer, sql(i)).size() != 1) throw std::runtime_error("peer: point select missed");
            }
          });
      record(result("(b') 5,000 point selects, text", ours, theirs));
    }
    if (wanted('c')) {
      const std::string insert = "INSERT INTO ins (id, name, value) VALUES (?, ?, ?)";
      PeerStatement st(peer, insert);
      Samples ours, theirs;
      alternate(
          ours, theirs,
          [&] {
            driver.transaction([&] {
              for (int i = 0; i < kInserts; ++i) {
                driver.statement(insert, {std::int64_t(i), std::string("row ") + std::to_string(i), i * 0.5});
              }
            });
          },
          [&] {
            if (mysql_query(peer, "START TRANSACTION") != 0) peerFail(peer, "start");
            for (int i = 0; i < kInserts; ++i) {
              st.execute({std::int64_t(i), std::string("row ") + std::to_string(i), i * 0.5}, nullptr);
            }
            if (mysql_query(peer, "COMMIT") != 0) peerFail(peer, "commit");
          },
          [&](bool oursNext) {
            if (oursNext) {
              driver.statement("TRUNCATE TABLE ins", {});
            } else if (mysql_query(peer, "TRUNCATE TABLE ins") != 0) {
              peerFail(peer, "truncate");
            }
          });
      record(result("(c) 5,000 inserts, one transaction", ours, theirs));
    }
    if (wanted('d')) {
      // A new session each time, through the whole login (TLS included) to
      // the answer of its first query; then closed.
      Samples ours, theirs;
      alternate(
          ours, theirs,
          [&] {
            for (int i = 0; i < kConnects; ++i) {
              quib::MysqlDriver fresh(config);
              if (fresh.select("SELECT 1", {}).size() != 1) throw std::runtime_error("ours: no answer");
              fresh.close();
            }
          },
          [&] {
            for (int i = 0; i < kConnects; ++i) {
              MYSQL* m = peerConnect(db.name());
              std::size_t n = peerTextSelect(m, "SELECT 1").size();
              mysql_close(m);
              if (n != 1) throw std::runtime_error("peer: no answer");
            }
          });
      record(result("(d) 100 connects and a first query", ours, theirs));
    }

    // Judged by the per-turn ratios, wall and client CPU.
    bool allFaster = true;
    for (const auto& r : results) {
      allFaster = allFaster && r.pairedWall <= 1.0 && r.pairedCpu <= 1.0;
    }

    // Peak memory of (a): the typed result and everything alive while it is read.
    if (!wanted('a')) return 0;
    std::size_t textBytes = 0;
    peerTextSelect(peer, all, &textBytes);
    std::size_t typed = 0;
    long oursText = peakKb([&] { typed = typedBytes(driver.select(all, {})); });
    long oursPrepared = peakKb([&] { driver.select(allPrepared, {std::int64_t(0)}); });
    long peerText = peakKb([&] { peerTextSelect(peer, all); });
    std::printf("\n(a) result: %.1f MB as text on the wire, %.1f MB as typed values in memory\n", textBytes / 1e6,
                typed / 1e6);
    std::printf("(a) peak memory above the baseline: ours text %.1f MB (%.2fx the typed result), ours prepared %.1f MB "
                "(%.2fx), peer text %.1f MB\n",
                oursText / 1e3, oursText * 1e3 / typed, oursPrepared / 1e3, oursPrepared * 1e3 / typed,
                peerText / 1e3);
    std::printf("\n%s\n", allFaster ? "every per-turn ratio <= 1.0" : "some per-turn ratio > 1.0");
    driver.close();
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "benchmark failed: %s\n", e.what());
    return 1;
  }
}
