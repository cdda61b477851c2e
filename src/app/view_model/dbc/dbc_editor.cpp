/*
 * Builds a locale slot's field name; an empty locale code leaves the prefix alone.
 */
#include "view_model/dbc/dbc_editor.hpp"

namespace zelk {

std::string dbcLocaleFieldName(std::string_view prefix, DbcLocale locale) {
  std::string code = dbcLocaleCode(locale).toStdString();
  if (!code.empty() && code[0] >= 'a' && code[0] <= 'z') code[0] = static_cast<char>(code[0] - 'a' + 'A');
  return std::string(prefix) + code;
}

}  // namespace zelk
