#include "infrastructure/update/update_result.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>

namespace zelk {

namespace {

// The updater writes one short line; anything longer is cut.
constexpr qsizetype kMaxResultBytes = 4096;

}  // namespace

std::optional<QString> takeUpdateResult(const QString& appDir) {
  const QByteArray path = QDir(appDir).filePath(QString::fromLatin1(kUpdateResultFileName)).toLocal8Bit();
  const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  struct stat info;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  QByteArray bytes(kMaxResultBytes, Qt::Uninitialized);
  qsizetype filled = 0;
  while (filled < kMaxResultBytes) {
    const ssize_t n = ::read(fd, bytes.data() + filled, static_cast<size_t>(kMaxResultBytes - filled));
    if (n <= 0) break;
    filled += n;
  }
  ::close(fd);
  ::unlink(path.constData());
  const QString text = QString::fromUtf8(bytes.left(filled)).trimmed();
  if (text.isEmpty()) return std::nullopt;
  return text;
}

}  // namespace zelk
