// The activity log writer's tests against the real server, reached through a
// loopback relay: the relay's stall on an entry's INSERT, the entries they
// record, and the fixture that connects through the relay and counts the
// writer's failed tries. Included by one test file of a target each.
#pragma once

#include <gtest/gtest.h>

#include <QDateTime>

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "database/database.hpp"
#include "database/migration_runner.hpp"
#include "event/activity_log_service.hpp"
#include "event/event_bus.hpp"
#include "infrastructure/logging/logger_util.hpp"
#include "quib_mysql/mysql_config.hpp"
#include "repository/core/activity_log_repository.hpp"
#include "support/editor_config.hpp"
#include "support/relayed_config.hpp"
#include "app_core/zelk_schema_guard.hpp"
#include "app_view_model/view_model_test_support.hpp"

namespace zelk {
namespace {

using test::TcpRelay;

// Every packet that carries `bytes` (an entry's token in its INSERT), or that
// prepares an INSERT of an entry on a new connection, stalls the stream.
inline TcpRelay::HoldWhen carrying(std::string bytes) {
  return [bytes = std::move(bytes)](std::span<const std::uint8_t> payload) {
    const std::string_view text(reinterpret_cast<const char*>(payload.data()), payload.size());
    return text.find(bytes) != std::string_view::npos || text.find("insert into zelk.activity_log") == 1;
  };
}

inline ActivityLogEntity entry(int n) {
  ActivityLogEntity e;
  e.module = "creature_template";
  e.actionType = n % 2 ? ActivityActionType::update : ActivityActionType::delete_;
  e.entityName = "写入 " + std::to_string(n);
  e.entityKey = std::to_string(n);
  e.createdAt = QDateTime::currentDateTime();
  e.token = "0000000000000000000000000000000" + std::to_string(n);
  return e;
}

class ActivityLogWriterDbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::ensureCoreApplication();
    // The schema is made on a direct connection, so nothing of the set-up passes the relay.
    Database::instance().connect(test::editorConfig(test::dbEnv().worldDatabase), [](const quib::QuibQuery&) {});
    MigrationRunner(Database::instance().quib()).run();
    ownConfig = test::throughRelay(test::editorConfig(test::dbEnv().worldDatabase), relay);
    Database::instance().connect(ownConfig, [](const quib::QuibQuery&) {});
    LoggerUtil::instance().setSink([this](LogLevel level, const std::string& message, const std::string&) {
      std::lock_guard lock(mu_);
      // A try that failed: its entry is kept, not lost.
      if (level == LogLevel::warning && message.rfind("活动日志暂未写入，已保留待重试: ", 0) == 0) ++failures_;
      if (level == LogLevel::error && message.rfind("写入活动日志失败", 0) == 0) ++errors_;
      if (message.rfind("活动日志", 0) == 0) lines_.push_back((level == LogLevel::debug ? "D " : "W ") + message);
    });
  }
  void TearDown() override {
    if (relay) relay->resume();
    writer.reset();
    LoggerUtil::instance().setSink(nullptr);
    Database::instance().disconnect();
    relay.reset();
  }
  int failures() {
    std::lock_guard lock(mu_);
    return failures_;
  }
  int errors() {
    std::lock_guard lock(mu_);
    return errors_;
  }
  // The writer's lines of entries kept and stored, "W …" / "D …".
  std::vector<std::string> lines() {
    std::lock_guard lock(mu_);
    return lines_;
  }
  std::string scalar(const std::string& sql) { return guard_.admin().scalar(sql).value_or("<null>"); }

  test::ZelkSchemaGuard guard_;
  std::unique_ptr<TcpRelay> relay;
  quib::MysqlConfig ownConfig;  // the test server, through the relay
  std::shared_ptr<EventBus> bus = std::make_shared<EventBus>();
  std::shared_ptr<ActivityLogService> writer = std::make_shared<ActivityLogService>(
      std::make_shared<ActivityLogRepository>(), bus,
      ActivityLogRetry{std::chrono::milliseconds(50), std::chrono::milliseconds(400)});
  std::mutex mu_;
  int failures_ = 0;
  int errors_ = 0;  // error lines: an entry lost
  std::vector<std::string> lines_;
};

}  // namespace
}  // namespace zelk
