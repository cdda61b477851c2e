#include "infrastructure/preferences/shared_preferences_util.hpp"

namespace zelk {

SharedPreferencesUtil& SharedPreferencesUtil::instance() {
  static SharedPreferencesUtil util(std::make_unique<QSettings>(QStringLiteral("zelk"), QStringLiteral("zelk")));
  return util;
}

SharedPreferencesUtil::SharedPreferencesUtil(std::unique_ptr<QSettings> settings) : settings_(std::move(settings)) {}

double SharedPreferencesUtil::readDouble(const QString& key, double fallback) {
  const QVariant value = settings_->value(key);
  if (!value.isValid()) return fallback;
  bool ok = false;
  const double d = value.toDouble(&ok);
  return ok ? d : fallback;
}

double SharedPreferencesUtil::getWindowWidth() { return readDouble(windowWidthKey, 1000.0); }
double SharedPreferencesUtil::getWindowHeight() { return readDouble(windowHeightKey, 750.0); }
void SharedPreferencesUtil::setWindowWidth(double width) { settings_->setValue(windowWidthKey, width); }
void SharedPreferencesUtil::setWindowHeight(double height) { settings_->setValue(windowHeightKey, height); }

std::optional<QDateTime> SharedPreferencesUtil::getLastUpdateCheckAt() {
  const QVariant value = settings_->value(lastUpdateCheckAtKey);
  if (!value.isValid()) return std::nullopt;
  QString text = value.toString();
  // Microseconds beyond the milliseconds are kept in the text but not in QDateTime.
  static const QRegularExpression kMicros(QStringLiteral("(\\.\\d{3})\\d+$"));
  text.replace(kMicros, QStringLiteral("\\1"));
  QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
  if (!time.isValid()) return std::nullopt;
  return time;
}

void SharedPreferencesUtil::setLastUpdateCheckAt(const QDateTime& time) {
  settings_->setValue(lastUpdateCheckAtKey, formatCheckTime(time));
}

QString SharedPreferencesUtil::formatCheckTime(const QDateTime& time) {
  return time.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

}  // namespace zelk
