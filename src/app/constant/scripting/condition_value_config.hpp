// What the three value columns of a conditions row mean for each condition
// type (and for two types, for the first value): label, editor and whether
// the type uses the value. Pure functions; safe from any thread.
#pragma once

#include <QString>
#include <QtGlobal>

#include <array>
#include <vector>

#include "constant/integer_field_spec.hpp"
#include "constant/scripting/smart_script_constants.hpp"

namespace zelk {

// The kind of record a reference value names (which picker it opens).
enum class ConditionValueReference { achievement, area, creature, faction, gameObject, item, map, quest, skill, spell, title };

// "ConditionValueReference.spell".
QString toString(ConditionValueReference reference);

using ConditionValueSpec = IntegerFieldSpec<ConditionValueReference>;

struct ConditionValueConfig {
  using Spec = ConditionValueSpec;
  std::array<ConditionValueSpec, 3> params{unusedIntegerFieldSpec(), unusedIntegerFieldSpec(),
                                           unusedIntegerFieldSpec()};

  const ConditionValueSpec& value(int number) const { return params[std::size_t(number - 1)]; }
};

// A negative type uses no value; an unlisted one three plain numbers.
ConditionValueConfig conditionValueConfig(qint64 conditionType, qint64 value1);

// The options of the aura-type select: the spell aura types without "none".
const OptionList& kConditionAuraTypeOptions();

const OptionList& kConditionCompareOptions();
const OptionList& kConditionOtherTargetOptions();
const OptionList& kConditionMapDifficultyOptions();
const std::vector<FlagItem>& kConditionReputationRankFlags();
const std::vector<FlagItem>& kConditionClassFlags();
const std::vector<FlagItem>& kConditionRaceFlags();
const std::vector<FlagItem>& kConditionUnitStateFlags();

// ConditionValue1 of a list row as text: its option, its flag names or its number.
QString conditionValue1Label(qint64 conditionType, qint64 value1);

}  // namespace zelk
