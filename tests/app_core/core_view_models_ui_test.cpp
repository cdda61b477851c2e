// The core view models over in-memory repositories, on the UI event loop:
// the connection form, the feature toggles, the dashboard feed and the more
// page's search.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <fstream>

#include "core_fakes.hpp"
#include "event/event_bus.hpp"
#include "infrastructure/errors/zelk_error_message.hpp"
#include "infrastructure/errors/zelk_exception.hpp"
#include "support/gate.hpp"
#include "view_model/core/bootstrap_workflow_view_model.hpp"
#include "view_model/core/dashboard_read_view_model.hpp"
#include "view_model/core/more_read_view_model.hpp"

namespace zelk {
namespace {

// Drives the core view models on the Qt event loop, with the services of the fixture standing
// behind them. An operation returns a QFuture, and its results reach the view model's signals only
// while events are processed, so tests pump the loop before they read a signal. Waiting and
// failing are separate steps: a failed future also counts as finished, and its exception appears
// only when the test calls waitForFinished. Tests of pure functions, such as port parsing and time
// texts, need no fixture.
template <class T>
bool settle(QFuture<T> future, int timeoutMs = 30000) {
  QElapsedTimer timer;
  timer.start();
  while (!future.isFinished() && timer.elapsed() < timeoutMs) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  // One more round after the end, so that events queued by the completion itself are delivered
  // before the caller looks at signals.
  QCoreApplication::processEvents();
  // False means only that the time ran out.
  return future.isFinished();
}

// For changes that have no future to wait on. A time-out is not reported, so the caller has to
// check the state afterwards.
void pumpUntilDone(const std::function<bool()>& done, int timeoutMs = 30000) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < timeoutMs) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

TEST(ParseMysqlPort, AcceptsAndRefuses) {
  EXPECT_EQ(parseMysqlPort(QStringLiteral(" 3306 ")), 3306);
  // Hexadecimal is accepted: 0x0CEA = 12 * 256 + 14 * 16 + 10 = 3306.
  EXPECT_EQ(parseMysqlPort(QStringLiteral("0x0CEA")), 3306);
  EXPECT_EQ(parseMysqlPort(QStringLiteral("65535")), 65535);
  EXPECT_EQ(parseMysqlPort(QStringLiteral("+1")), 1);
  // Covers the values just outside 1 to 65535, a bare "0x" prefix without digits, and trailing
  // text after a valid number.
  for (const char* bad : {"65536", "0", "-1", "abc", "", "0x", "3306x"}) {
    EXPECT_EQ(parseMysqlPort(QString::fromLatin1(bad)), std::nullopt) << bad;
  }
}

class CoreViewModelTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so no feature, log row or config file carries
  // over.
  test::CoreServices services_;
};

TEST_F(CoreViewModelTest, ConnectionFormDefaultsAndConfiguredPort) {
  BootstrapWorkflowViewModel vm;
  ASSERT_TRUE(settle(vm.prepare()));
  EXPECT_EQ(vm.hostController().collect(), QStringLiteral("127.0.0.1"));
  EXPECT_EQ(vm.portController().collect(), QStringLiteral("3306"));
  EXPECT_EQ(vm.databaseController().collect(), QString());
  EXPECT_EQ(vm.status.value(), WorkflowStatus::idle);
  EXPECT_FALSE(vm.appVersion.value().isEmpty());

  // The temporary stream is closed at the end of this statement, so the file is complete before
  // the second form reads it.
  std::ofstream(services_.dir.filePath(QStringLiteral("config.yaml")).toStdString()) << "port: 3307\nusername: acore\n";
  // A new form picks up the file in prepare, without anything else being restarted.
  BootstrapWorkflowViewModel second;
  ASSERT_TRUE(settle(second.prepare()));
  EXPECT_EQ(second.portController().collect(), QStringLiteral("3307"));
  EXPECT_EQ(second.usernameController().collect(), QStringLiteral("acore"));
}

TEST_F(CoreViewModelTest, UnusableConfigGivesDefaultsAndOneNotice) {
  // 1e400 is beyond the range of a double. The host is valid by itself, yet the form must show the
  // default for it too: an unusable file is dropped as a whole.
  std::ofstream(services_.dir.filePath(QStringLiteral("config.yaml")).toStdString()) << "port: 1e400\nhost: db\n";
  BootstrapWorkflowViewModel vm;
  ASSERT_TRUE(settle(vm.prepare()));
  EXPECT_EQ(vm.status.value(), WorkflowStatus::idle);
  EXPECT_EQ(vm.hostController().collect(), QStringLiteral("127.0.0.1"));
  EXPECT_EQ(vm.portController().collect(), QStringLiteral("3306"));
  ASSERT_TRUE(vm.notice.value().has_value());
  EXPECT_TRUE(vm.notice.value()->contains(QStringLiteral("config.yaml.bak")));
  // The notice comes once for the unusable file, not on each prepare.
  BootstrapWorkflowViewModel again;
  ASSERT_TRUE(settle(again.prepare()));
  EXPECT_FALSE(again.notice.value().has_value());
}

