// The background worker of one icon extraction: a QThread that runs the engine
// and reports through queued signals (progress values in order, then exactly
// one result, or one failure). cancel() is its control channel: it sets an
// atomic flag that the engine reads before each archive of the scan and before
// each icon. Owned by whoever started it; it deletes itself once finished.
#pragma once

#include <QMetaType>
#include <QString>
#include <QThread>

#include <atomic>
#include <functional>

#include "infrastructure/game_asset/game_icon_extractor.hpp"
#include "infrastructure/game_asset/game_mpq_source.hpp"

Q_DECLARE_METATYPE(zelk::GameIconExtractProgress)
Q_DECLARE_METATYPE(zelk::GameIconExtractionResult)

namespace zelk {

struct GameIconExtractStart {
  std::string clientDir;  // trimmed
  std::string outputDir;
};

// Runs one extraction: the engine over `openArchive` with the given cancel
// flag, sending each progress value and then the result. An error that
// escapes the engine propagates to the caller.
void runGameIconExtractWorker(const GameIconExtractStart& start, const GameMpqOpener& openArchive,
                              const std::atomic<bool>& cancelFlag,
                              const std::function<void(const GameIconExtractProgress&)>& sendProgress,
                              const std::function<void(const GameIconExtractionResult&)>& sendResult);

class GameIconExtractWorker : public QThread {
  Q_OBJECT

 public:
  GameIconExtractWorker(GameIconExtractStart start, GameMpqOpener openArchive, QObject* parent = nullptr);
  ~GameIconExtractWorker() override;

  // Safe from any thread, also before the thread has started.
  void cancel() { cancelled_.store(true); }
  bool cancelRequested() const { return cancelled_.load(); }

 signals:
  void progress(const zelk::GameIconExtractProgress& value);
  void result(const zelk::GameIconExtractionResult& value);
  // An uncaught error: its text and what is known of where it came from.
  void failed(const QString& error, const QString& stackTrace);

 protected:
  void run() override;

 private:
  GameIconExtractStart start_;
  GameMpqOpener openArchive_;
  std::atomic<bool> cancelled_{false};
};

}  // namespace zelk
