// The import as the interface runs it: argument checks, the connection
// settings from the configuration, the saved directory, cancellation before
// the engine starts, and the kill of a worker that does not answer a cancel.
#include <gtest/gtest.h>

#include <QFutureWatcher>
#include <QPromise>

#include "database/database.hpp"
#include "dbc_import_support.hpp"
#include "dbc_synthetic.hpp"
#include "infrastructure/errors/error_kinds.hpp"
#include "infrastructure/errors/zelk_error_message.hpp"
#include "infrastructure/errors/zelk_exception.hpp"
#include "quib/argument_error.hpp"
#include "quib_mysql/mysql_driver.hpp"
#include "use_case/dbc/import_dbc_use_case.hpp"

namespace zelk::test {
namespace {

// Spins a local event loop until the future finishes, so that work queued on this thread can go on
// meanwhile. A finished future returns at once. The ASSERT leaves this helper alone: the calling
// test continues after a timeout.
template <class T>
void waitFor(QFuture<T> future, int deadlineMs = 120000) {
  if (future.isFinished()) return;
  QEventLoop loop;
  QFutureWatcher<T> watcher;
  // Connected before setFuture, so that the finished signal of a future that is already ending is
  // not missed.
  QObject::connect(&watcher, &QFutureWatcher<T>::finished, &loop, &QEventLoop::quit);
  watcher.setFuture(future);
  // The loop is the timer's context object: a timer still pending when this function returns is
  // dropped with it.
  QTimer::singleShot(deadlineMs, &loop, &QEventLoop::quit);
  if (!future.isFinished()) loop.exec();
  ASSERT_TRUE(future.isFinished()) << "no answer within " << deadlineMs << " ms";
}

// The text of the failure if it is an E, which must have what(). Another exception comes back with
// a prefix, so that a comparison of texts also fails on the wrong type. E is caught first because
// the handler for std::exception would take it too.
template <class E, class T>
std::string failureOf(QFuture<T> future) {
  waitFor(future);
  try {
    // Rethrows a stored exception, so result() is reached when the future holds none.
    future.waitForFinished();
    if constexpr (!std::is_void_v<T>) future.result();
  } catch (const E& e) {
    return e.what();
  } catch (const std::exception& e) {
    return std::string("wrong failure: ") + e.what();
  }
  return "no failure";
}

class UseCaseTest : public ImportTest {
 protected:
  QVariantMap configMap() const {
    const auto c = config();
    return {{"host", QString::fromStdString(c.host)},         {"port", QString::number(c.port)},  // as text: parsed
            {"database", QString::fromStdString(c.database)}, {"username", QString::fromStdString(c.username)},
            {"password", QString::fromStdString(c.password)}, {"use_ssl", false}};
  }
  // Both callbacks read the fixture's members when they are called, so the fixture must outlive
  // the use case.
  ImportDbcConfigAccess access() {
    return {[this] { return load ? load() : QtFuture::makeReadyFuture(configMap()); },
            [this](const QString& path) {
              saved.push_back(path.toStdString());
              return QtFuture::makeReadyFuture();
            }};
  }
  // Empty means that configMap() is delivered at once; a test sets it to delay the configuration
  // or to make it fail.
  std::function<QFuture<QVariantMap>()> load;
  // Each path handed to the save callback, in call order.
  std::vector<std::string> saved;
};

TEST_F(UseCaseTest, RefusesBadDirectoriesAndABusyEngine) {
  DbcSyncUtil sync;
  ImportDbcUseCase useCase(access(), sync);
  // A directory of blanks counts as none, which leaves nothing after the colon of the message.
  EXPECT_EQ(failureOf<quib::ArgumentError>(useCase.execute({"  \t", {}})),
            "Invalid argument (directory): select the DBC file directory first: ");
  // Passed with a blank on either side; the message must carry the trimmed path.
  const std::string missing = (dir_ / "nope").string();
  EXPECT_EQ(failureOf<FileSystemException>(useCase.execute({" " + missing + " ", {}})),
            "DBC directory does not exist: " + missing);
  // What the user reads of the two.
  const auto shown = [](QFuture<DbcSyncResult> run) {
    waitFor(run);
    try {
      run.waitForFinished();
    } catch (...) {
      // The message is built inside the handler, since std::current_exception() is null once it
      // has ended.
      return zelkErrorMessage(std::current_exception());
    }
    return std::string("no failure");
  };
  EXPECT_EQ(shown(useCase.execute({"  \t", {}})), "请先选择 DBC 文件所在的目录");
  EXPECT_EQ(shown(useCase.execute({" " + missing + " ", {}})), "DBC 目录不存在：" + missing + "，请检查路径后重试");
  // An export makes the engine busy, but it is not this use case's import.
  sync.beginExport();
  EXPECT_TRUE(useCase.isBusy());
  EXPECT_FALSE(useCase.isRunning());
  EXPECT_EQ(failureOf<BusyException>(useCase.execute({dir_.string(), {}})), "another DBC task is already running");
  sync.clearActiveTask();
  // None of the five refused calls above got as far as saving its directory.
  EXPECT_TRUE(saved.empty());
}

TEST_F(UseCaseTest, ImportsWithTheConfiguredConnectionAndSavesTheDirectory) {
  writeSyntheticFile(dir_, definitionOf("dbc_spell_icon"), 3);
  DbcSyncUtil sync;
  ImportDbcUseCase useCase(access(), sync);
  std::vector<DbcSyncProgress> events;
  auto future = useCase.execute({"  " + dir_.string() + "  ", [&](const DbcSyncProgress& e) { events.push_back(e); }});
  // Already true when execute() returns, before the event loop has run.
  EXPECT_TRUE(useCase.isRunning());
  waitFor(future);
  const DbcSyncResult result = future.result();
  EXPECT_TRUE(result.success()) << (result.errors.empty() ? "" : result.errors[0].toString());
  // Counts the one file, not its three records.
  EXPECT_EQ(result.written, 1);
  ASSERT_FALSE(events.empty());
  // The last progress event is the result itself, equal to the one in the future.
  EXPECT_EQ(std::get<DbcSyncResult>(events.back()), result);
  EXPECT_EQ(saved, std::vector<std::string>{dir_.string()});
  EXPECT_EQ(rowCount("dbc_spell_icon"), 3);
  EXPECT_FALSE(useCase.isRunning());
}

TEST_F(UseCaseTest, CancelWhileLoadingTheConfigurationStartsNothing) {
  writeSyntheticFile(dir_, definitionOf("dbc_spell_icon"), 3);
  // Shared because std::function needs a copyable callable and a QPromise can only be moved.
  auto pending = std::make_shared<QPromise<QVariantMap>>();
  pending->start();
  load = [pending] { return pending->future(); };
  DbcSyncUtil sync;
  ImportDbcUseCase useCase(access(), sync);
  auto future = useCase.execute({dir_.string(), {}});
  useCase.cancel();
  // The configuration arrives after the cancel and must not start the engine any more.
  pending->addResult(configMap());
  pending->finish();
  waitFor(future);
  // A cancelled run ends with an ordinary result, not with an exception.
  EXPECT_EQ(future.result(), DbcSyncResult::cancelledResult(DbcSyncOperation::import_));
  EXPECT_TRUE(saved.empty());
  EXPECT_FALSE(sync.isBusy());
  // Asks the schema, because counting the rows would need the table to exist.
  EXPECT_EQ(admin_.scalar("select count(*) from information_schema.tables where table_schema = 'zelk' and "
                          "table_name = 'dbc_spell_icon'"),
            "0");
}

TEST_F(UseCaseTest, AConfigurationFailureReachesTheCaller) {
  // The exception keeps its type on the way from the loader through execute() to the caller.
  load = [] { return QtFuture::makeExceptionalFuture<QVariantMap>(std::make_exception_ptr(FormatException("bad yaml"))); };
  DbcSyncUtil sync;
  ImportDbcUseCase useCase(access(), sync);
  EXPECT_EQ(failureOf<FormatException>(useCase.execute({dir_.string(), {}})), "bad yaml");
  EXPECT_FALSE(useCase.isRunning());
  EXPECT_TRUE(saved.empty());
}

// A first import leaves three rows. The second, of five records, is cancelled while a lock holds
// up its worker, so the worker cannot answer within the grace time. The three old rows must
// survive.
TEST_F(ImportTest, UnansweredCancelKillsTheWorkerAndDropsItsTables) {
  const auto& spell = definitionOf("dbc_spell");
  writeSyntheticFile(dir_, spell, 3);
  DbcSyncUtil sync;
  ASSERT_TRUE(run(sync).success());

  Database::instance().connect(std::make_shared<quib::MysqlDriver>(config()), nullptr);
  // A table lock belongs to its session, so it is held on a connection of its own.
  AdminConnection locker;
  locker.exec("lock tables zelk.dbc_spell write");  // the worker's next statements on it wait
  sync.setCancelGraceMs(300);
  // Seed 1 changes the values and shifts id fields by 1000: the first record gets 1001 instead of
  // 1.
  writeSyntheticFile(dir_, spell, 5, 1);
  const auto result = run(sync, [&](const DbcSyncProgress& e) {
    const auto* status = std::get_if<DbcSyncStatus>(&e);
    // Cancels from within the progress callback, once the engine reports this file; get_if gives
    // null for the other kinds of event.
    if (status && status->message == "正在处理 Spell.dbc...") sync.cancel();
  });
  // Released before the count below, which would otherwise wait for the lock.
  locker.exec("unlock tables");
  EXPECT_TRUE(result.cancelled);
  EXPECT_TRUE(result.errors.empty()) << (result.errors.empty() ? "" : result.errors[0].toString());
  EXPECT_EQ(result.written, 0);
  EXPECT_FALSE(sync.isBusy());
  EXPECT_EQ(rowCount("dbc_spell"), 3);
  EXPECT_EQ(leftoverTables(), std::vector<std::string>{});

  // The engine takes a new task afterwards.
  sync.setCancelGraceMs(3000);
  // The five-record file is still in the directory and now replaces the old rows.
  EXPECT_TRUE(run(sync).success());
  EXPECT_EQ(rowCount("dbc_spell"), 5);
  Database::instance().disconnect();
}

TEST(ImportDbcUseCaseConfig, PortAndFlags) {
  // A missing or unreadable port falls back to 3306; a number and its text are both accepted.
  EXPECT_EQ(ImportDbcUseCase::parsePort(QVariant()), 3306);
  EXPECT_EQ(ImportDbcUseCase::parsePort(QVariant(QStringLiteral("abc"))), 3306);
  EXPECT_EQ(ImportDbcUseCase::parsePort(QVariant(qint64{3307})), 3307);
  EXPECT_EQ(ImportDbcUseCase::parsePort(QVariant(QStringLiteral("3307"))), 3307);

  auto build = [](QVariantMap m) { return ImportDbcUseCase::buildConfig(m); };
  EXPECT_EQ(build({}).host, "127.0.0.1");
  EXPECT_EQ(build({}).port, 3306);
  // Flags count only as real booleans: the text "true" leaves them off.
  EXPECT_FALSE(build({{"use_ssl", QStringLiteral("true")}}).secure);
  EXPECT_TRUE(build({{"use_ssl", true}}).secure);
  EXPECT_TRUE(build({{"allow_public_key_retrieval", true}}).allowPublicKeyRetrieval);
  EXPECT_FALSE(build({{"allow_public_key_retrieval", QStringLiteral("true")}}).allowPublicKeyRetrieval);
  // With SSL on, the key retrieval flag is dropped even though it was set.
  EXPECT_FALSE(build({{"allow_public_key_retrieval", true}, {"use_ssl", true}}).allowPublicKeyRetrieval);
  const auto c = build({{"host", "db.local"}, {"username", "u"}, {"password", "p"}, {"database", "w"}});
  EXPECT_EQ(c.host, "db.local");
  EXPECT_EQ(c.username, "u");
  EXPECT_EQ(c.password, "p");
  EXPECT_EQ(c.database, "w");
  EXPECT_EQ(c.maxConnections, 10);
}

}  // namespace
}  // namespace zelk::test
