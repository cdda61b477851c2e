// Records of conditions, one condition per row, addressed by ten columns
// together: the full row, the key, the list row (with its three labels) and
// the list filter. Plain values, safe to hand between threads.
#pragma once

#include <QString>

#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

#define ZELK_CONDITION_KEY_FIELDS(F)                                 \
  F(sourceTypeOrReferenceId, "SourceTypeOrReferenceId", Int, 0)      \
  F(sourceGroup, "SourceGroup", Int, 0)                              \
  F(sourceEntry, "SourceEntry", Int, 0)                              \
  F(sourceId, "SourceId", Int, 0)                                    \
  F(elseGroup, "ElseGroup", Int, 0)                                  \
  F(conditionTypeOrReference, "ConditionTypeOrReference", Int, 0)    \
  F(conditionTarget, "ConditionTarget", Int, 0)                      \
  F(conditionValue1, "ConditionValue1", Int, 0)                      \
  F(conditionValue2, "ConditionValue2", Int, 0)                      \
  F(conditionValue3, "ConditionValue3", Int, 0)

// Comment may be NULL in the world table and keeps NULL through a read and a
// write while it is not typed into.
#define ZELK_CONDITION_FIELDS(F)                     \
  ZELK_CONDITION_KEY_FIELDS(F)                       \
  F(negativeCondition, "NegativeCondition", Int, 0)  \
  F(errorType, "ErrorType", Int, 0)                  \
  F(errorTextId, "ErrorTextId", Int, 0)              \
  F(scriptName, "ScriptName", Text, "")              \
  F(comment, "Comment", NullableText, "")

#define ZELK_BRIEF_CONDITION_FIELDS(F) \
  ZELK_CONDITION_KEY_FIELDS(F)         \
  F(comment, "Comment", Text, "")

#define ZELK_CONDITION_FILTER_FIELDS(F) F(sourceTypeOrReferenceId, Text) F(sourceEntry, Text)

namespace zelk {

// Prints as "ConditionKey(sourceTypeOrReferenceId: 1, sourceGroup: 5, ...)",
// the entity name of the list's activity-log entries.
struct ConditionKey {
  ZELK_LIST_ROW_FIELDS(ConditionKey, ZELK_CONDITION_KEY_FIELDS)
  ::zelk::RowMap toJson() const { return ::zelk::recordToJson(*this); }

  template <class Row>
  static ConditionKey fromEntity(const Row& r) {
    return {r.sourceTypeOrReferenceId, r.sourceGroup,     r.sourceEntry,     r.sourceId,        r.elseGroup,
            r.conditionTypeOrReference, r.conditionTarget, r.conditionValue1, r.conditionValue2, r.conditionValue3};
  }
};

struct ConditionEntity {
  ZELK_RECORD_FIELDS(ConditionEntity, ZELK_CONDITION_FIELDS)
};

struct BriefConditionEntity {
  ZELK_LIST_ROW_FIELDS(BriefConditionEntity, ZELK_BRIEF_CONDITION_FIELDS)
  ConditionKey key() const { return ConditionKey::fromEntity(*this); }

  // "引用 -5" for a reference template, else the type's name or its number.
  QString sourceTypeLabel() const;
  QString conditionTypeLabel() const;
  // ConditionValue1 as its option, its flag names or its number.
  QString conditionValue1Label() const;
};

// The two texts as typed; the repository reads them as whole numbers.
struct ConditionFilter {
  ZELK_FILTER_FIELDS(ConditionFilter, ZELK_CONDITION_FILTER_FIELDS)
};

}  // namespace zelk

#undef ZELK_CONDITION_KEY_FIELDS
#undef ZELK_CONDITION_FIELDS
#undef ZELK_BRIEF_CONDITION_FIELDS
#undef ZELK_CONDITION_FILTER_FIELDS
