// Records of smart_scripts, one script line per row, addressed by four
// columns (entryorguid, source_type, id, link): the full row, the key, the
// list row and the list filter. Plain values, safe to hand between threads.
#pragma once

#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

#define ZELK_SMART_SCRIPT_KEY_FIELDS(F) \
  F(entryOrGuid, "entryorguid", Int, 0) \
  F(sourceType, "source_type", Int, 0)  \
  F(id, "id", Int, 0)                   \
  F(link, "link", Int, 0)

// The 31 columns in write order.
#define ZELK_SMART_SCRIPT_FIELDS(F)                                          \
  ZELK_SMART_SCRIPT_KEY_FIELDS(F)                                            \
  F(eventType, "event_type", Int, 0)                                         \
  F(eventPhaseMask, "event_phase_mask", Int, 0)                              \
  F(eventChance, "event_chance", Int, 100)                                   \
  F(eventFlags, "event_flags", Int, 0)                                       \
  ZELK_NUMBERED_FIELDS(F, 6, eventParam, "event_param", Int, 0)              \
  F(actionType, "action_type", Int, 0)                                       \
  ZELK_NUMBERED_FIELDS(F, 6, actionParam, "action_param", Int, 0)            \
  F(targetType, "target_type", Int, 0)                                       \
  ZELK_NUMBERED_FIELDS(F, 4, targetParam, "target_param", Int, 0)            \
  F(targetX, "target_x", Float, 0.0)                                         \
  F(targetY, "target_y", Float, 0.0)                                         \
  F(targetZ, "target_z", Float, 0.0)                                         \
  F(targetO, "target_o", Float, 0.0)                                         \
  F(comment, "comment", Text, "")

#define ZELK_BRIEF_SMART_SCRIPT_FIELDS(F) \
  ZELK_SMART_SCRIPT_KEY_FIELDS(F)         \
  F(eventType, "event_type", Int, 0)      \
  F(actionType, "action_type", Int, 0)    \
  F(targetType, "target_type", Int, 0)    \
  F(comment, "comment", Text, "")

#define ZELK_SMART_SCRIPT_FILTER_FIELDS(F) F(entryOrGuid, Text) F(comment, Text)

namespace zelk {

// Prints as "SmartScriptKey(entryOrGuid: 1, sourceType: 0, id: 2, link: 0)",
// the entity name of the list's activity-log entries.
struct SmartScriptKey {
  ZELK_LIST_ROW_FIELDS(SmartScriptKey, ZELK_SMART_SCRIPT_KEY_FIELDS)
  ::zelk::RowMap toJson() const { return ::zelk::recordToJson(*this); }

  template <class Row>
  static SmartScriptKey fromEntity(const Row& row) {
    return {row.entryOrGuid, row.sourceType, row.id, row.link};
  }
};

struct SmartScriptEntity {
  ZELK_RECORD_FIELDS(SmartScriptEntity, ZELK_SMART_SCRIPT_FIELDS)
};

struct BriefSmartScriptEntity {
  ZELK_LIST_ROW_FIELDS(BriefSmartScriptEntity, ZELK_BRIEF_SMART_SCRIPT_FIELDS)
  SmartScriptKey key() const { return SmartScriptKey::fromEntity(*this); }
};

struct SmartScriptFilter {
  ZELK_FILTER_FIELDS(SmartScriptFilter, ZELK_SMART_SCRIPT_FILTER_FIELDS)
};

}  // namespace zelk


#undef ZELK_SMART_SCRIPT_KEY_FIELDS
#undef ZELK_SMART_SCRIPT_FIELDS
#undef ZELK_BRIEF_SMART_SCRIPT_FIELDS
#undef ZELK_SMART_SCRIPT_FILTER_FIELDS
