// What the codes of a conditions row mean: source types, condition types,
// spell-cast failures and custom error texts by name, the number of condition
// targets a source type offers, and the check that refuses to write a type
// the server core does not load. Pure data and functions.
#pragma once

#include <optional>

#include <QString>
#include <QtGlobal>

#include "constant/scripting/smart_script_constants.hpp"
#include "entity/scripting/condition_entity.hpp"

namespace zelk {

const OptionList& kConditionSourceTypeOptions();
const OptionList& kConditionTypeOptions();
const OptionList& kConditionErrorTypeOptions();
const OptionList& kConditionErrorTextOptions();

// No source or condition type: a new row's, offered by both lists.
inline constexpr qint64 kConditionTypeNone = 0;

// The spell-cast failure that enables the custom error text.
inline constexpr qint64 kConditionCustomErrorType = 172;

// 3 for SmartAI events, 2 for the sources with a second target, else 1.
int conditionTargetCount(qint64 sourceType);

// "目标 0" .. "目标 n-1" for the targets the source type offers (one for a
// reference template).
OptionList conditionTargetOptions(qint64 sourceType);

// Throws RefusedInputException when the record names a source or condition
// type its list does not offer, or a reference template with a group or
// entry. A type the stored row already holds (stored) passes: a row the
// editor cannot name is kept as it is, not refused on its next save.
void requireWriteableConditionType(const ConditionEntity& record,
                                   const std::optional<ConditionEntity>& stored = std::nullopt);

// "引用 -5" for a negative value, else the name in `options` or the number.
QString conditionTypeLabel(qint64 value, const OptionList& options);

}  // namespace zelk
