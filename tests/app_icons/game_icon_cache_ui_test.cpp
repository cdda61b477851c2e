// GameIconCache: answers, sharing of concurrent loads, the missing set and its
// clearing, the 256-entry recency order, and decoding off the UI thread.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include <sys/stat.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <thread>
#include <vector>

#include "blp_builder.hpp"
#include "infrastructure/game_asset/game_icon_cache.hpp"
#include "support/qt_wait.hpp"
#include "support/temp_dir.hpp"

namespace zelk {
namespace {

using test::pumpUntil;
using test::TempDir;

// Filled in by the load callback. It lives on the heap because the callback writes through a raw
// pointer.
struct Answer {
  bool arrived = false;
  QImage image;
};

// Starts a load and returns without running the event loop. The unique_ptr keeps the Answer at a
// fixed address when the vector grows, so several loads can be pending with pointers held. keep
// has to outlive the answers, since no receiver is passed whose end would stop the callback. For a
// cached or missing path, arrived can already be true on return.
Answer* ask(const QString& path, std::vector<std::unique_ptr<Answer>>& keep) {
  keep.push_back(std::make_unique<Answer>());
  Answer* a = keep.back().get();
  GameIconCache::instance().load(path, nullptr, [a](const QImage& image) {
    a->arrived = true;
    a->image = image;
  });
  return a;
}

// Turns the asynchronous load into a blocking one by running the event loop until the callback
// fires. A missing or undecodable file comes back as a null image, not as a failure here.
QImage loadNow(const QString& path) {
  std::vector<std::unique_ptr<Answer>> keep;
  Answer* a = ask(path, keep);
  // EXPECT rather than ASSERT, because a gtest ASSERT returns without a value and this function
  // has to return an image.
  EXPECT_TRUE(pumpUntil([&] { return a->arrived; })) << path.toStdString();
  return a->image;
}

// Writes bytes into a FIFO on a thread of its own: opening it waits for the
// cache's reader.
std::thread fifoWriter(std::filesystem::path fifo, std::vector<std::uint8_t> bytes) {
  // Both arguments are moved into the thread, so a caller may pass a temporary and leave its own
  // scope without a dangling reference.
  return std::thread([fifo = std::move(fifo), bytes = std::move(bytes)] {
    const int fd = ::open(fifo.c_str(), O_WRONLY);
    if (fd < 0) return;
    // The close after the write gives the reader its end of file.
    [[maybe_unused]] auto n = ::write(fd, bytes.data(), bytes.size());
    ::close(fd);
  });
}

QString iconFile(const TempDir& dir, const std::string& name, int w = 8, int h = 4) {
  const auto path = dir.path() / name;
  test::writeBytes(path, test::dxtIcon(w, h, 5, 1));
  return QString::fromStdString(path.string());
}

TEST(GameIconCache, DecodesIntoAnRgbaImage) {
  TempDir dir("cache");
  // Two pixels of four bytes, blue first. The first one, 10 20 30 40, has to come out as red 30,
  // green 20, blue 10, alpha 40; a swapped channel order would show in the colour checks below.
  const std::vector<std::uint8_t> bgra = {10, 20, 30, 40, 1, 2, 3, 4};
  test::BlpHeaderFields header;
  header.encoding = 3;
  header.width = 2;
  header.height = 1;
  test::writeBytes(dir.path() / "raw.blp", test::makeBlp(header, bgra));
  const QImage image = loadNow(QString::fromStdString((dir.path() / "raw.blp").string()));
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(2, 1));
  EXPECT_EQ(image.pixelColor(0, 0), QColor(30, 20, 10, 40));
  EXPECT_EQ(image.pixelColor(1, 0), QColor(3, 2, 1, 4));
}

TEST(GameIconCache, ConcurrentLoadsShareOneReadAndCachedLoadsAnswerAtOnce) {
  TempDir dir("cache");
  const QString path = iconFile(dir, "shared.blp");
  auto& cache = GameIconCache::instance();
  // The cache is one object for the process and its counter may already have moved in other tests,
  // so the checks use the difference from this value.
  const int reads = cache.fileReadCount();
  std::vector<std::unique_ptr<Answer>> keep;
  Answer* first = ask(path, keep);
  // Asked before any event has been processed, so the first load is still pending and this one has
  // to join it.
  Answer* second = ask(path, keep);
  EXPECT_FALSE(first->arrived);
  ASSERT_TRUE(pumpUntil([&] { return first->arrived && second->arrived; }));
  EXPECT_EQ(cache.fileReadCount(), reads + 1);
  ASSERT_FALSE(first->image.isNull());
  // Copies of a QImage share one cacheKey until one is modified. Equal keys mean both callers got
  // the same decoded image, not two equal decodes.
  EXPECT_EQ(first->image.cacheKey(), second->image.cacheKey());

  Answer* third = ask(path, keep);
  EXPECT_TRUE(third->arrived);  // inside the call, no disk access
  EXPECT_EQ(third->image.cacheKey(), first->image.cacheKey());
  EXPECT_EQ(cache.fileReadCount(), reads + 1);

  // The future form is waited for even though the image is cached; the test does not require it to
  // be finished on return.
  QFuture<QImage> future = cache.load(path);
  ASSERT_TRUE(pumpUntil([&] { return future.isFinished(); }));
  EXPECT_EQ(future.result().cacheKey(), first->image.cacheKey());
}

TEST(GameIconCache, MissingFilesAreRememberedUntilClearMissing) {
  TempDir dir("cache");
  const QString path = QString::fromStdString((dir.path() / "later.blp").string());
  auto& cache = GameIconCache::instance();
  EXPECT_TRUE(loadNow(path).isNull());
  EXPECT_TRUE(cache.isMissing(path));
  // The file exists from here on, yet the next load still has to answer null: the path is
  // remembered as missing and the disk is not looked at.
  test::writeBytes(dir.path() / "later.blp", test::dxtIcon(4, 4, 1, 2));
  const int reads = cache.fileReadCount();
  std::vector<std::unique_ptr<Answer>> keep;
  Answer* again = ask(path, keep);
  EXPECT_TRUE(again->arrived);
  EXPECT_TRUE(again->image.isNull());
  EXPECT_EQ(cache.fileReadCount(), reads);

  int cleared = 0;
  QObject receiver;  // the cache lives for the process: the connection ends with this test
  // receiver is declared after cleared and so destroyed before it, which ends the connection while
  // the captured counter is still alive.
  QObject::connect(&cache, &GameIconCache::missingCleared, &receiver, [&] { ++cleared; });
  cache.clearMissing();
  EXPECT_EQ(cleared, 1);
  EXPECT_FALSE(loadNow(path).isNull());
}

TEST(GameIconCache, CorruptFilesAreReadAgainEachTime) {
  TempDir dir("cache");
  // The file is there but stops after five bytes, so it can be read and not decoded.
  test::writeBytes(dir.path() / "bad.blp", {'B', 'L', 'P', '2', 0});
  const QString path = QString::fromStdString((dir.path() / "bad.blp").string());
  auto& cache = GameIconCache::instance();
  const int reads = cache.fileReadCount();
  EXPECT_TRUE(loadNow(path).isNull());
  EXPECT_TRUE(loadNow(path).isNull());
  // Two loads cost two reads: a failed decode is stored neither as an image nor as missing. A file
  // repaired on disk is therefore picked up by the next load without clearMissing().
  EXPECT_EQ(cache.fileReadCount(), reads + 2);
  EXPECT_FALSE(cache.isMissing(path));
}

TEST(GameIconCache, KeepsThe256MostRecentlyUsed) {
  TempDir dir("cache");
  auto& cache = GameIconCache::instance();
  std::vector<QString> paths;
  // One file more than the cache holds: indexes 0 to 256 for a capacity of 256.
  for (int i = 0; i < GameIconCache::kCapacity + 1; ++i) {
    test::writeBytes(dir.path() / (std::to_string(i) + ".blp"), test::dxtIcon(4, 4, 1, std::uint32_t(i)));
    paths.push_back(QString::fromStdString((dir.path() / (std::to_string(i) + ".blp")).string()));
  }
  // Each load finishes before the next starts, so recency follows the index and paths[0] ends up
  // oldest. The 256 new entries also push out whatever earlier tests left behind, which makes the
  // exact count below possible.
  for (int i = 0; i < GameIconCache::kCapacity; ++i) ASSERT_FALSE(loadNow(paths[i]).isNull());
  EXPECT_EQ(cache.cachedCount(), GameIconCache::kCapacity);
  ASSERT_FALSE(loadNow(paths[0]).isNull());  // now the newest
  // The 257th distinct path evicts the least recently used one. That is paths[1], because paths[0]
  // was just used again; eviction by insertion order would have dropped paths[0].
  ASSERT_FALSE(loadNow(paths[256]).isNull());
  EXPECT_EQ(cache.cachedCount(), GameIconCache::kCapacity);
  EXPECT_FALSE(cache.cachedImage(paths[0]).isNull());
  EXPECT_TRUE(cache.cachedImage(paths[1]).isNull());
  EXPECT_FALSE(cache.cachedImage(paths[2]).isNull());
}

// A FIFO blocks its reader until a writer comes: were the read on the UI thread,
// load() would never return and the event loop would stall.
TEST(GameIconCache, ReadsAndDecodesOffTheUiThread) {
  TempDir dir("cache");
  const auto fifo = dir.path() / "pipe.blp";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::vector<std::unique_ptr<Answer>> keep;
  Answer* a = ask(QString::fromStdString(fifo.string()), keep);
  int ticks = 0;
  // A zero timer fires only from a running event loop, so a tick shows that load() returned and
  // the loop is not blocked.
  QTimer::singleShot(0, [&] { ++ticks; });
  ASSERT_TRUE(pumpUntil([&] { return ticks > 0; }));  // the UI loop keeps running
  EXPECT_FALSE(a->arrived);
  std::thread writer = fifoWriter(fifo, test::dxtIcon(4, 4, 3, 4));
  ASSERT_TRUE(pumpUntil([&] { return a->arrived; }));
  writer.join();
  EXPECT_EQ(a->image.size(), QSize(4, 4));
}

// The read waits on a FIFO until the receiver is gone, so its answer comes after.
TEST(GameIconCache, AnswerForADestroyedReceiverIsDropped) {
  TempDir dir("cache");
  const auto fifo = dir.path() / "gone.blp";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const QString path = QString::fromStdString(fifo.string());
  bool called = false;
  auto* receiver = new QObject;
  GameIconCache::instance().load(path, receiver, [&](const QImage&) { called = true; });
  EXPECT_FALSE(called);
  // Nobody has opened the FIFO for writing yet, so the load cannot have finished. That fixes the
  // order of deletion and answer without any timing.
  delete receiver;
  std::thread writer = fifoWriter(fifo, test::dxtIcon(4, 4, 3, 4));
  // The callback must not come, so it cannot be waited for. The image turning up in the cache
  // marks the end of the load instead, and shows that the result is kept even with its receiver
  // gone.
  ASSERT_TRUE(pumpUntil([&] { return !GameIconCache::instance().cachedImage(path).isNull(); }));
  writer.join();
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace zelk
