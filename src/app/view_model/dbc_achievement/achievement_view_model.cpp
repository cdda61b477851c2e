#include "view_model/dbc_achievement/achievement_view_model.hpp"

namespace zelk {

void AchievementDetailViewModel::applyLocales(std::string_view prefix, const std::vector<DbcLocaleFieldValue>& values) {
  takeLocales(prefix, values);
  try {
    record = form().collect();
  } catch (...) {
    // a number input that does not read: the inputs hold the texts, the record stays
  }
}

}  // namespace zelk
