// Core records read from result rows, the activity-log listener without a
// connection, and the window set-up from the preference store.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include "core_fakes.hpp"
#include "database/database.hpp"
#include "entity/core/activity_log_entity.hpp"
#include "entity/core/feature_entity.hpp"
#include "event/activity_log_service.hpp"
#include "event/activity_log_spill.hpp"
#include "event/event_bus.hpp"
#include "support/qt_wait.hpp"
#include "infrastructure/logging/logger_util.hpp"
#include "infrastructure/preferences/shared_preferences_util.hpp"
#include "page/window/main_window.hpp"
#include "page/window/window_initializer.hpp"
#include "repository/core/activity_log_repository.hpp"

namespace zelk {
namespace {

// These tests turn hand-made result rows into core entities, send one activity-log write into a
// closed database, and open the main window against preferences kept in a temporary ini file. The
// row tests share nothing. The log test works through process-wide singletons, so it has to reset
// the service locator and take its log sink out before it ends. The window tests each own a store
// and a window, and the store is declared first so that it outlives the window that writes sizes
// back to it.
quib::QuibResult row(const quib::ValueMap& values) { return quib::QuibResult::fromMap(values); }

// Reading is lenient for the action, the name, the key and the token, and strict for the id and
// the creation time, which the last two rows here exercise.
TEST(CoreRecords, ActivityLogRowsReadTolerantlyWhereAllowed) {
  const auto entity = ActivityLogEntity::fromJson(row({{"id", std::int64_t{3}},
                                                       {"module", std::string("creature_template")},
                                                       {"action_type", std::string("rename")},
                                                       {"entity_name", quib::Value{}},
                                                       {"created_at", std::string("2026-05-01 09:30:00")}}));
  // "rename" is not a known action, so it falls back to update instead of failing the row.
  EXPECT_EQ(entity.actionType, ActivityActionType::update);
  EXPECT_EQ(entity.entityName, "");
  EXPECT_EQ(entity.createdAt.date().month(), 5);
  // A row stored before entries had a key and a token reads as stored, with neither.
  EXPECT_TRUE(entity.stored);
  // The row has no column for either value, and an absent column reads as an empty string, just as
  // the null name does.
  EXPECT_EQ(entity.entityKey, "");
  EXPECT_EQ(entity.token, "");
  // The empty braces fill createdAt, which puts "25" in the key and "ab" in the token. The checks
  // go by position, so a changed column order in toJson fails here.
  const auto json = ActivityLogEntity{"item_template", ActivityActionType::copy, "Sword", {}, "25", "ab"}.toJson();
  // Has to be an ASSERT: the lines after it index up to element 4.
  ASSERT_EQ(json.size(), 5u);
  EXPECT_EQ(json[1].first, "action_type");
  EXPECT_EQ(std::get<std::string>(json[1].second), "copy");
  EXPECT_EQ(std::get<std::string>(json[3].second), "25");
  EXPECT_EQ(std::get<std::string>(json[4].second), "ab");
  // No token: NULL, which the unique column allows any number of times.
  EXPECT_TRUE(quib::isNull(ActivityLogEntity{"item_template", ActivityActionType::copy, "Sword", {}}.toJson()[4].second));
  // Unlike the unknown action above, an id held as text has no fallback and the row must throw.
  EXPECT_ANY_THROW(ActivityLogEntity::fromJson(row({{"id", std::string("x")},
                                                    {"module", std::string("m")},
                                                    {"action_type", std::string("copy")},
                                                    {"created_at", std::string("2026-05-01 09:30:00")}})));
  // A creation time that cannot be parsed is refused too, rather than read as an invalid date.
  EXPECT_ANY_THROW(ActivityLogEntity::fromJson(row({{"id", std::int64_t{1}},
                                                    {"module", std::string("m")},
                                                    {"action_type", std::string("copy")},
                                                    {"created_at", std::string("yesterday")}})));
}

TEST(CoreRecords, FeatureFlagsAreTrueOnlyForOne) {
  // Varies only the two columns under test. The favourite flag is fixed at 1 and the sort order at
  // null, so each row built here carries those two cases as well.
  const auto make = [](quib::Value pinned, quib::Value category) {
    return FeatureEntity::fromJson(row({{"id", std::int64_t{1}},
                                        {"name", std::string("生物")},
                                        {"description", std::string("d")},
                                        {"icon", std::string("pawPrint")},
                                        {"router_menu", std::string("creatureTemplate")},
                                        {"category", category},
                                        {"is_pinned", pinned},
                                        {"is_favorite", std::int64_t{1}},
                                        {"sort_order", quib::Value{}},
                                        {"created_at", std::string("2026-05-01 09:30:00")},
                                        {"updated_at", std::string("2026-05-01 09:30:00")}}));
  };
  EXPECT_TRUE(make(std::int64_t{1}, std::string("dbc")).isPinned);
  EXPECT_FALSE(make(std::int64_t{0}, std::string("dbc")).isPinned);
  // 2 reads as false: the flag is compared with 1, not tested for being non-zero.
  EXPECT_FALSE(make(std::int64_t{2}, std::string("dbc")).isPinned);
  // Each null has its own default: not pinned, category "database", sort order 0.
  const auto nulls = make(quib::Value{}, quib::Value{});
  EXPECT_FALSE(nulls.isPinned);
  EXPECT_EQ(nulls.category, "database");
  EXPECT_EQ(nulls.sortOrder, 0);
  EXPECT_TRUE(nulls.isFavorite);
  // The argument replaces the favourite flag; the name shows that other fields are carried over.
  const auto copy = nulls.copyWith(false);
  EXPECT_FALSE(copy.isFavorite);
  EXPECT_EQ(copy.name, nulls.name);
}

// Without a connection the entry's write fails: logged as kept (a warning,
// nothing is lost), and the entry is kept for a later try, not dropped.
TEST(ActivityLog, AWriteWithoutConnectionIsLoggedAndKeptForALaterTry) {
  // Has to exist before the first lookup: nothing else in this test registers the EventBus and the
  // ActivityLogService fetched from the locator below.
  test::CoreServices services;
  // The real repository, so the write meets the missing connection.
  ServiceLocator::instance().registerSingleton<ActivityLogRepository>(std::make_shared<ActivityLogRepository>());
  // The database object is shared by the whole process, so a connection left by an earlier test
  // would let the write succeed.
  Database::instance().disconnect();
  std::vector<std::string> warnings;
  int errors = 0;
  // Guards warnings and errors, so that the sink may be called from another thread than the one
  // polling count().
  std::mutex mutex;
  // The sink holds references to the locals above and must be removed before they go out of scope.
  LoggerUtil::instance().setSink([&](LogLevel level, const std::string& message, const std::string&) {
    std::lock_guard lock(mutex);
    // rfind with position 0 can match only at the start, so this is a prefix test. A kept entry
    // gives a warning and a lost one an error with a different prefix, which is how the two
    // outcomes are told apart.
    if (level == LogLevel::warning && message.rfind("活动日志", 0) == 0) warnings.push_back(message);
    if (level == LogLevel::error && message.rfind("写入活动日志失败", 0) == 0) ++errors;
  });
  ServiceLocator::instance().get<EventBus>().fire(
      EntityWrittenEvent(ActivityLogEntity{"creature_template", ActivityActionType::update, "x", {}}));
  const auto count = [&] {
    std::lock_guard lock(mutex);
    return warnings.size();
  };
  // An EXPECT, so that a time-out still reaches the clean-up of the singletons below.
  EXPECT_TRUE(test::pumpUntil([&] { return count() > 0; }, 30000));
  // Taken before the reset, which drops the service; kept is a value of its own and stays usable
  // afterwards.
  const auto kept = ServiceLocator::instance().get<ActivityLogService>().pending();
  // Called on the spot, so that the counter is read under the lock.
  const int lost = [&] {
    std::lock_guard lock(mutex);
    return errors;
  }();
  // Must come before the spill file is read below: the entry is expected there only once the
  // services have been taken down.
  ServiceLocator::instance().reset();
  // Placed ahead of the first ASSERT, because a failing ASSERT leaves the test at once and the
  // sink would then point at dead locals.
  LoggerUtil::instance().setSink(nullptr);
  // Kept for the next run when it names a database (the last one tried), so no later test finds it there.
  ASSERT_EQ(kept.size(), 1u);
  if (!kept[0].target.empty()) {
    const auto spilled = ActivityLogSpill(ActivityLogSpill::defaultFile()).take(kept[0].target);
    ASSERT_EQ(spilled.size(), 1u);
    EXPECT_EQ(spilled[0].token, kept[0].token);
  }
  ASSERT_FALSE(warnings.empty());
  // Only the start is compared, up to the colon after module, action and name; the reason that
  // follows depends on the failure.
  EXPECT_EQ(warnings[0].rfind("活动日志暂未写入，已保留待重试: creature_template 更新 x: ", 0), 0u) << warnings[0];
  EXPECT_EQ(lost, 0);
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].entityName, "x");
  // The entry was fired without a token, so these 32 characters were given to it on the way to the
  // queue.
  EXPECT_EQ(kept[0].token.size(), 32u);
}

