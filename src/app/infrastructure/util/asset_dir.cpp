#include "infrastructure/util/asset_dir.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace zelk {

QString assetDir() {
  static const QString dir = [] {
    QDir at(QCoreApplication::applicationDirPath());
    for (int up = 0; up <= 3; ++up) {
      if (QFileInfo::exists(at.filePath(QStringLiteral("assets/font/lucide.ttf")))) {
        return at.filePath(QStringLiteral("assets"));
      }
      if (!at.cdUp()) break;
    }
    return QString();
  }();
  return dir;
}

}  // namespace zelk
