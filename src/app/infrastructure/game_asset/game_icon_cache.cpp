// Icon loads: the file test, the read and the decode run on the cache's pool;
// the maps are touched only on the UI thread, where the continuation lands.
#include "infrastructure/game_asset/game_icon_cache.hpp"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPromise>
#include <QThread>

#include <cstring>
#include <memory>
#include <span>

#include "infrastructure/game_asset/blp_decoder.hpp"
#include "infrastructure/game_asset/game_icon_extractor.hpp"
#include "infrastructure/async/background_task.hpp"

namespace zelk {

namespace {
// No icon file of the cache is larger than what the extraction writes.
constexpr qint64 kMaxFileBytes = qint64(GameIconExtractor::kMaxIconBytes);
}  // namespace

GameIconCache& GameIconCache::instance() {
  static GameIconCache cache;
  return cache;
}

GameIconCache::GameIconCache() {
  // Icon files are small; two threads keep list pages fed without taking the
  // background pool away from database work.
  pool_.setMaxThreadCount(2);
  if (QCoreApplication* app = QCoreApplication::instance(); app && thread() != app->thread()) {
    moveToThread(app->thread());
  }
}

void GameIconCache::load(const QString& path, QObject* receiver, Callback done) {
  if (missing_.contains(path)) {
    done(QImage());
    return;
  }
  if (auto it = images_.find(path); it != images_.end()) {
    order_.splice(order_.end(), order_, it->position);
    done(it->image);
    return;
  }
  Waiter waiter{QPointer<QObject>(receiver), receiver != nullptr, std::move(done)};
  if (auto it = pending_.find(path); it != pending_.end()) {
    it->push_back(std::move(waiter));
    return;
  }
  pending_[path].push_back(std::move(waiter));
  const quint64 generation = missingGeneration_;
  // Always answered from the event loop: a decode done before the
  // continuation is attached would otherwise answer inside this call, before
  // the caller has set up what the answer replaces.
  const auto later = [this, path, generation](Outcome outcome) {
    QMetaObject::invokeMethod(
        this, [this, path, generation, outcome = std::move(outcome)] { finish(path, outcome, generation); },
        Qt::QueuedConnection);
  };
  runInBackground(&pool_, [this, path] { return decodeFile(path); })
      .then(QCoreApplication::instance(), guardedBy(this, [later](const Outcome& outcome) { later(outcome); }))
      .onFailed(QCoreApplication::instance(), guardedBy(this, [later] { later(Outcome{}); }));
}

QFuture<QImage> GameIconCache::load(const QString& path) {
  auto promise = std::make_shared<QPromise<QImage>>();
  QFuture<QImage> future = promise->future();
  promise->start();
  load(path, this, [promise](const QImage& image) {
    promise->addResult(image);
    promise->finish();
  });
  return future;
}

QImage GameIconCache::cachedImage(const QString& path) const {
  auto it = images_.constFind(path);
  return it == images_.constEnd() ? QImage() : it->image;
}

void GameIconCache::clearMissing() {
  ++missingGeneration_;
  missing_.clear();
  emit missingCleared();
}

GameIconCache::Outcome GameIconCache::decodeFile(const QString& path) {
  Outcome outcome;
  try {
    const QFileInfo info(path);
    if (!info.exists()) {
      outcome.kind = Outcome::Kind::missing;
      return outcome;
    }
    if (info.size() > kMaxFileBytes) return outcome;
    QFile file(path);
    fileReads_.fetch_add(1);
    if (!file.open(QIODevice::ReadOnly)) return outcome;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return outcome;
    const BlpImage blp = decodeBlp(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                             std::size_t(bytes.size())));
    QImage image(blp.width, blp.height, QImage::Format_RGBA8888);
    if (image.isNull()) return outcome;
    const std::size_t rowBytes = std::size_t(blp.width) * 4;
    for (int y = 0; y < blp.height; ++y) {
      std::memcpy(image.scanLine(y), blp.rgba.data() + std::size_t(y) * rowBytes, rowBytes);
    }
    outcome.kind = Outcome::Kind::image;
    outcome.image = std::move(image);
  } catch (...) {
    // Undecodable or unreadable: answered as none and tried again next time.
    outcome = Outcome{};
  }
  return outcome;
}

void GameIconCache::finish(const QString& path, const Outcome& outcome, quint64 missingGeneration) {
  if (outcome.kind == Outcome::Kind::missing && missingGeneration == missingGeneration_) missing_.insert(path);
  if (outcome.kind == Outcome::Kind::image) insert(path, outcome.image);
  std::vector<Waiter> waiters = pending_.take(path);
  const QImage answer = outcome.kind == Outcome::Kind::image ? outcome.image : QImage();
  for (Waiter& waiter : waiters) {
    if (waiter.hasReceiver && !waiter.receiver) continue;
    waiter.done(answer);
  }
}

void GameIconCache::insert(const QString& path, const QImage& image) {
  if (auto it = images_.find(path); it != images_.end()) {
    it->image = image;
    order_.splice(order_.end(), order_, it->position);
  } else {
    order_.push_back(path);
    images_.insert(path, Entry{image, std::prev(order_.end())});
  }
  while (int(order_.size()) > kCapacity) {
    images_.remove(order_.front());
    order_.pop_front();
  }
}

}  // namespace zelk
