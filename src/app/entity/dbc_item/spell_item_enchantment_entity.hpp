// Records of zelk.dbc_spell_item_enchantment, the client's item enchantments
// (charges, three effect slots, the name in 16 locales, visual, flags, source
// gem, condition, required skill and level): the full row, the list and
// picker row with its effect labels, and the list filter.
#pragma once

#include <string>

#include "entity/zelk_record.hpp"
#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

#define ZELK_SPELL_ITEM_ENCHANTMENT_FIELDS(F)                    \
  F(id, "ID", Int, 0)                                            \
  F(charges, "Charges", Int, 0)                                  \
  ZELK_NUMBERED_FIELDS_FROM(F, 0, 2, effect, "Effect", Int, 0)                   \
  ZELK_NUMBERED_FIELDS_FROM(F, 0, 2, effectPointsMin, "EffectPointsMin", Int, 0) \
  ZELK_NUMBERED_FIELDS_FROM(F, 0, 2, effectPointsMax, "EffectPointsMax", Int, 0) \
  ZELK_NUMBERED_FIELDS_FROM(F, 0, 2, effectArg, "EffectArg", Int, 0)             \
  ZELK_LOCALE_FIELDS(F, nameLang, "Name_lang")                   \
  F(nameLangFlags, "Name_lang_Flags", Int, 0)                    \
  F(itemVisual, "ItemVisual", Int, 0)                            \
  F(flags, "Flags", Int, 0)                                      \
  F(srcItemId, "Src_itemID", Int, 0)                             \
  F(conditionId, "Condition_ID", Int, 0)                         \
  F(requiredSkillId, "RequiredSkillID", Int, 0)                  \
  F(requiredSkillRank, "RequiredSkillRank", Int, 0)              \
  F(minLevel, "MinLevel", Int, 0)

#define ZELK_BRIEF_SPELL_ITEM_ENCHANTMENT_FIELDS(F) \
  F(id, "ID", Int, 0)                               \
  F(charges, "Charges", Int, 0)                     \
  ZELK_NUMBERED_FIELDS_FROM(F, 0, 2, effect, "Effect", Int, 0)      \
  F(nameLangZhCN, "Name_lang_zhCN", Text, "")

#define ZELK_SPELL_ITEM_ENCHANTMENT_FILTER_FIELDS(F) F(id, Text) F(name, Text)

namespace zelk {

// The name of an enchantment effect type, or the value in decimal when it has none.
std::string spellItemEnchantmentEffectLabel(std::int64_t effect);

struct SpellItemEnchantmentEntity {
  ZELK_RECORD_FIELDS(SpellItemEnchantmentEntity, ZELK_SPELL_ITEM_ENCHANTMENT_FIELDS)
};

struct BriefSpellItemEnchantmentEntity {
  ZELK_LIST_ROW_FIELDS(BriefSpellItemEnchantmentEntity, ZELK_BRIEF_SPELL_ITEM_ENCHANTMENT_FIELDS)

  std::string effect0Label() const { return spellItemEnchantmentEffectLabel(effect0); }
  std::string effect1Label() const { return spellItemEnchantmentEffectLabel(effect1); }
  std::string effect2Label() const { return spellItemEnchantmentEffectLabel(effect2); }
};

struct SpellItemEnchantmentFilter {
  ZELK_FILTER_FIELDS(SpellItemEnchantmentFilter, ZELK_SPELL_ITEM_ENCHANTMENT_FILTER_FIELDS)
};

}  // namespace zelk

#undef ZELK_SPELL_ITEM_ENCHANTMENT_FIELDS
#undef ZELK_BRIEF_SPELL_ITEM_ENCHANTMENT_FIELDS
#undef ZELK_SPELL_ITEM_ENCHANTMENT_FILTER_FIELDS
