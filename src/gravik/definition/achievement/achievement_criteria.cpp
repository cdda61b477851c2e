/*
 * Supplies the 31-field Achievement_Criteria layout from one format string and a column list in
 * the same order.
 */
#include "gravik/definition/schemas.hpp"

namespace gravik::definition {

// Nine single fields come first, so Description_lang covers 9 to 25 and Flags starts the tail at
// 26.
const DbcSchema& achievementCriteria() {
  static const DbcSchema schema =
      buildSchema("Achievement_Criteria", "niiiiiiiissssssssssssssssiiiiii",
                  {one("ID"), one("Achievement_ID"), one("Type"), one("Asset_ID"), one("Quantity"), one("Start_event"),
                   one("Start_asset"), one("Fail_event"), one("Fail_asset"), localeBlock("Description_lang"),
                   one("Flags"), one("Timer_start_event"), one("Timer_asset_ID"), one("Timer_time"), one("Ui_order")});
  return schema;
}

}  // namespace gravik::definition
