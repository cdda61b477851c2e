// Runs one icon extraction for the user: checks and saves the client
// directory, starts and supervises the worker thread, cancels it, and records
// in config.yaml that the icons have been extracted. One instance for the
// process (a lazy singleton of the service locator). UI thread only; the
// returned futures finish on the UI thread.
#pragma once

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

#include "infrastructure/game_asset/game_icon_extract_worker.hpp"

namespace zelk {

class ConfigUtil;

struct ExtractGameIconsInput {
  QString clientDir;  // as entered
  std::function<void(const GameIconExtractProgress&)> onProgress;
};

class ExtractGameIconsUseCase : public QObject {
  Q_OBJECT

 public:
  // Makes the (not yet started) worker of one run.
  using WorkerEntry = std::function<GameIconExtractWorker*(GameIconExtractStart)>;

  static WorkerEntry defaultWorkerEntry();
  static GameIconExtractionResult cancelledResult() { return {0, 0, 0, {}, true}; }

  explicit ExtractGameIconsUseCase(std::shared_ptr<ConfigUtil> configUtil, QString outputDir = {},
                                   std::chrono::milliseconds cancelGrace = std::chrono::seconds(5),
                                   WorkerEntry workerEntry = defaultWorkerEntry());
  ~ExtractGameIconsUseCase() override;

  // Fails with BusyException while a run is active, std::invalid_argument for an
  // empty directory, FileSystemException for a missing one; otherwise yields the
  // run's result (the cancelled result when it was cancelled).
  QFuture<GameIconExtractionResult> execute(ExtractGameIconsInput input);
  // Requests the cancel and returns at once.
  void cancel();

  bool running() const { return running_; }
  const QString& outputDir() const { return outputDir_; }

 private:
  struct Run;

  QFuture<GameIconExtractionResult> spawnWorker(const QString& clientDir,
                                                std::function<void(const GameIconExtractProgress&)> onProgress,
                                                quint64 generation);
  void settle(const std::shared_ptr<Run>& run, GameIconExtractionResult result);

  std::shared_ptr<ConfigUtil> configUtil_;
  QString outputDir_;
  std::chrono::milliseconds cancelGrace_;
  WorkerEntry workerEntry_;
  quint64 generation_ = 0;
  bool running_ = false;
  QPointer<GameIconExtractWorker> worker_;
  std::shared_ptr<Run> pending_;
};

}  // namespace zelk
