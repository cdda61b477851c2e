// The use case and the workflow view model over a real worker thread, real
// StormLib archives and a real config.yaml in a temporary directory.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <future>

#include "icon_client.hpp"
#include "infrastructure/errors/error_kinds.hpp"
#include "infrastructure/errors/zelk_error_message.hpp"
#include "infrastructure/errors/zelk_exception.hpp"
#include "infrastructure/game_asset/game_icon_cache.hpp"
#include "support/qt_wait.hpp"
#include "support/temp_dir.hpp"
#include "support/workflow_ui.hpp"
#include "use_case/game_asset/extract_game_icons_use_case.hpp"
#include "view_model/game_asset/icon_extract_workflow_view_model.hpp"

namespace zelk {
namespace {

using test::pumpUntil;

namespace fs = std::filesystem;
using Result = GameIconExtractionResult;

// Waits (running the event loop) for the future, then gives its failure.
template <class T>
std::exception_ptr failureOf(QFuture<T> future) {
  // The event loop has to run first: waitForFinished blocks this thread, and work that needs the
  // loop to finish would then never get there.
  pumpUntil([&] { return future.isFinished(); });
  try {
    // For a future that ended with an exception, this call throws it again, which is how the
    // failure is caught below. A future that succeeded falls through to the null return.
    future.waitForFinished();
  } catch (...) {
    return std::current_exception();
  }
  return nullptr;
}

// Gives the message of a failure of type E. The other outcomes return marked texts, so a
// comparison with the expected message fails and shows in its output what came instead.
template <class E, class T>
std::string failureText(QFuture<T> future) {
  const std::exception_ptr error = failureOf(future);
  if (!error) return "(no failure)";
  try {
    std::rethrow_exception(error);
  } catch (const E& e) {
    // E is caught before std::exception, since the wider handler would otherwise take it first and
    // mark it as another type.
    return e.what();
  } catch (const std::exception& e) {
    return std::string("(other type) ") + e.what();
  }
  return "(not an exception)";
}

// A worker that ends without reporting anything.
class SilentWorker : public GameIconExtractWorker {
 public:
  using GameIconExtractWorker::GameIconExtractWorker;

 protected:
  void run() override {}
};

// A worker that ignores the cancel until the test lets it go.
class StubbornWorker : public GameIconExtractWorker {
 public:
  // The release and the flag are held by shared handles of the worker's own, because the use case
  // can give up on a worker that is still blocked. The flag is atomic since the worker's thread
  // sets it and the test's thread reads it.
  StubbornWorker(GameIconExtractStart start, std::shared_future<void> release,
                 std::shared_ptr<std::atomic<bool>> started)
      : GameIconExtractWorker(std::move(start), gravikMpqOpener()),
        release_(std::move(release)),
        started_(std::move(started)) {}

 protected:
  void run() override {
    *started_ = true;
    release_.wait();
    // Seven extracted icons cannot come from the six-icon client, so this late result could not be
    // mistaken for a real one or for the cancelled result.
    emit result(Result{7, 0, 0, {}, false});
  }

 private:
  std::shared_future<void> release_;
  std::shared_ptr<std::atomic<bool>> started_;
};

class IconWorkflow : public ::testing::Test {
 protected:
  // Six icons: 0, 2 and 4 go to common.MPQ, 1, 3 and 5 to locale-zhCN.MPQ. A complete run has to
  // read both archives to reach 6.
  void SetUp() override { test::writeIconClient(client(), 6); }

  fs::path client() const { return dir_.path() / "client"; }
  fs::path output() const { return dir_.path() / "data" / "icon"; }
  QString clientText() const { return QString::fromStdString(client().string()); }

  std::shared_ptr<ConfigUtil> config() {
    // The config is made on first use and then shared, so the use case, the view model and
    // savedConfig() all work on the same object.
    if (!config_) {
      config_ = test::configIn(dir_.path());
    }
    return config_;
  }

