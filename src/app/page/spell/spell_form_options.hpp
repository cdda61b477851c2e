// The choices of the spell form: the option maps of its selects and the flag
// lists of its mask fields, in the order they are offered. Values are those
// of the unsigned 32-bit masks (bit 31 is 2147483648; 生命值 of the power
// types is 4294967294); the form maps them to and from the signed columns.
#pragma once

#include <vector>

#include "constant/flag_item.hpp"
#include "widget/editor/form_builder.hpp"

namespace zelk::spell_form {

const SelectOptionsPtr& spellMechanicOptions();
const SelectOptionsPtr& spellDefenseTypeOptions();
const SelectOptionsPtr& spellDispelTypeOptions();
const SelectOptionsPtr& spellPreventionTypeOptions();
const SelectOptionsPtr& spellClassSetOptions();
const SelectOptionsPtr& creatureTypeOptions();
const SelectOptionsPtr& spellAuraStateOptions();
const SelectOptionsPtr& powerTypeOptions();
const SelectOptionsPtr& itemClassOptions();
const SelectOptionsPtr& reputationRankOptions();
const std::vector<FlagItem>& spellSchoolFlags();
const std::vector<FlagItem>& spellTargetFlags();
const std::vector<FlagItem>& spellFacingCasterFlags();
const std::vector<FlagItem>& spellInterruptFlags();
const std::vector<FlagItem>& spellAuraInterruptFlags();
const std::vector<FlagItem>& spellChannelInterruptFlags();
const std::vector<FlagItem>& spellAttributesFlags();
const std::vector<FlagItem>& spellAttributesExFlags();
const std::vector<FlagItem>& spellAttributesExBFlags();
const std::vector<FlagItem>& spellAttributesExCFlags();
const std::vector<FlagItem>& spellAttributesExDFlags();
const std::vector<FlagItem>& spellAttributesExEFlags();
const std::vector<FlagItem>& spellAttributesExFFlags();
const std::vector<FlagItem>& spellAttributesExGFlags();
const std::vector<FlagItem>& spellProcTypeFlags();
const std::vector<FlagItem>& inventoryTypeFlags();
const std::vector<FlagItem>& shapeshiftFormFlags();
const std::vector<FlagItem>& bitFlags32();

}  // namespace zelk::spell_form
