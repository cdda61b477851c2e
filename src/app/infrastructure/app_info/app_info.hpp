// The running application's version and build number, as the platform reports them.
#pragma once

#include <QString>

namespace zelk {

struct AppInfo {
  QString version;
  QString buildNumber;
  // "1.4.0+27".
  QString text() const { return version + QStringLiteral("+") + buildNumber; }
};

AppInfo currentAppInfo();

}  // namespace zelk
