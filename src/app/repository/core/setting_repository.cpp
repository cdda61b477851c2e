#include "repository/core/setting_repository.hpp"



namespace zelk {

bool SettingRepository::hasLocaleTables() {
  try {
    quib().table("creature_template_locale").limit(1).get();
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace zelk
