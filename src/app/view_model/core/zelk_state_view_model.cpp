/*
 * Records the locale decision and passes the enabled flag to the shared query settings before it
 * marks the state as ready.
 */
#include "view_model/core/zelk_state_view_model.hpp"

#include "infrastructure/database/locale_query_settings.hpp"
#include "di/service_locator.hpp"

namespace zelk {

void ZelkStateViewModel::setLocaleSettings(bool hasTables, bool enabled) {
  hasLocaleTables = hasTables;
  localeEnabled = enabled;
  ServiceLocator::instance().get<LocaleQuerySettings>().setEnabled(enabled);
  ready = true;
  error = std::nullopt;
}

}  // namespace zelk