TEST_F(CoreViewModelTest, InvalidPortsAreRefusedWithTheValidationText) {
  for (const char* port : {"0", "65536", "-1", "abc", ""}) {
    SCOPED_TRACE(port);
    BootstrapWorkflowViewModel vm;
    vm.portController().init(QString::fromLatin1(port));
    // settle gets a copy, but copies of a QFuture share one state, so the exception can still be
    // taken from this one.
    auto future = vm.start();
    ASSERT_TRUE(settle(future));
    // waitForFinished rethrows what the operation failed with.
    EXPECT_ANY_THROW(future.waitForFinished());
    EXPECT_EQ(vm.status.value(), WorkflowStatus::failed);
    EXPECT_EQ(vm.error.value(), std::optional<QString>(QStringLiteral("输入不合法，请检查后重试")));
  }
}

// A store whose reads wait for the gate: a config load (it reads the password) is held there.
class HeldCredentialStore : public InMemoryCredentialStore {
 public:
  explicit HeldCredentialStore(test::GatePtr gate) : gate_(std::move(gate)) {}
  std::optional<std::string> readPassword() override {
    // Blocks the calling thread. The load must therefore run off the UI thread, or prepare would
    // never return to the test that opens the gate.
    gate_->wait();
    return InMemoryCredentialStore::readPassword();
  }

 private:
  test::GatePtr gate_;
};

TEST_F(CoreViewModelTest, DisposedConnectionFormDropsItsResult) {
  auto gate = std::make_shared<test::Gate>();
  // A config of its own, handed to the view model directly, so that only this load meets the gate.
  auto config = std::make_shared<ConfigUtil>(std::make_shared<HeldCredentialStore>(gate), services_.dir.path());
  auto vm = std::make_unique<BootstrapWorkflowViewModel>(
      ServiceLocator::instance().create<BootstrapApplicationUseCase>(), config);
  auto future = vm->prepare();
  // The status is set inside prepare itself, before any event has been processed.
  EXPECT_EQ(vm->status.value(), WorkflowStatus::preparing);
  // Disposed while the load is still held, so the result is certain to arrive too late.
  vm->dispose();
  gate->open();
  EXPECT_TRUE(settle(future));
  // Still preparing: the late result finished the future but did not touch the signals.
  EXPECT_EQ(vm->status.value(), WorkflowStatus::preparing);
}

TEST_F(CoreViewModelTest, ToggleWritesThenUpdatesTheList) {
  // The two trailing flags are pinned and favourite, in that order; feature 1 starts with neither.
  services_.featureState->replaceFeatures({test::feature(1, "生物", "creatureTemplate"),
                                           test::feature(2, "物品", "itemTemplate", true, true)});
  ASSERT_TRUE(settle(services_.featureState->togglePinned(1)));
  // The fake records a write as the flag, the id and the new value.
  EXPECT_EQ(services_.features->writes, (std::vector<std::string>{"pinned 1=1"}));
  ASSERT_EQ(services_.featureState->pinnedFeatures.value().size(), 2u);
  EXPECT_EQ(services_.featureState->pinnedFeatures.value().front()->id, 1);
  ASSERT_TRUE(settle(services_.featureState->toggleFavorite(2)));
  // Feature 2 was the only favourite, so removing it leaves the list empty.
  EXPECT_TRUE(services_.featureState->favoriteFeatures.value().empty());

  // From here the repository refuses writes. Because the list is changed only after a successful
  // write, the flag of feature 1 must stay as it was.
  services_.features->fail = true;
  auto failed = services_.featureState->toggleFavorite(1);
  ASSERT_TRUE(settle(failed));
  EXPECT_ANY_THROW(failed.waitForFinished());
  EXPECT_FALSE(services_.featureState->features.value().front()->isFavorite);
  EXPECT_EQ(services_.featureState->error.value(), std::optional<QString>(QStringLiteral("更新收藏状态失败: 操作失败，请重试（详情：write refused）")));

  const auto errorBefore = services_.featureState->error.value();
  const auto writesBefore = services_.features->writes.size();
  // No feature has the id 99, so the toggle fails before it reaches the repository: no write is
  // recorded, and the error signal keeps the text of the earlier failure.
  auto missing = services_.featureState->togglePinned(99);
  ASSERT_TRUE(settle(missing));
  // A try block instead of EXPECT_THROW, because the exception's text is examined and
  // std::current_exception gives it only inside the handler.
  try {
    missing.waitForFinished();
    FAIL() << "an unknown feature id must fail";
  } catch (const RecordNotFoundException& notFound) {
    EXPECT_STREQ(notFound.what(), "feature module not found: 99");
    EXPECT_EQ(zelkErrorMessage(std::current_exception()), "记录不存在，可能已被其他操作修改或删除");
  }
  EXPECT_EQ(services_.featureState->error.value(), errorBefore);
  EXPECT_EQ(services_.features->writes.size(), writesBefore);
}

// Leaves the key and the token empty.
ActivityLogEntity entry(const std::string& name, ActivityActionType type = ActivityActionType::update) {
  return ActivityLogEntity{"creature_template", type, name, QDateTime::currentDateTime()};
}

