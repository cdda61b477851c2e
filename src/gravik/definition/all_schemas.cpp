/*
 * Gathers the schemas into one list by calling each accessor and storing the address of what it
 * returns. The first call therefore builds every schema not yet built; later calls return the same
 * list.
 */
#include "gravik/definition/schemas.hpp"

namespace gravik::definition {

const std::vector<const DbcSchema*>& allSchemas() {
  // The pointers refer to function-local statics, so callers must not delete them. The order is
  // the one schemas.hpp promises, so a new schema goes in the same place in both.
  static const std::vector<const DbcSchema*> all = {&achievement(),         &achievementCategory(),
                                                    &achievementCriteria(), &areaTable(),
                                                    &charTitles(),          &currencyCategory(),
                                                    &emotesTextData(),      &faction(),
                                                    &itemBagFamily(),       &itemLimitCategory(),
                                                    &itemPurchaseGroup(),   &itemRandomProperties(),
                                                    &itemRandomSuffix(),    &itemSet(),
                                                    &mailTemplate(),        &map(),
                                                    &questInfo(),           &questSort(),
                                                    &skillLine(),           &spell(),
                                                    &spellFocusObject(),    &spellItemEnchantment(),
                                                    &spellRange(),          &talentTab(),
                                                    &totemCategory()};
  return all;
}

}  // namespace gravik::definition
