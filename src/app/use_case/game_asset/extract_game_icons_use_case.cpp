// The supervision of one extraction. A run is settled once, by whichever comes
// first: the worker's result, its uncaught error, its end without a result, or
// the end of the grace period after a cancel. After a cancel every outcome is
// the cancelled result, whatever the worker reports afterwards.
//
// A worker that has not stopped when the grace period ends is given up on, not
// killed: killing a thread can leave a lock of the C library held. It keeps its
// cancel flag, stops at its next check (before the next icon) and deletes
// itself; a newer run waits for it inside its own worker thread.
#include "use_case/game_asset/extract_game_icons_use_case.hpp"

#include <QDir>
#include <QFileInfo>
#include <QPromise>
#include <QTimer>

#include <stdexcept>
#include <vector>

#include "infrastructure/config/config_util.hpp"
#include "infrastructure/errors/error_kinds.hpp"
#include "infrastructure/errors/user_text_errors.hpp"
#include "infrastructure/errors/zelk_exception.hpp"
#include "infrastructure/game_asset/game_icon_cache.hpp"
#include "infrastructure/game_asset/game_icon_paths.hpp"
#include "infrastructure/async/background_task.hpp"

namespace zelk {

namespace {

using Result = GameIconExtractionResult;

template <class T>
QFuture<T> failed(std::exception_ptr error) {
  QPromise<T> promise;
  promise.start();
  promise.setException(error);
  promise.finish();
  return promise.future();
}

}  // namespace

struct ExtractGameIconsUseCase::Run {
  quint64 generation = 0;
  QPromise<Result> promise;
  bool settled = false;
  QPointer<GameIconExtractWorker> worker;
  std::vector<QMetaObject::Connection> connections;

