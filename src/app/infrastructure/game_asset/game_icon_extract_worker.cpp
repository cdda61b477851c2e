// One extraction per thread. Runs are serialised process-wide: a worker that
// was given up on after a cancel keeps the cache directory until it reaches its
// next cancel check, and a newer run waits for it instead of writing beside it.
#include "infrastructure/game_asset/game_icon_extract_worker.hpp"

#include <cstdlib>
#include <memory>
#include <mutex>
#include <typeinfo>

#include "infrastructure/errors/zelk_error_message.hpp"

#if defined(__GNUG__)
#include <cxxabi.h>
#endif

namespace zelk {

namespace {
std::mutex& extractionMutex() {
  static std::mutex mutex;
  return mutex;
}
// What is known of an escaped error's origin: C++ keeps no stack trace, so its type.
QString originOf(const std::exception& e) {
  QString type = QString::fromLatin1(typeid(e).name());
#if defined(__GNUG__)
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status),
                                                    std::free);
  if (status == 0 && demangled) type = QString::fromLatin1(demangled.get());
#endif
  return type + QStringLiteral(" thrown in the icon extraction worker");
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
    emit failed(QString::fromStdString(zelkErrorMessage(e)), originOf(e));
  } catch (...) {
    emit failed(QStringLiteral("发生未知错误"), QStringLiteral("non-standard exception thrown in the icon extraction worker"));
  }
}

}  // namespace zelk
