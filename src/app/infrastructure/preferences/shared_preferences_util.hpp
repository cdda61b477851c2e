// A few values kept in the platform's preference store (QSettings): the window
// size and the time of the last update check. QSettings caches in memory and
// writes to disk lazily, so these calls are cheap on the UI thread.
#pragma once

#include <QDateTime>
#include <QRegularExpression>
#include <QSettings>
#include <memory>
#include <optional>

namespace zelk {

class SharedPreferencesUtil {
 public:
  static SharedPreferencesUtil& instance();
  // A store over the given settings object (tests use an INI file).
  explicit SharedPreferencesUtil(std::unique_ptr<QSettings> settings);

  const QString windowWidthKey = QStringLiteral("window_width");
  const QString windowHeightKey = QStringLiteral("window_height");
  const QString lastUpdateCheckAtKey = QStringLiteral("last_update_check_at");

  double getWindowWidth();
  double getWindowHeight();
  void setWindowWidth(double width);
  void setWindowHeight(double height);
  std::optional<QDateTime> getLastUpdateCheckAt();
  void setLastUpdateCheckAt(const QDateTime& time);
  // Writes cached values to disk now.
  void sync() { settings_->sync(); }

  // The stored text form of a check time: local, no zone, milliseconds.
  static QString formatCheckTime(const QDateTime& time);

 private:
  double readDouble(const QString& key, double fallback);
  std::unique_ptr<QSettings> settings_;
};

}  // namespace zelk