  void stopListening() {
    for (const auto& c : connections) QObject::disconnect(c);
    connections.clear();
  }
};

ExtractGameIconsUseCase::WorkerEntry ExtractGameIconsUseCase::defaultWorkerEntry() {
  return [](GameIconExtractStart start) { return new GameIconExtractWorker(std::move(start), gravikMpqOpener()); };
}

ExtractGameIconsUseCase::ExtractGameIconsUseCase(std::shared_ptr<ConfigUtil> configUtil, QString outputDir,
                                                 std::chrono::milliseconds cancelGrace, WorkerEntry workerEntry)
    : configUtil_(std::move(configUtil)),
      outputDir_(outputDir.isEmpty() ? QString::fromStdString(GameIconPaths::iconDirectory()) : std::move(outputDir)),
      cancelGrace_(cancelGrace),
      workerEntry_(std::move(workerEntry)) {}

ExtractGameIconsUseCase::~ExtractGameIconsUseCase() {
  if (pending_) pending_->stopListening();
  if (worker_) {
    worker_->cancel();
    worker_->wait();
  }
}

QFuture<Result> ExtractGameIconsUseCase::execute(ExtractGameIconsInput input) {
  if (running_) return failed<Result>(std::make_exception_ptr(BusyException("an icon extraction task is already running")));
  const QString clientDir = input.clientDir.trimmed();
  if (clientDir.isEmpty()) {
    return failed<Result>(
        std::make_exception_ptr(
            RefusedArgumentError("clientDir", "select the client directory first", "请先选择游戏客户端目录")));
  }
  // Claimed and numbered before the first wait: a second call during the checks
  // is refused as busy, and a cancel during them ends this run.
  running_ = true;
  const quint64 generation = generation_;
  auto promise = std::make_shared<QPromise<Result>>();
  promise->start();
  auto finishWith = [this, promise](const Result& result) {
    running_ = false;
    // Icons written by this run may have been looked up as missing while it ran.
    GameIconCache::instance().clearMissing();
    promise->addResult(result);
    promise->finish();
  };
  auto fail = [this, promise](std::exception_ptr error) {
    running_ = false;
    promise->setException(error);
    promise->finish();
  };
  auto onProgress = std::move(input.onProgress);

  runInBackground([clientDir] {
    return QFileInfo(clientDir).isDir();
  }).then(QCoreApplication::instance(), guardedBy(this, [=, this](QFuture<bool> exists) {
            if (!exists.result()) {
              fail(std::make_exception_ptr(
                  PathFailureException("client directory does not exist: " + clientDir.toStdString(),
                                       "客户端目录不存在：" + clientDir.toStdString() + "，请检查路径后重试")));
              return;
            }
            ConfigMap values;
            values.set("client_dir", clientDir);
            configUtil_->update(values).then(
                QCoreApplication::instance(), guardedBy(this, [=, this](QFuture<void> saved) {
                  if (auto error = futureError(saved)) {
                    fail(error);
                    return;
                  }
                  if (generation_ != generation) {
                    running_ = false;
                    promise->addResult(cancelledResult());
                    promise->finish();
                    return;
                  }
                  QFuture<Result> outcome;
                  try {
                    outcome = spawnWorker(clientDir, onProgress, generation);
                  } catch (...) {
                    fail(std::current_exception());
                    return;
                  }
                  outcome.then(QCoreApplication::instance(), guardedBy(this, [=, this](const Result& result) {
                                 if (result.cancelled || result.failed != 0) {
                                   finishWith(result);
                                   return;
                                 }
                                 ConfigMap done;
                                 done.set("icons_extracted", true);
                                 configUtil_->update(done).then(QCoreApplication::instance(),
                                                                guardedBy(this, [=](QFuture<void> recorded) {
                                                                  if (auto error = futureError(recorded)) {
                                                                    GameIconCache::instance().clearMissing();
                                                                    fail(error);
                                                                    return;
                                                                  }
                                                                  finishWith(result);
                                                                }));
                               }));
                }));
          }));
  return promise->future();
}

QFuture<Result> ExtractGameIconsUseCase::spawnWorker(const QString& clientDir,
                                                     std::function<void(const GameIconExtractProgress&)> onProgress,
                                                     quint64 generation) {
  auto run = std::make_shared<Run>();
  run->generation = generation;
  run->promise.start();
  QFuture<Result> future = run->promise.future();

  GameIconExtractWorker* worker = workerEntry_(GameIconExtractStart{clientDir.toStdString(), outputDir_.toStdString()});
  if (!worker) throw StateError("the icon extraction worker could not be started");
  run->worker = worker;
  worker_ = worker;
  pending_ = run;

  run->connections.push_back(connect(worker, &GameIconExtractWorker::progress, this,
                                     [onProgress](const GameIconExtractProgress& value) {
                                       if (onProgress) onProgress(value);
                                     }));
  run->connections.push_back(connect(worker, &GameIconExtractWorker::result, this,
                                     [this, run](const Result& result) { settle(run, result); }));
  run->connections.push_back(
      connect(worker, &GameIconExtractWorker::failed, this, [this, run](const QString& error, const QString& trace) {
        settle(run, Result{0, 0, 1, {("提取进程异常: [" + error + ", " + trace + "]").toStdString()}, false});
      }));
  run->connections.push_back(connect(worker, &QThread::finished, this, [this, run] {
    QTimer::singleShot(100, this, [this, run] {
      // Ended without a result: a failure, unless the run was cancelled meanwhile.
      if (!run->settled) settle(run, Result{0, 0, 1, {"提取进程意外结束，未返回结果"}, false});
    });
  }));
  if (generation_ != generation) worker->cancel();
  worker->start();
  return future;
}

void ExtractGameIconsUseCase::settle(const std::shared_ptr<Run>& run, Result result) {
  if (run->settled) return;
  run->settled = true;
  run->stopListening();
  if (worker_ == run->worker) {
    worker_ = nullptr;
    pending_.reset();
  }
  run->promise.addResult(generation_ == run->generation ? std::move(result) : cancelledResult());
  run->promise.finish();
}

void ExtractGameIconsUseCase::cancel() {
  ++generation_;
  if (worker_) worker_->cancel();
  const std::shared_ptr<Run> run = pending_;
  if (!run || run->settled) return;
  const QPointer<GameIconExtractWorker> noted = worker_;
  QTimer::singleShot(cancelGrace_, this, [this, run, noted] {
    if (noted && worker_ == noted) {
      // Given up on: it stops at its next check and deletes itself.
      run->stopListening();
      worker_ = nullptr;
    }
    if (!run->settled) settle(run, cancelledResult());
  });
}

}  // namespace zelk
