// One extraction per thread. Runs are serialised process-wide: a worker that
// was given up on after a cancel keeps the cache directory until it reaches its
// next cancel check, and a newer run waits for it instead of writing beside it.
#include "infrastructure/game_asset/game_icon_extract_worker.hpp"

#include <mutex>
#include <typeinfo>

namespace zelk {

namespace {
std::mutex& extractionMutex() {
  static std::mutex mutex;
  return mutex;
}
}  // namespace

void runGameIconExtractWorker(const GameIconExtractStart& start, const GameMpqOpener& openArchive,
                              const std::atomic<bool>& cancelFlag,
                              const std::function<void(const GameIconExtractProgress&)>& sendProgress,
                              const std::function<void(const GameIconExtractionResult&)>& sendResult) {
  std::lock_guard lock(extractionMutex());
  const GameIconExtractor extractor(openArchive, start.clientDir, start.outputDir);
  sendResult(extractor.extract([&cancelFlag] { return cancelFlag.load(); }, sendProgress));
}

GameIconExtractWorker::GameIconExtractWorker(GameIconExtractStart start, GameMpqOpener openArchive, QObject* parent)
    : QThread(parent), start_(std::move(start)), openArchive_(std::move(openArchive)) {
  qRegisterMetaType<GameIconExtractProgress>();
  qRegisterMetaType<GameIconExtractionResult>();
  connect(this, &QThread::finished, this, &QObject::deleteLater);
}

GameIconExtractWorker::~GameIconExtractWorker() {
  // Reached through deleteLater after finished(), or at shutdown: stop and join.
  cancel();
  wait();
}

void GameIconExtractWorker::run() {
  try {
    runGameIconExtractWorker(
        start_, openArchive_, cancelled_, [this](const GameIconExtractProgress& value) { emit progress(value); },
        [this](const GameIconExtractionResult& value) { emit result(value); });
  } catch (const std::exception& e) {
    emit failed(QString::fromStdString(e.what()),
                QStringLiteral("%1 escaped the extraction").arg(QString::fromLatin1(typeid(e).name())));
  } catch (...) {
    emit failed(QStringLiteral("unknown error"), QStringLiteral("non-standard exception escaped the extraction"));
  }
}

}  // namespace zelk
