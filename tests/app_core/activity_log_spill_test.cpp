// The activity entries still waiting when the editor closes (the server
// stopped answering after the writes they record) are kept on disk with the
// database they belong to, and written by the next run that records an entry
// for that database: first, in order, under their own tokens; never into
// another database's log.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "event/activity_log_service.hpp"
#include "event/activity_log_spill.hpp"
#include "repository/core/activity_log_repository.hpp"
#include "support/qt_wait.hpp"

namespace zelk {
namespace {

// A log whose server does not answer until told to.
class StalledLog : public ActivityLogRepository {
 public:
  void storeActivityLog(const ActivityLogEntity& entity, const std::optional<quib::Quib>&) override {
    if (!answers) throw std::runtime_error("MySQL command timed out");
    std::lock_guard lock(mu);
    stored.push_back(entity.entityName + " " + entity.token);
  }
  std::int64_t countActivityLogs() override { return 0; }
  std::vector<ActivityLogEntity> getActivityLogs() override { return {}; }
  std::vector<std::string> rows() {
    std::lock_guard lock(mu);
    return stored;
  }
  std::atomic<bool> answers{false};
  std::mutex mu;
  std::vector<std::string> stored;
};

ActivityLogEntity entry(const std::string& name) {
  ActivityLogEntity e;
  e.module = "creature_template";
  e.entityName = name;
  e.createdAt = QDateTime::currentDateTime();
  return e;
}

constexpr ActivityLogRetry kQuickRetry{std::chrono::milliseconds(5), std::chrono::milliseconds(10)};

TEST(ActivityLogSpill, EntriesLeftAtCloseAreWrittenFirstByTheNextRunOnTheSameDatabase) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const auto file = std::filesystem::path(dir.path().toStdString()) / "data" / "activity-log-waiting.json";
  auto spill = std::make_shared<ActivityLogSpill>(file);
  const auto at = [](std::string target) { return [target] { return target; }; };

  std::vector<std::string> tokens;
  {
    auto log = std::make_shared<StalledLog>();
    ActivityLogService service(log, nullptr, kQuickRetry, spill, at("a:3306/world"));
    service.recordBestEffort(entry("一"));
    service.recordBestEffort(entry("二"));
    for (const auto& e : service.pending()) tokens.push_back(e.token);
    ASSERT_EQ(tokens.size(), 2u);
  }
  ASSERT_TRUE(std::filesystem::exists(file));

  {
    // Another database: its entry is written, the kept ones are not its own.
    auto log = std::make_shared<StalledLog>();
    log->answers = true;
    ActivityLogService service(log, nullptr, kQuickRetry, spill, at("b:3306/world"));
    service.recordBestEffort(entry("三"));
    ASSERT_TRUE(service.waitUntilStored(std::chrono::seconds(10)));
    ASSERT_EQ(log->rows().size(), 1u);
    EXPECT_EQ(log->rows()[0].rfind("三 ", 0), 0u);
  }
  ASSERT_TRUE(std::filesystem::exists(file));

  {
    auto log = std::make_shared<StalledLog>();
    log->answers = true;
    ActivityLogService service(log, nullptr, kQuickRetry, spill, at("a:3306/world"));
    service.recordBestEffort(entry("四"));
    ASSERT_TRUE(service.waitUntilStored(std::chrono::seconds(10)));
    const auto rows = log->rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], "一 " + tokens[0]);
    EXPECT_EQ(rows[1], "二 " + tokens[1]);
    EXPECT_EQ(rows[2].rfind("四 ", 0), 0u);
  }
  EXPECT_FALSE(std::filesystem::exists(file));
}

// An earlier run kept an entry without its time (as Qt went): it is not
// dropped, and takes the time it was kept, the file's.
TEST(ActivityLogSpill, AnEntryKeptWithoutItsTimeTakesTheTimeItWasKept) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const auto file = std::filesystem::path(dir.path().toStdString()) / "activity-log-waiting.json";
  for (const char* created : {R"("created":"")", R"("created":"not a time")", R"("other":1)"}) {
    SCOPED_TRACE(created);
    QFile out(QString::fromStdString(file.string()));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(QByteArray(R"([{"target":"a:3306/world","module":"creature_template","action":"update","name":"食腐者",)"
                         R"("key":"3","token":"0123456789abcdef0123456789abcdef",)") +
              created + "}]");
    out.close();
    const QDateTime keptAt = QFileInfo(out).lastModified();
    ActivityLogSpill spill(file);
    const auto taken = spill.take("a:3306/world");
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].entityName, "食腐者");
    EXPECT_EQ(taken[0].entityKey, "3");
    EXPECT_EQ(taken[0].token, "0123456789abcdef0123456789abcdef");
    ASSERT_TRUE(taken[0].createdAt.isValid());
    EXPECT_EQ(taken[0].createdAt, keptAt);
    EXPECT_FALSE(std::filesystem::exists(file));
  }
}

TEST(ActivityLogSpill, AFileThatIsNotOursIsSkipped) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const auto file = std::filesystem::path(dir.path().toStdString()) / "activity-log-waiting.json";
  for (const char* text : {"not json", "[{\"target\": \"a\", \"module\": \"m\", \"token\": \"short\"}]", "{}"}) {
    SCOPED_TRACE(text);
    QFile out(QString::fromStdString(file.string()));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(text);
    out.close();
    ActivityLogSpill spill(file);
    EXPECT_TRUE(spill.take("a").empty());
  }
}

}  // namespace
}  // namespace zelk
