// An activity entry still waiting when the user ends the editor: a run of
// the application (activity_exit_stub.cpp, started as its own process) whose
// entry's INSERT the relay holds until the client gives up ends as the user
// ends it, by closing the window or with Ctrl+Q. The entry is kept with the time of its
// write, and the next run against the same database writes it once, also
// when the held INSERT reached the server after all.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "app_view_model/view_model_test_support.hpp"
#include "database/database.hpp"
#include "database/migration_runner.hpp"
#include "event/activity_log_service.hpp"
#include "event/activity_log_spill.hpp"
#include "repository/core/activity_log_repository.hpp"
#include "support/editor_config.hpp"
#include "support/relayed_config.hpp"
#include "zelk_schema_guard.hpp"

namespace zelk {
namespace {

using test::TcpRelay;

// The prepare of an entry's INSERT (the run's first, on a new connection).
bool entryInsert(std::span<const std::uint8_t> payload) {
  const std::string_view text(reinterpret_cast<const char*>(payload.data()), payload.size());
  return text.find("insert into zelk.activity_log") == 1;
}

TEST(ActivityLogExit, AnEntryWaitingWhenTheUserEndsTheEditorIsWrittenOnceByTheNextRun) {
  test::ensureCoreApplication();
  test::ZelkSchemaGuard guard;
  const struct {
    const char* how;
    const char* exitBy;
    bool arrives;
  } cases[] = {
      {"the window closed, the held INSERT dropped", "close", false},
      {"the window closed, the held INSERT reaches the server after all", "close", true},
      {"Ctrl+Q, the held INSERT dropped", "shortcut", false},
      {"Ctrl+Q, the held INSERT reaches the server after all", "shortcut", true},
  };
  for (const auto& [how, exitBy, arrives] : cases) {
    SCOPED_TRACE(how);
    std::unique_ptr<TcpRelay> relay;
    const quib::MysqlConfig config = test::throughRelay(test::editorConfig(test::dbEnv().worldDatabase), relay);
    Database::instance().connect(config, [](const quib::QuibQuery&) {});
    MigrationRunner(Database::instance().quib()).run();
    Database::instance().disconnect();
    guard.admin().exec("delete from zelk.activity_log");

    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* folder : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
      env.insert(folder, home.filePath(folder));
    }
    env.insert("QT_QPA_PLATFORM", "offscreen");
    // The program's log, as a user reads it: its lines carry their times, so Qt's calendar is in use.
    env.insert("ZELK_LOG", "1");
    env.insert("ZELK_EXIT_BY", exitBy);
    env.insert("ZELK_EXIT_PORT", QString::number(config.port));
    env.insert("ZELK_EXIT_DATABASE", QString::fromStdString(config.database));
    env.insert("ZELK_EXIT_USER", QString::fromStdString(config.username));
    env.insert("ZELK_EXIT_PASSWORD", QString::fromStdString(config.password));
    relay->holdWhen(entryInsert);
    QProcess run;
    run.setProcessEnvironment(env);
    run.start(QStringLiteral(ZELK_EXIT_STUB_PATH), {});
    ASSERT_TRUE(run.waitForFinished(120000));
    ASSERT_EQ(run.exitStatus(), QProcess::NormalExit) << run.readAllStandardError().toStdString();
    ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    EXPECT_TRUE(relay->holding());

    // Kept with the time of its write.
    const auto file = std::filesystem::path(home.filePath("XDG_DATA_HOME").toStdString()) / "zelk" /
                      "activity-log-waiting.json";
    QFile kept(QString::fromStdString(file.string()));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly)) << file;
    const QJsonArray entries = QJsonDocument::fromJson(kept.readAll()).array();
    kept.close();
    ASSERT_EQ(entries.size(), 1);
    const QJsonObject entry = entries.at(0).toObject();
    EXPECT_EQ(entry.value("name").toString(), QStringLiteral("食腐者"));
    const QDateTime written = QDateTime::fromString(entry.value("created").toString(), Qt::ISODateWithMs);
    ASSERT_TRUE(written.isValid()) << entry.value("created").toString().toStdString();
    const std::string token = entry.value("token").toString().toStdString();

    if (!arrives) relay->cut();
    relay->resume();
    // The next run, connected to the same database: the kept entry goes first, once.
    Database::instance().connect(config, [](const quib::QuibQuery&) {});
    {
      ActivityLogService next(std::make_shared<ActivityLogRepository>(), nullptr,
                              ActivityLogRetry{std::chrono::milliseconds(50), std::chrono::milliseconds(400)},
                              std::make_shared<ActivityLogSpill>(file), &ActivityLogService::connected);
      ActivityLogEntity later{"creature_template", ActivityActionType::update, "随后", QDateTime::currentDateTime(), "3"};
      later.target = ActivityLogService::connectionTarget();
      next.recordBestEffort(later);
      ASSERT_TRUE(next.waitUntilStored(std::chrono::seconds(30)));
    }
    Database::instance().disconnect();
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(guard.admin().scalar("select count(*) from zelk.activity_log where entry_token = '" + token + "'"), "1");
    EXPECT_EQ(guard.admin().scalar("select group_concat(entity_name order by id) from zelk.activity_log"),
              "食腐者,随后");
    // Stored under the time of its write, not of the next run.
    const auto at = guard.admin().scalar("select unix_timestamp(created_at) from zelk.activity_log where entry_token = '" +
                                         token + "'");
    ASSERT_TRUE(at.has_value());
    EXPECT_LE(std::llabs(std::stoll(*at) - written.toSecsSinceEpoch()), 2);
  }
}

}  // namespace
}  // namespace zelk
