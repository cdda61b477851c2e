// Records of zelk.dbc_spell_item_enchantment_condition, the client's
// enchantment conditions (five slots of operand types, operands, operators
// and logic codes): the full row, the picker's list row (the ID) and its filter.
#pragma once

#include "entity/zelk_record.hpp"
#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

#define ZELK_SPELL_ITEM_ENCHANTMENT_CONDITION_FIELDS(F)       \
  F(id, "ID", Int, 0)                                         \
  ZELK_NUMBERED_FIELDS_FROM(F, 0, 4, ltOperandType, "Lt_operandType", Int, 0) \
  ZELK_NUMBERED_FIELDS_FROM(F, 0, 4, ltOperand, "Lt_operand", Int, 0)         \
  ZELK_NUMBERED_FIELDS_FROM(F, 0, 4, operator, "Operator", Int, 0)            \
  ZELK_NUMBERED_FIELDS_FROM(F, 0, 4, rtOperandType, "Rt_operandType", Int, 0) \
  ZELK_NUMBERED_FIELDS_FROM(F, 0, 4, rtOperand, "Rt_operand", Int, 0)         \
  ZELK_NUMBERED_FIELDS_FROM(F, 0, 4, logic, "Logic", Int, 0)

#define ZELK_BRIEF_SPELL_ITEM_ENCHANTMENT_CONDITION_FIELDS(F) F(id, "ID", Int, 0)

namespace zelk {

struct SpellItemEnchantmentConditionEntity {
  ZELK_RECORD_FIELDS(SpellItemEnchantmentConditionEntity, ZELK_SPELL_ITEM_ENCHANTMENT_CONDITION_FIELDS)
};

struct BriefSpellItemEnchantmentConditionEntity {
  ZELK_LIST_ROW_FIELDS(BriefSpellItemEnchantmentConditionEntity, ZELK_BRIEF_SPELL_ITEM_ENCHANTMENT_CONDITION_FIELDS)
};

struct SpellItemEnchantmentConditionFilter {
  ZELK_FILTER_FIELDS(SpellItemEnchantmentConditionFilter, ZELK_ID_ONLY_FILTER_FIELDS)
};

}  // namespace zelk

#undef ZELK_SPELL_ITEM_ENCHANTMENT_CONDITION_FIELDS
#undef ZELK_BRIEF_SPELL_ITEM_ENCHANTMENT_CONDITION_FIELDS
