// What the numbers of a smart-script line mean: the names of its source,
// event, action and target types, the event types each source type may use,
// the flag lists of its masks, and per type the description of each of its
// parameter columns (label, editor, whether the type uses it). Pure data and
// pure functions; safe from any thread.
#pragma once

#include <QString>
#include <QtGlobal>

#include <array>
#include <utility>
#include <vector>

#include "constant/flag_item.hpp"
#include "constant/integer_field_spec.hpp"

namespace zelk {

// Value and text pairs, in the order a select offers them.
using OptionList = std::vector<std::pair<qint64, QString>>;

// The text of a value in a name map, or unknownValueText when it has none.
QString optionText(const OptionList& options, qint64 value);

const OptionList& kSmartSourceTypeNames();
const OptionList& kSmartEventTypeNames();
const OptionList& kSmartActionTypeNames();
const OptionList& kSmartTargetTypeNames();

// The event types a line of that source type may use, in name-map order;
// empty for a source type without a name.
OptionList smartEventTypesForSource(qint64 sourceType);

const OptionList& kYesNoOptions();
const OptionList& kSmartAliveStateOptions();

const std::vector<FlagItem>& kSmartEventPhaseFlags();
const std::vector<FlagItem>& kSmartEventFlags();
const std::vector<FlagItem>& kSmartCastFlags();
const std::vector<FlagItem>& kSmartUnitFlags();
const std::vector<FlagItem>& kSmartNpcFlags();
const std::vector<FlagItem>& kSmartDynamicFlags();
const std::vector<FlagItem>& kSmartGameObjectFlags();

// The kind of record a reference parameter names (which picker it opens).
enum class SmartParameterReference {
  area,
  cinematicSequence,
  creature,
  creatureDisplay,
  emote,
  factionTemplate,
  gameObject,
  gossipMenu,
  item,
  map,
  npcText,
  quest,
  spell,
  taxiPath,
  textEmote,
  waypointPath,
};

// "SmartParameterReference.spell".
QString toString(SmartParameterReference reference);

using SmartParameterSpec = IntegerFieldSpec<SmartParameterReference>;

// The descriptions of one type's six parameter columns, in column order
// (targets use only the first four).
struct SmartParameterGroupConfig {
  using Spec = SmartParameterSpec;
  std::array<SmartParameterSpec, 6> params{unusedIntegerFieldSpec(), unusedIntegerFieldSpec(),
                                           unusedIntegerFieldSpec(), unusedIntegerFieldSpec(),
                                           unusedIntegerFieldSpec(), unusedIntegerFieldSpec()};

  const SmartParameterSpec& param(int number) const { return params[std::size_t(number - 1)]; }
};

// Any number, negative ones included; an unlisted type uses no parameter.
SmartParameterGroupConfig smartEventParameterConfig(qint64 eventType);
SmartParameterGroupConfig smartActionParameterConfig(qint64 actionType);
SmartParameterGroupConfig smartTargetParameterConfig(qint64 targetType);

}  // namespace zelk
