/*
 * Supplies the 20-field Achievement_Category layout; Name_lang takes fields 2 to 18, which puts
 * Ui_order at 19.
 */
#include "gravik/definition/schemas.hpp"

namespace gravik::definition {

const DbcSchema& achievementCategory() {
  static const DbcSchema schema = buildSchema("Achievement_Category", "nissssssssssssssssii",
                                              {one("ID"), one("Parent"), localeBlock("Name_lang"), one("Ui_order")});
  return schema;
}

}  // namespace gravik::definition