TEST(WindowSetUp, SavedSizeMinimumAndResizeWrites) {
  // Declared first and so destroyed last, after the settings whose file lies in it.
  QTemporaryDir dir;
  SharedPreferencesUtil preferences(
      std::make_unique<QSettings>(dir.filePath(QStringLiteral("prefs.ini")), QSettings::IniFormat));
  // An empty store answers with defaults. The default 1000 x 750 is below the window's minimum
  // size, a case the next test covers.
  EXPECT_EQ(preferences.getWindowWidth(), 1000.0);
  EXPECT_EQ(preferences.getWindowHeight(), 750.0);
  EXPECT_EQ(preferences.getLastUpdateCheckAt(), std::nullopt);
  preferences.setWindowWidth(1400);
  preferences.setWindowHeight(900);
  MainWindow window;
  WindowInitializer::ensureInitialized(window, &preferences);
  // Delivers the pending show and resize events before the window is measured.
  QCoreApplication::processEvents();
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.minimumSize(), QSize(1296, 783));
  // Both saved sides lie between the minimum and the screen, so they are used unchanged. Centring
  // then leaves (1920 - 1400) / 2 = 260 on the left and (1200 - 900) / 2 = 150 at the top.
  EXPECT_EQ(window.size(), QSize(1400, 900));
  // Centred on the test main's 1920 x 1200 screen.
  EXPECT_EQ(window.pos(), QPoint(260, 150));
  // Nothing saves explicitly here: the set-up made the window write its size to the store on each
  // resize.
  window.resize(1500, 950);
  QCoreApplication::processEvents();
  EXPECT_EQ(preferences.getWindowWidth(), 1500.0);
  EXPECT_EQ(preferences.getWindowHeight(), 950.0);
  // A move alone must leave the stored size as it was.
  window.move(window.pos() + QPoint(10, 10));
  QCoreApplication::processEvents();
  EXPECT_EQ(preferences.getWindowWidth(), 1500.0);
}

