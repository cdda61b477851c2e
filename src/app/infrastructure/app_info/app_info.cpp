/*
 * Pairs the version Qt reports at run time with the build number compiled in.
 */
#include "infrastructure/app_info/app_info.hpp"

#include <QCoreApplication>

#ifndef ZELK_BUILD_NUMBER
#error "ZELK_BUILD_NUMBER comes from src/app/CMakeLists.txt"
#endif

namespace zelk {

AppInfo currentAppInfo() {
  QString version = QCoreApplication::applicationVersion();
  // Qt gives an empty version when none was set or found in the platform's package.
  if (version.isEmpty()) version = QStringLiteral(ZELK_VERSION);
  return AppInfo{version, QStringLiteral(ZELK_BUILD_NUMBER)};
}

}  // namespace zelk
