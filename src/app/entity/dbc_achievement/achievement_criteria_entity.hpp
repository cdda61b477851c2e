// The record of zelk.dbc_achievement_criteria, the client's achievement
// criteria; counted and read whole for the DBC export only.
#pragma once

#include "entity/zelk_record.hpp"

// Sixteen locale texts plus 15 plain entries make 31 columns. The locale line takes the prefix
// Description_lang, while descriptionLangFlags after it is an Int column with an F entry of its
// own.
#define ZELK_ACHIEVEMENT_CRITERIA_FIELDS(F)                  \
  F(id, "ID", Int, 0)                                        \
  F(achievementId, "Achievement_ID", Int, 0)                 \
  F(type, "Type", Int, 0)                                    \
  F(assetId, "Asset_ID", Int, 0)                             \
  F(quantity, "Quantity", Int, 0)                            \
  F(startEvent, "Start_event", Int, 0)                       \
  F(startAsset, "Start_asset", Int, 0)                       \
  F(failEvent, "Fail_event", Int, 0)                         \
  F(failAsset, "Fail_asset", Int, 0)                         \
  ZELK_LOCALE_FIELDS(F, descriptionLang, "Description_lang") \
  F(descriptionLangFlags, "Description_lang_Flags", Int, 0)  \
  F(flags, "Flags", Int, 0)                                  \
  F(timerStartEvent, "Timer_start_event", Int, 0)            \
  F(timerAssetId, "Timer_asset_ID", Int, 0)                  \
  F(timerTime, "Timer_time", Int, 0)                         \
  F(uiOrder, "Ui_order", Int, 0)

namespace zelk {

// The members come from the field list alone, so a new column needs one more F entry there and
// nothing here.
struct AchievementCriteriaEntity {
  // The list macro is passed by name and expanded at this point, so its #undef has to stay below
  // the struct.
  ZELK_RECORD_FIELDS(AchievementCriteriaEntity, ZELK_ACHIEVEMENT_CRITERIA_FIELDS)
};

}  // namespace zelk

#undef ZELK_ACHIEVEMENT_CRITERIA_FIELDS