// A size saved on a larger monitor than this one is fitted to the screen.
TEST(WindowSetUp, SavedSizeLargerThanTheScreenFitsIt) {
  QTemporaryDir dir;
  SharedPreferencesUtil preferences(
      std::make_unique<QSettings>(dir.filePath(QStringLiteral("prefs.ini")), QSettings::IniFormat));
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  // The expected rectangles hold for exactly this screen, so any other one stops the test here.
  ASSERT_EQ(available, QRect(0, 0, 1920, 1200));
  // Each side is fitted by itself between the minimum and the screen, then centred. For 2560 x
  // 1000 the width is cut to 1920 and the height stays, giving y = (1200 - 1000) / 2 = 100. For
  // 1000 x 750 both sides rise to 1296 x 783, giving x = 312 and y = 208, rounded down from 208.5.
  const struct {
    double width;
    double height;
    QRect expected;
  } cases[] = {
      {2560, 1600, QRect(0, 0, 1920, 1200)},
      {2560, 1000, QRect(0, 100, 1920, 1000)},
      {1000, 750, QRect(312, 208, 1296, 783)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    // Set anew in each round, which replaces whatever the previous window wrote back.
    preferences.setWindowWidth(c.width);
    preferences.setWindowHeight(c.height);
    MainWindow window;
    WindowInitializer::ensureInitialized(window, &preferences);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.geometry(), c.expected);
    EXPECT_EQ(window.minimumSize(), QSize(1296, 783));
  }
}

TEST(Preferences, LastUpdateCheckTextRoundTrips) {
  QTemporaryDir dir;
  // Owned by preferences from the next line on. The raw pointer stays valid as long as that object
  // lives, lets the test see the stored text, and must not be deleted here.
  QSettings* raw = new QSettings(dir.filePath(QStringLiteral("prefs.ini")), QSettings::IniFormat);
  SharedPreferencesUtil preferences{std::unique_ptr<QSettings>(raw)};
  const QDateTime time = QDateTime::fromString(QStringLiteral("2026-05-01T09:30:00.000"), Qt::ISODateWithMs);
  preferences.setLastUpdateCheckAt(time);
  EXPECT_EQ(raw->value(QStringLiteral("last_update_check_at")).toString(), QStringLiteral("2026-05-01T09:30:00.000"));
  EXPECT_EQ(preferences.getLastUpdateCheckAt(), time);
  // Text that is no date reads like a missing value, not as an invalid QDateTime.
  raw->setValue(QStringLiteral("last_update_check_at"), QStringLiteral("soon"));
  EXPECT_EQ(preferences.getLastUpdateCheckAt(), std::nullopt);
}

}  // namespace
}  // namespace zelk