  // By default the real worker runs with a grace period of five seconds. Tests pass their own
  // entry to replace the worker and a short grace to see it given up.
  std::shared_ptr<ExtractGameIconsUseCase> useCase(
      ExtractGameIconsUseCase::WorkerEntry entry = ExtractGameIconsUseCase::defaultWorkerEntry(),
      std::chrono::milliseconds grace = std::chrono::seconds(5)) {
    return std::make_shared<ExtractGameIconsUseCase>(config(), QString::fromStdString(output().string()), grace,
                                                     std::move(entry));
  }

  ConfigMap savedConfig() { return config()->loadNow(); }

  template <class T>
  T await(QFuture<T> future) {
    // EXPECT is used because ASSERT cannot return from a function that gives a value. If the
    // future failed, result() throws its exception into the test.
    EXPECT_TRUE(pumpUntil([&] { return future.isFinished(); }));
    return future.result();
  }

  std::vector<std::string> partFiles() const {
    std::vector<std::string> out;
    // A run that never wrote leaves no output directory, and iterating over a missing one would
    // throw.
    if (!fs::exists(output())) return out;
    for (const auto& e : fs::directory_iterator(output())) {
      if (e.path().extension() == ".part") out.push_back(e.path().filename().string());
    }
    return out;
  }

  test::TempDir dir_{"workflow"};
  std::shared_ptr<ConfigUtil> config_;
};

TEST_F(IconWorkflow, RunExtractsReportsInOrderAndRecordsTheSettings) {
  auto uc = useCase();
  std::vector<GameIconExtractProgress> progress;
  // The spaces around the path must be trimmed before use: the run succeeds with them, and the
  // config below holds the plain path. The callback refers to the local vector, which is fine as
  // long as the run is awaited before the vector goes.
  const Result r = await(uc->execute({"  " + clientText() + "  ", [&](const auto& p) { progress.push_back(p); }}));
  EXPECT_EQ(r, (Result{6, 0, 0, {}, false}));
  EXPECT_FALSE(uc->running());
  // Two other reports come first, then one count for each of the six icons, so the counts start at
  // index 2. std::get throws if one of those entries is not a count.
  ASSERT_EQ(progress.size(), 8u);
  for (int i = 0; i < 6; ++i) {
    const auto& count = std::get<GameIconExtractCount>(progress[2 + i]);
    EXPECT_EQ(count.processed, i + 1);
    EXPECT_EQ(count.total, 6);
  }
  const ConfigMap saved = savedConfig();
  EXPECT_EQ(saved.text("client_dir"), clientText());
  EXPECT_TRUE(saved.isTrue("icons_extracted"));

  // Over a complete cache: success, every icon skipped, the key saved again.
  const Result again = await(uc->execute({clientText(), {}}));
  EXPECT_EQ(again, (Result{0, 6, 0, {}, false}));
}

TEST_F(IconWorkflow, RefusalsOfTheUseCase) {
  auto uc = useCase();
  // execute() does not throw these refusals itself. They arrive in the returned future, so one
  // helper can read them all.
  EXPECT_EQ(failureText<std::invalid_argument>(uc->execute({"   ", {}})),
            "Invalid argument (clientDir): select the client directory first");
  EXPECT_EQ(failureText<FileSystemException>(uc->execute({clientText() + "/missing", {}})),
            "client directory does not exist: " + client().string() + "/missing");
  // What the user reads of the two.
  EXPECT_EQ(zelkErrorMessage(failureOf(uc->execute({"   ", {}}))), "请先选择游戏客户端目录");
  EXPECT_EQ(zelkErrorMessage(failureOf(uc->execute({clientText() + "/missing", {}}))),
            "客户端目录不存在：" + client().string() + "/missing，请检查路径后重试");
  // The event loop is not run between the two calls, so the first run is still active when the
  // second is refused. The refusal leaves the first untouched, and it still extracts all 6.
  QFuture<Result> first = uc->execute({clientText(), {}});
  EXPECT_TRUE(uc->running());
  EXPECT_EQ(failureText<BusyException>(uc->execute({clientText(), {}})), "an icon extraction task is already running");
  EXPECT_EQ(await(first).extracted, 6);
}

TEST_F(IconWorkflow, CancelMidRunKeepsWhatWasWrittenAndNoPartFile) {
  auto uc = useCase();
  int counts = 0;
  const Result r = await(uc->execute({clientText(), [&](const GameIconExtractProgress& p) {
                                        // Only icon counts raise the counter, because the type
                                        // check stands first. Testing for exactly 2 cancels once,
                                        // from inside the callback, while the run is under way.
                                        if (std::holds_alternative<GameIconExtractCount>(p) && ++counts == 2) uc->cancel();
                                      }}));
  EXPECT_EQ(r, ExtractGameIconsUseCase::cancelledResult());
  EXPECT_TRUE(partFiles().empty());
  const ConfigMap saved = savedConfig();
  EXPECT_EQ(saved.text("client_dir"), clientText());
  // A cancelled run still saves the directory but must not mark the icons as extracted.
  EXPECT_FALSE(saved.contains("icons_extracted"));
  // Icons written before the cancel stay; the next run skips them.
  const Result resumed = await(uc->execute({clientText(), {}}));
  // How many icons were written before the cancel took effect depends on timing, so only the sum
  // is fixed: 2 skipped would leave 4 to extract, for example.
  EXPECT_EQ(resumed.extracted + resumed.skipped, 6);
  EXPECT_GE(resumed.skipped, 1);
}

TEST_F(IconWorkflow, WorkerEndingWithoutAResultIsAFailure) {
  auto uc = useCase([](GameIconExtractStart start) { return new SilentWorker(std::move(start), gravikMpqOpener()); });
  const Result r = await(uc->execute({clientText(), {}}));
  // The worker sent nothing, so the use case makes up this result itself: one failure with one
  // message, and not a cancel.
  EXPECT_EQ(r, (Result{0, 0, 1, {"提取进程意外结束，未返回结果"}, false}));
  EXPECT_FALSE(savedConfig().contains("icons_extracted"));
}

TEST_F(IconWorkflow, UncaughtWorkerErrorIsAFailedRun) {
  // The cache directory cannot be created: a file stands where its parent should be.
  fs::create_directories(dir_.path() / "data");
  std::ofstream(dir_.path() / "data" / "icon") << "x";
  auto uc = useCase();
  const Result r = await(uc->execute({clientText(), {}}));
  EXPECT_EQ(r.failed, 1);
  ASSERT_EQ(r.errors.size(), 1u);
  // Only the start is compared, which leaves the text of the underlying error free to differ.
  EXPECT_TRUE(r.errors[0].starts_with("提取进程异常: [")) << r.errors[0];
}

TEST_F(IconWorkflow, AWorkerThatIgnoresTheCancelIsGivenUpAfterTheGracePeriod) {
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  auto started = std::make_shared<std::atomic<bool>>(false);
  auto uc = useCase(
      [released, started](GameIconExtractStart start) { return new StubbornWorker(std::move(start), released, started); },
      std::chrono::milliseconds(50));
  QFuture<Result> run = uc->execute({clientText(), {}});
  ASSERT_TRUE(pumpUntil([&] { return uc->running(); }));
  // The worker runs before the cancel reaches it.
  ASSERT_TRUE(pumpUntil([&] { return started->load(); }));
  uc->cancel();
  EXPECT_EQ(await(run), ExtractGameIconsUseCase::cancelledResult());
  EXPECT_FALSE(uc->running());
  // The worker is let go only after the run has settled, so the cancelled result cannot have come
  // from it. An early return frees it as well, since destroying an unset promise makes its future
  // ready.
  release.set_value();
}

TEST_F(IconWorkflow, ViewModelRunsTheWorkflow) {
  auto uc = useCase();
  IconExtractWorkflowViewModel vm(uc, config());
  std::vector<WorkflowStatus> statuses;
  auto watch = vm.status.addNotifier([&] { statuses.push_back(vm.status.value()); });

  // Without a path.
  EXPECT_EQ(failureText<ValidationException>(vm.start()), "select the client directory first");
  EXPECT_EQ(vm.error.value(), std::optional<QString>("请先选择游戏客户端目录"));
  EXPECT_EQ(vm.status.value(), WorkflowStatus::failed);

  // prepare reads the saved directory.
  ConfigMap values;
  values.set("client_dir", QStringLiteral("  %1  ").arg(clientText()));
  config()->performUpdate(values);
  // The failed start above has already been recorded, so the list is emptied to hold only the
  // states of prepare().
  statuses.clear();
  QFuture<void> prepared = vm.prepare();
  ASSERT_TRUE(pumpUntil([&] { return prepared.isFinished(); }));
  // The load may already be done when prepare returns: the states passed count, not the moment.
  EXPECT_EQ(statuses, (std::vector<WorkflowStatus>{WorkflowStatus::preparing, WorkflowStatus::idle}));
  EXPECT_EQ(vm.error.value(), std::nullopt);
  EXPECT_EQ(vm.path.value(), std::optional<QString>(clientText()));
  EXPECT_EQ(vm.status.value(), WorkflowStatus::idle);

  statuses.clear();
  QFuture<void> started = vm.start();
  // These values are read before the event loop runs again, so start() must have set them before
  // it returned.
  EXPECT_EQ(vm.status.value(), WorkflowStatus::preparing);
  EXPECT_EQ(vm.message.value(), "准备提取...");
  EXPECT_EQ(vm.progress.value(), std::optional<double>(0.0));
  EXPECT_TRUE(vm.isRunning());
  vm.start();  // a second start while active does nothing
  QString lastDetail;
  auto detailWatch = vm.detail.addNotifier([&] {
    // Only a detail with text is kept, so clearing it at the end of the run cannot wipe the last
    // count the test wants to see.
    if (!vm.detail.value().isEmpty()) lastDetail = vm.detail.value();
  });
  ASSERT_TRUE(pumpUntil([&] { return started.isFinished(); }));
  EXPECT_EQ(vm.status.value(), WorkflowStatus::succeeded);
  EXPECT_EQ(lastDetail, "已处理 6 / 6 个图标");
  EXPECT_EQ(vm.progress.value(), std::nullopt);
  EXPECT_TRUE(vm.message.value().isEmpty());
  ASSERT_TRUE(vm.result.value().has_value());
  EXPECT_EQ(vm.result.value()->extracted, 6);
  // The number of changes is left open. Only the first two states and the last one are fixed.
  ASSERT_GE(statuses.size(), 3u);
  EXPECT_EQ(statuses.front(), WorkflowStatus::preparing);
  EXPECT_EQ(statuses[1], WorkflowStatus::running);
  EXPECT_EQ(statuses.back(), WorkflowStatus::succeeded);
}

TEST_F(IconWorkflow, ViewModelCancelStaysCancellingAndEndsWithTheCancelText) {
  fs::remove_all(client());
  // The client is rebuilt with 40 icons, so the cancel sent at the first count arrives with most
  // of the work still to do.
  test::writeIconClient(client(), 40);
  auto uc = useCase();
  IconExtractWorkflowViewModel vm(uc, config());
  vm.setPath("  " + clientText() + " ");
  bool sawRunningAfterCancel = false;
  bool cancelled = false;
  auto watch = vm.status.addNotifier([&] {
    if (cancelled && vm.status.value() == WorkflowStatus::running) sawRunningAfterCancel = true;
  });
  auto progressWatch = vm.detail.addNotifier([&] {
    if (!cancelled && !vm.detail.value().isEmpty()) {
      // The flag is set before cancel(), because cancel() changes the status and so calls the
      // watcher above while this callback is still running. From then on, any return to running is
      // recorded.
      cancelled = true;
      vm.cancel();
      EXPECT_EQ(vm.status.value(), WorkflowStatus::cancelling);
    }
  });
  QFuture<void> started = vm.start();
  ASSERT_TRUE(pumpUntil([&] { return started.isFinished(); }));
  EXPECT_TRUE(cancelled);
  EXPECT_FALSE(sawRunningAfterCancel);
  // The view model has no status of its own for a cancelled run: it ends as failed, and the error
  // text tells the two apart.
  EXPECT_EQ(vm.status.value(), WorkflowStatus::failed);
  EXPECT_EQ(vm.error.value(), std::optional<QString>("提取已取消"));
  EXPECT_FALSE(savedConfig().contains("icons_extracted"));

  // retry clears the error and runs again.
  QFuture<void> retried = vm.retry();
  EXPECT_EQ(vm.error.value(), std::nullopt);
  ASSERT_TRUE(pumpUntil([&] { return retried.isFinished(); }));
  EXPECT_EQ(vm.status.value(), WorkflowStatus::succeeded);
}

TEST_F(IconWorkflow, ViewModelReportsFailuresAsSummaryOrExecuteError) {
  auto uc = useCase([](GameIconExtractStart start) { return new SilentWorker(std::move(start), gravikMpqOpener()); });
  IconExtractWorkflowViewModel vm(uc, config());
  vm.setPath(clientText());
  QFuture<void> run = vm.start();
  ASSERT_TRUE(pumpUntil([&] { return run.isFinished(); }));
  EXPECT_EQ(vm.status.value(), WorkflowStatus::failed);
  // Nothing succeeded here, so the summary has the plain failure heading, not the one for a partly
  // failed run.
  EXPECT_EQ(vm.error.value(), std::optional<QString>("提取失败：\n提取进程意外结束，未返回结果"));

  vm.setPath(clientText() + "/missing");
  QFuture<void> missing = vm.start();
  ASSERT_TRUE(pumpUntil([&] { return missing.isFinished(); }));
  // This error comes from the refusal of execute(), not from a finished result, so it has another
  // prefix before the message. The earlier failure does not block the new start.
  EXPECT_EQ(vm.error.value(), std::optional<QString>(QString::fromStdString(
                                  "提取出错：客户端目录不存在：" + client().string() + "/missing，请检查路径后重试")));
  EXPECT_NE(failureOf(missing), nullptr);
}

TEST(IconExtractionSummary, ListsFiveErrorsThenTheCount) {
  Result r{3, 2, 6, {"e1", "e2", "e3", "e4", "e5", "e6"}, false};
  // The last line gives the number of all errors, not of those left out: six errors show five and
  // then 6, not 1.
  EXPECT_EQ(formatIconExtractionFailureSummary(r),
            "提取结束，部分文件失败（成功 3，跳过 2）：\ne1\ne2\ne3\ne4\ne5\n...等 6 个错误");
  // The failed count stays 6 while five errors remain. The closing line then disappears, so it
  // depends on the length of the error list and not on that count.
  r.errors.pop_back();
  EXPECT_EQ(formatIconExtractionFailureSummary(r), "提取结束，部分文件失败（成功 3，跳过 2）：\ne1\ne2\ne3\ne4\ne5");
}

TEST_F(IconWorkflow, MissingIconsAreLookedUpAgainAfterARun) {
  // The archive spells the name Icon_0.blp, but the extracted file is looked up in lower case.
  const QString path = QString::fromStdString((output() / "icon_0.blp").string());
  auto& cache = GameIconCache::instance();
  bool answered = false;
  cache.load(path, nullptr, [&](const QImage&) { answered = true; });
  ASSERT_TRUE(pumpUntil([&] { return answered; }));
  // The failed lookup is remembered, so without a reset the icon would still count as missing
  // after its file exists.
  EXPECT_TRUE(cache.isMissing(path));
  auto uc = useCase();
  await(uc->execute({clientText(), {}}));
  // The test never clears the missing set itself, so the run has to do it.
  EXPECT_FALSE(cache.isMissing(path));
  QFuture<QImage> image = cache.load(path);
  ASSERT_TRUE(pumpUntil([&] { return image.isFinished(); }));
  EXPECT_EQ(image.result().size(), QSize(16, 16));
}

}  // namespace
}  // namespace zelk
