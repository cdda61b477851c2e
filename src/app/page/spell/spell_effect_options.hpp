// The named numbers of the spell form's effect sections: effect, aura and
// implicit target types, and the misc-value maps some effect and aura types
// give their misc values.
#pragma once

#include <vector>

#include "constant/flag_item.hpp"
#include "widget/editor/form_builder.hpp"

namespace zelk::spell_form {

const SelectOptionsPtr& spellEffectTypeOptions();
const SelectOptionsPtr& spellAuraTypeOptions();
const SelectOptionsPtr& spellImplicitTargetOptions();
const SelectOptionsPtr& miscValueStatOptions();
const SelectOptionsPtr& speedTypeOptions();
const SelectOptionsPtr& shapeshiftFormOptions();
const SelectOptionsPtr& attackPowerTypeOptions();
const SelectOptionsPtr& spellModOpOptions();
const SelectOptionsPtr& miscValuePowerTypeOptions();
const SelectOptionsPtr& statTypeOptions();

}  // namespace zelk::spell_form