TEST_F(CoreViewModelTest, DashboardLoadsAndKeepsTheFeedAtTwenty) {
  for (int i = 0; i < 20; ++i) services_.logs->rows.push_back(entry("row " + std::to_string(i)));
  // The total is set apart from the 20 rows, so it must come from the count and not from the
  // length of the list.
  services_.logs->count = 57;
  services_.features->features = {test::feature(1, "a", "spell")};
  DashboardReadViewModel vm;
  ASSERT_TRUE(settle(vm.initSignals()));
  EXPECT_EQ(vm.coreVersion.value(), QStringLiteral("core 1"));
  EXPECT_EQ(vm.moduleCount.value(), 1);
  EXPECT_EQ(vm.usageCount.value(), 57);
  EXPECT_FALSE(vm.loading.value());

  ServiceLocator::instance().get<EventBus>().fire(EntityWrittenEvent(entry("new one", ActivityActionType::copy)));
  // Waits for the total to go from 57 to 58, since firing the event does not by itself mean the
  // feed has been updated.
  pumpUntilDone([&] { return vm.usageCount.value() == 58; });
  ASSERT_EQ(vm.activities.value().size(), 20u);
  EXPECT_EQ(vm.activities.value().front().entityName, "new one");
  // The new entry takes the first place and pushes out "row 19", so the last one left is "row 18".
  EXPECT_EQ(vm.activities.value().back().entityName, "row 18");
  EXPECT_EQ(vm.moduleCount.value(), 1);
}

TEST_F(CoreViewModelTest, DashboardFailureKeepsValuesAndCombinesErrors) {
  // The version lookup finds no record, which makes the whole load fail.
  services_.versions->empty = true;
  DashboardReadViewModel vm;
  auto future = vm.initSignals();
  ASSERT_TRUE(settle(future));
  EXPECT_ANY_THROW(future.waitForFinished());
  EXPECT_EQ(vm.error.value(), std::optional<QString>(QStringLiteral("数据库操作失败，请检查后重试（详情：No record found）")));
  EXPECT_EQ(vm.coreVersion.value(), QString());
  EXPECT_EQ(vm.usageCount.value(), 0);
  // Loading must end on failure as well, or the page would wait for good.
  EXPECT_FALSE(vm.loading.value());
}

TEST(TimeAgo, Boundaries) {
  const QDateTime now = QDateTime::fromString(QStringLiteral("2026-03-07T12:00:00"), Qt::ISODate);
  const auto ago = [&](qint64 seconds) { return timeAgo(now.addSecs(-seconds), now); };
  EXPECT_EQ(ago(59), QStringLiteral("刚刚"));
  // A time 30 seconds ahead, as with clocks that differ, counts as just now.
  EXPECT_EQ(ago(-30), QStringLiteral("刚刚"));
  EXPECT_EQ(ago(60), QStringLiteral("1 分钟前"));
  // Units are rounded down: 59 minutes and 59 seconds are still 59 minutes.
  EXPECT_EQ(ago(59 * 60 + 59), QStringLiteral("59 分钟前"));
  EXPECT_EQ(ago(3600), QStringLiteral("1 小时前"));
  EXPECT_EQ(ago(23 * 3600 + 59 * 60), QStringLiteral("23 小时前"));
  EXPECT_EQ(ago(24 * 3600), QStringLiteral("1 天前"));
  EXPECT_EQ(ago(29 * 86400), QStringLiteral("29 天前"));
  // From 7 March 08:00 to 6 April 12:00 is 30 days and 4 hours. At 30 days the relative text gives
  // way to month and day without leading zeros.
  EXPECT_EQ(timeAgo(QDateTime::fromString(QStringLiteral("2026-03-07T08:00:00"), Qt::ISODate), now.addDays(30)),
            QStringLiteral("3-7"));
}

TEST_F(CoreViewModelTest, MoreSearchFiltersOnEveryChange) {
  MoreReadViewModel vm;
  vm.setFeatures({test::feature(1, "生物", "creatureTemplate"), test::feature(2, "物品", "itemTemplate"),
                  test::feature(3, "Spell Area", "areaTable")});
  // Connects the search field to the filter, so it has to come before the text changes below.
  vm.initSignals();
  // Matches two names, one ending and one beginning with the character. The result is read without
  // pumping events, so filtering must happen within setText.
  vm.searchController().editingController().setText(QStringLiteral("物"));
  ASSERT_EQ(vm.features.value().size(), 2u);
  // Surrounding spaces and letter case are ignored, which lets this find "Spell Area".
  vm.searchController().editingController().setText(QStringLiteral("  spell "));
  ASSERT_EQ(vm.features.value().size(), 1u);
  EXPECT_EQ(vm.features.value().front()->id, 3);
  vm.searchController().editingController().setText(QStringLiteral("nothing"));
  EXPECT_TRUE(vm.features.value().empty());
  // Clears the search text and brings back the full list given to setFeatures.
  vm.reset();
  EXPECT_EQ(vm.features.value().size(), 3u);
  EXPECT_EQ(vm.searchController().collect(), QString());
}

}  // namespace
}  // namespace zelk
