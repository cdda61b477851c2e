// The catalogue keys of the spell range and duration pickers, the spell form's
// 施法范围 and 持续时间 fields. Each getter returns the same delegate on every read.
#pragma once

#include "entity/spell/spell_duration_entity.hpp"
#include "entity/spell/spell_range_entity.hpp"
#include "widget/picker/repository_picker_delegate.hpp"

namespace zelk {

class SpellLookupPickerDelegates {
 public:
  SpellLookupPickerDelegates() = delete;

  static const PickerDelegatePtr<BriefSpellRangeEntity>& spellRange();
  static const PickerDelegatePtr<BriefSpellDurationEntity>& spellDuration();
};

}  // namespace zelk
