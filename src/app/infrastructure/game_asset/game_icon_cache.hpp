// The process-wide cache of decoded game icons: loads icon files by path,
// decodes them on its own small thread pool (never on the UI thread), and keeps
// the 256 most recently used images. Concurrent requests for one path share one
// load. Paths found missing are remembered until clearMissing(), which the icon
// extraction calls when a run ends so new icons appear without a restart.
// Thread affinity: the UI thread; every method must be called there and every
// answer arrives there.
#pragma once

#include <QFuture>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <list>
#include <vector>

namespace zelk {

class GameIconCache : public QObject {
  Q_OBJECT

 public:
  static constexpr int kCapacity = 256;

  using Callback = std::function<void(const QImage&)>;

  // Created on first use, lives as long as the process.
  static GameIconCache& instance();

  // Answers the image of the file at path, or a null image when the file is
  // missing or cannot be decoded; never fails. A path already cached or known
  // missing is answered at once, inside this call, without touching the disk;
  // otherwise later, on the UI thread. The answer is dropped when receiver has
  // been destroyed meanwhile.
  void load(const QString& path, QObject* receiver, Callback done);

  // The same answer as a future (finishes on the UI thread).
  QFuture<QImage> load(const QString& path);

  // The cached image of path, or a null image when it is not cached; no loading.
  QImage cachedImage(const QString& path) const;
  bool isMissing(const QString& path) const { return missing_.contains(path); }
  int cachedCount() const { return int(order_.size()); }

  // Forgets which paths were missing and tells the icons on screen to look again.
  void clearMissing();

  // How many icon files were opened for reading so far (diagnostics and tests).
  int fileReadCount() const { return fileReads_.load(); }

 signals:
  void missingCleared();

 private:
  struct Outcome {
    enum class Kind { image, missing, none } kind = Kind::none;
    QImage image;
  };
  struct Waiter {
    QPointer<QObject> receiver;
    bool hasReceiver = false;
    Callback done;
  };
  struct Entry {
    QImage image;
    std::list<QString>::iterator position;
  };

  GameIconCache();
  Outcome decodeFile(const QString& path);
  void finish(const QString& path, const Outcome& outcome, quint64 missingGeneration);
  void insert(const QString& path, const QImage& image);

  QThreadPool pool_;
  std::list<QString> order_;  // oldest first
  QHash<QString, Entry> images_;
  QSet<QString> missing_;
  QHash<QString, std::vector<Waiter>> pending_;
  // Raised by clearMissing(), so a load that began before it cannot mark its path missing again.
  quint64 missingGeneration_ = 0;
  std::atomic<int> fileReads_{0};
};

}  // namespace zelk
