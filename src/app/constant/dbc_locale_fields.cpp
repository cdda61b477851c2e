/*
 * Defines the accessors of DbcLocaleFields through one macro, a line per field. Each expansion
 * holds its definition in a function-local static, so the first call constructs it and later calls
 * return the same object.
 */
#include "constant/dbc_locale_fields.hpp"

// QStringLiteral needs literals, so table, prefix and label must be written as quoted strings, not
// variables. The member name must match a declaration in the class.
#define ZELK_DBC_LOCALE_FIELD(member, table, prefix, label)                                              \
  const DbcLocaleFieldDefinition& DbcLocaleFields::member() {                                            \
    static const DbcLocaleFieldDefinition field(QStringLiteral(table), QStringLiteral(prefix), QStringLiteral(label)); \
    return field;                                                                                        \
  }

namespace zelk {

// Fields of one table differ only in prefix: the three achievement lines share "dbc_achievement".
ZELK_DBC_LOCALE_FIELD(achievementTitle, "dbc_achievement", "Title_lang", "标题")
ZELK_DBC_LOCALE_FIELD(achievementDescription, "dbc_achievement", "Description_lang", "描述")
ZELK_DBC_LOCALE_FIELD(achievementReward, "dbc_achievement", "Reward_lang", "奖励文本")
ZELK_DBC_LOCALE_FIELD(areaTableAreaName, "dbc_area_table", "AreaName_lang", "区域名称")
ZELK_DBC_LOCALE_FIELD(itemSetName, "dbc_item_set", "Name_lang", "套装名称")
ZELK_DBC_LOCALE_FIELD(questInfoInfoName, "dbc_quest_info", "InfoName_lang", "任务类型名称")
ZELK_DBC_LOCALE_FIELD(questSortSortName, "dbc_quest_sort", "SortName_lang", "任务分类名称")
ZELK_DBC_LOCALE_FIELD(spellName, "dbc_spell", "Name_lang", "法术名称")
ZELK_DBC_LOCALE_FIELD(spellNameSubtext, "dbc_spell", "NameSubtext_lang", "法术副标题")
ZELK_DBC_LOCALE_FIELD(spellDescription, "dbc_spell", "Description_lang", "法术描述")
ZELK_DBC_LOCALE_FIELD(spellAuraDescription, "dbc_spell", "AuraDescription_lang", "光环描述")
ZELK_DBC_LOCALE_FIELD(spellItemEnchantmentName, "dbc_spell_item_enchantment", "Name_lang", "附魔名称")

}  // namespace zelk

#undef ZELK_DBC_LOCALE_FIELD
