// The global connection state: whether a bootstrap has succeeded, and the
// locale decision that the repositories follow. UI thread only.
#pragma once

#include <QProperty>
#include <QString>
#include <optional>

namespace zelk {

class ZelkStateViewModel {
 public:
  QProperty<bool> ready{false};
  QProperty<std::optional<QString>> error;
  QProperty<bool> hasLocaleTables{false};
  QProperty<bool> localeEnabled{false};

  // Also sets LocaleQuerySettings.enabled in the service locator.
  void setLocaleSettings(bool hasLocaleTables, bool localeEnabled);
};

}  // namespace zelk
