/*
 * Pairs the application's version with its build number: a version set on the Qt application wins
 * over the compiled-in one, and the build falls back to "1".
 */
#include "view_model/core/app_info.hpp"

#include <QCoreApplication>

namespace zelk {

AppInfo currentAppInfo() {
  QString version = QCoreApplication::applicationVersion();
  if (version.isEmpty()) version = QStringLiteral(ZELK_VERSION);
#ifdef ZELK_BUILD_NUMBER
  const QString build = QStringLiteral(ZELK_BUILD_NUMBER);
#else
  const QString build = QStringLiteral("1");
#endif
  return AppInfo{version, build};
}

}  // namespace zelk
