// A lost COMMIT answer, played at the driver against the real server: once
// armed, the next transaction that commits fails as one whose COMMIT went unanswered,
// after it committed (the write landed) or after it was rolled back (it did
// not), and its server session is ended, as a connection lost at COMMIT ends.
// An undecidable loss is one that did not land and whose session the server
// never named, so nothing but finding the write could decide it.
// The session is ended from a connection of its own: the pool could hand the
// KILL to the very session it ends, which then answers for itself ("Connection
// was killed") instead of the write. Everything else passes through. Header-only.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <variant>

#include "quib/database_driver.hpp"
#include "quib/exact_select.hpp"
#include "quib/quib_exception.hpp"
#include "quib_mysql/client/exceptions.hpp"
#include "quib_mysql/mysql_driver.hpp"
#include "support/qt_wait.hpp"

namespace zelk::test {

class LostCommitDriver final : public quib::DatabaseDriver, public quib::ExactSelect {
 public:
  enum class Loss { none, landed, notLanded, undecidable };

  explicit LostCommitDriver(const quib::MysqlConfig& config)
      : inner_(std::make_shared<quib::MysqlDriver>(config)), ender_(std::make_shared<quib::MysqlDriver>(config)) {}

  // The loss of the next transaction.
  std::atomic<Loss> armed{Loss::none};
  // The loss of the next autocommitted statement (a table that cannot roll
  // back): its answer never comes, after it ran or without it running.
  std::atomic<Loss> armedAutocommit{Loss::none};

  std::vector<quib::QuibResult> select(const std::string& sql, const std::vector<quib::Value>& bindings) override {
    if (sql.find(kSessionLook) != std::string::npos) holdLook();
    return inner_->select(sql, bindings);
  }

  // From now on the first look at whether a write's session still runs (the
  // watch's, once the write failed) waits until the test lets it on; the looks
  // after it pass. So the next try always looks before the watch can decide.
  void holdFirstLook() {
    std::lock_guard lock(lookMu_);
    holding_ = true;
    held_ = 0;
  }
  // Whether the first look waits now; false when none came within `limit`.
  // The event loop runs meanwhile: a look that failed (a busy server, the
  // link cut) is tried again from the watch's timer there, so a wait that
  // blocked this thread would keep the next look from ever coming.
  bool firstLookHeld(std::chrono::milliseconds limit = std::chrono::seconds(30)) {
    return pumpUntil(
        [this] {
          std::lock_guard lock(lookMu_);
          return held_ > 0;
        },
        static_cast<int>(limit.count()));
  }
  // For a failure message: the transactions that failed (a watch's looks among
  // them) and how the last one failed.
  std::string failures() {
    std::lock_guard lock(lookMu_);
    return std::to_string(failed_) + " transaction(s) failed" + (failed_ ? ", the last: " + lastFailure_ : "");
  }
  void releaseLooks() {
    {
      std::lock_guard lock(lookMu_);
      holding_ = false;
    }
    released_.notify_all();
  }
  std::vector<quib::QuibResult> selectExact(const std::string& sql, const std::vector<quib::Value>& bindings) override {
    return quib::selectExactOn(*inner_, sql, bindings);
  }
  void statement(const std::string& sql, const std::vector<quib::Value>& bindings) override {
    inner_->statement(sql, bindings);
  }
  std::int64_t affectingStatement(const std::string& sql, const std::vector<quib::Value>& bindings) override {
    return inner_->affectingStatement(sql, bindings);
  }
  std::int64_t autocommitStatement(const std::string& sql, const std::vector<quib::Value>& bindings,
                                   std::uint32_t& session) override {
    const Loss loss = armedAutocommit.exchange(Loss::none);
    if (loss == Loss::none) return inner_->autocommitStatement(sql, bindings, session);
    // The session the statement goes to, from the pool, ended as a lost link ends it.
    inner_->autocommitStatement(loss == Loss::landed ? sql : std::string("DO 0"),
                                loss == Loss::landed ? bindings : std::vector<quib::Value>{}, session);
    end(session);
    throw quib::QuibException("MySQL command timed out",
                              std::make_exception_ptr(quib::MysqlTimeoutException("MySQL command timed out")));
  }
  void close() override {
    releaseLooks();
    inner_->close();
    ender_->close();
  }

  const void* openTransaction() const override { return inner_->openTransaction(); }
  void transaction(const std::function<void()>& callback) override {
    const Loss loss = armed.exchange(Loss::none);
    if (loss == Loss::none) {
      try {
        return inner_->transaction(callback);
      } catch (...) {
        noteFailure(std::current_exception());
        throw;
      }
    }
    std::int64_t session = 0;
    bool withheld = false;
    try {
      inner_->transaction([&] {
        const auto rows = inner_->select("SELECT CONNECTION_ID() AS id", {});
        const quib::Value& id = rows.at(0)["id"];
        session = std::holds_alternative<std::uint64_t>(id) ? static_cast<std::int64_t>(std::get<std::uint64_t>(id))
                                                            : std::get<std::int64_t>(id);
        callback();
        if (loss == Loss::notLanded || loss == Loss::undecidable) {
          withheld = true;
          throw std::runtime_error("COMMIT withheld");
        }
      });
    } catch (...) {
      if (!withheld) {
        // The write failed by itself (a taken key tried before the next free one): the
        // loss waits for the transaction that commits.
        armed = loss;
        throw;
      }
    }
    end(session);
    if (loss == Loss::undecidable) session = 0;
    throw quib::QuibException("COMMIT outcome unknown",
                              std::make_exception_ptr(quib::MysqlCommitUnknownException(
                                  "MySQL command timed out", static_cast<std::uint32_t>(session))));
  }

 private:
  // The query by which a receipt looks whether the write's session still runs.
  static constexpr const char* kSessionLook = "FROM information_schema.PROCESSLIST p ";

  void holdLook() {
    std::unique_lock lock(lookMu_);
    if (!holding_ || held_ > 0) return;
    ++held_;
    released_.wait(lock, [this] { return !holding_; });
  }

  void noteFailure(const std::exception_ptr& error) {
    std::lock_guard lock(lookMu_);
    ++failed_;
    lastFailure_ = quib::describeError(error);
  }

  void end(std::int64_t session) {
    ender_->statement("KILL CONNECTION " + std::to_string(session), {});
    // Gone from the server, so its socket is closed before the pool hands it out again.
    for (int look = 0; look < 10000 && sessionListed(session); ++look) {
    }
  }
  bool sessionListed(std::int64_t session) {
    const auto rows = ender_->select("SELECT COUNT(*) AS n FROM information_schema.PROCESSLIST WHERE ID = ?", {session});
    const quib::Value& n = rows.at(0)["n"];
    return std::holds_alternative<std::uint64_t>(n) ? std::get<std::uint64_t>(n) > 0 : std::get<std::int64_t>(n) > 0;
  }

  std::shared_ptr<quib::DatabaseDriver> inner_;
  std::shared_ptr<quib::DatabaseDriver> ender_;  // never the write's own session
  std::mutex lookMu_;
  std::condition_variable released_;
  bool holding_ = false;
  int held_ = 0;  // the held look has come
  int failed_ = 0;
  std::string lastFailure_;
};

}  // namespace zelk::test
