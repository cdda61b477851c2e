#include "repository/core/setting_repository.hpp"

#include "infrastructure/database/mysql_error_util.hpp"



namespace zelk {

bool SettingRepository::hasLocaleTables() {
  try {
    quib().table("creature_template_locale").limit(1).get();
    return true;
  } catch (...) {
    // Only a table that is not there: a server that did not answer is told as such.
    if (MysqlErrorUtil::isLinkFailure(std::current_exception())) throw;
    return false;
  }
}

}  // namespace zelk
