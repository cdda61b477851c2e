// The localised fields of the client-data tables that the editors edit. Each
// member is built, and checked against its table's schema, on first use and
// kept for the life of the process.
#pragma once

#include "entity/dbc_locale.hpp"

namespace zelk {

class DbcLocaleFields {
 public:
  DbcLocaleFields() = delete;

  static const DbcLocaleFieldDefinition& achievementTitle();
  static const DbcLocaleFieldDefinition& achievementDescription();
  static const DbcLocaleFieldDefinition& achievementReward();
  static const DbcLocaleFieldDefinition& areaTableAreaName();
  static const DbcLocaleFieldDefinition& itemSetName();
  static const DbcLocaleFieldDefinition& questInfoInfoName();
  static const DbcLocaleFieldDefinition& questSortSortName();
  static const DbcLocaleFieldDefinition& spellName();
  static const DbcLocaleFieldDefinition& spellNameSubtext();
  static const DbcLocaleFieldDefinition& spellDescription();
  static const DbcLocaleFieldDefinition& spellAuraDescription();
  static const DbcLocaleFieldDefinition& spellItemEnchantmentName();
};

}  // namespace zelk
