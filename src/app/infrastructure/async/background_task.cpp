#include "infrastructure/async/background_task.hpp"

#include <QMutex>

namespace zelk {

QThreadPool* backgroundPool() {
  static QMutex mutex;
  static QPointer<QThreadPool> withApplication;
  QMutexLocker lock(&mutex);
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) {
    // Without an application object (a tool, a unit test): waited for as the process ends, as Qt's global pool.
    static QThreadPool withoutApplication;
    return &withoutApplication;
  }
  if (!withApplication) {
    // A child of the application: it is deleted, and so waits for its work, as the application object goes, as
    // Qt's global pool is waited for there.
    withApplication = new QThreadPool(app);
    withApplication->setObjectName(QStringLiteral("zelkBackgroundPool"));
  }
  return withApplication;
}

}  // namespace zelk
