// Catalogue keys over the client-data tables that have editors of their own:
// achievements, talents, stats, quest info, areas, emote texts, spells,
// enchantments, item sets, gems and extended costs.
#include "repository/dbc_achievement/achievement_category_repository.hpp"
#include "repository/dbc_achievement/achievement_repository.hpp"
#include "repository/dbc_achievement/area_table_repository.hpp"
#include "repository/dbc_achievement/emote_text_data_repository.hpp"
#include "repository/dbc_achievement/emote_text_repository.hpp"
#include "repository/dbc_achievement/talent_repository.hpp"
#include "repository/dbc_achievement/talent_tab_repository.hpp"
#include "repository/dbc_item/gem_property_repository.hpp"
#include "repository/dbc_item/item_extended_cost_repository.hpp"
#include "repository/dbc_item/item_set_repository.hpp"
#include "repository/dbc_item/spell_item_enchantment_condition_repository.hpp"
#include "repository/dbc_item/spell_item_enchantment_repository.hpp"
#include "repository/dbc_quest_stat/quest_info_repository.hpp"
#include "repository/dbc_quest_stat/scaling_stat_distribution_repository.hpp"
#include "repository/spell/spell_focus_object_repository.hpp"
#include "repository/spell/spell_icon_repository.hpp"
#include "repository/spell/spell_repository.hpp"
#include "widget/picker/icon_text_cell.hpp"
#include "widget/zelk_entity_picker_delegates.hpp"

namespace zelk {

// The row and filter types come from the repository itself, so a column may point at a member of
// BriefAreaTableEntity and a pointer into another row type does not fit. The name is read from the
// zhCN field with no second field given, as in most keys below; spell and spellFocusObject name a
// fallback field as well. The QStringLiteral texts and the column list are put together inside the
// getter, on its first call, not while the program loads. The last column shows continentId as a
// number; it does not look up the map's name.
ZELK_PICKER_KEY(areaTable, AreaTableRepository,
                {.title = QStringLiteral("区域"),
                 .failureText = QStringLiteral("搜索区域失败"),
                 .filters = {{QStringLiteral("区域ID"), "id"}, {QStringLiteral("区域名称"), "name"}},
                 .columns = {fieldColumn(QStringLiteral("编号"), 120, &BriefAreaTableEntity::id),
                             fieldColumn(QStringLiteral("名称"), kFlexible, &BriefAreaTableEntity::areaNameLangZhCN),
                             fieldColumn(QStringLiteral("地区编号"), 120, &BriefAreaTableEntity::continentId)}})

// The rows are emote texts, each naming its emote.
ZELK_PICKER_KEY(emote, EmoteTextRepository,
                {.title = QStringLiteral("表情"),
                 .failureText = QStringLiteral("搜索表情失败"),
                 .filters = {{QStringLiteral("表情ID"), "id"}, {QStringLiteral("表情名称"), "name"}},
                 .columns = {fieldColumn(QStringLiteral("编号"), 120, &BriefEmoteTextEntity::id),
                             fieldColumn(QStringLiteral("名称"), kFlexible, &BriefEmoteTextEntity::name),
                             fieldColumn(QStringLiteral("表情编号"), 120, &BriefEmoteTextEntity::emoteId)}})

ZELK_PICKER_KEY(emoteTextData, EmoteTextDataRepository,
                {.title = QStringLiteral("表情文本内容"),
                 .failureText = QStringLiteral("搜索表情文本内容失败"),
                 .filters = {{QStringLiteral("文本 ID"), "id"}, {QStringLiteral("文本内容"), "text"}},
                 .columns = {fieldColumn(QStringLiteral("编号"), 120, &BriefEmoteTextDataEntity::id),
                             fieldColumn(QStringLiteral("文本"), kFlexible, &BriefEmoteTextDataEntity::textLangZhCN)}})

ZELK_PICKER_KEY(achievement, AchievementRepository,
                {.title = QStringLiteral("成就"),
                 .failureText = QStringLiteral("搜索 Achievement.dbc 成就失败"),
                 .filters = {{QStringLiteral("成就 ID"), "id"}, {QStringLiteral("成就名称"), "title"}},
                 .columns = {fieldColumn(QStringLiteral("编号"), 120, &BriefAchievementEntity::id),
                             fieldColumn(QStringLiteral("名称"), kFlexible, &BriefAchievementEntity::titleLangZhCN),
                             fieldColumn(QStringLiteral("说明"), kFlexible,
                                         &BriefAchievementEntity::descriptionLangZhCN)}})

// Listed in their display order, then by key.
ZELK_PICKER_KEY(achievementCategory, AchievementCategoryRepository,
                {.title = QStringLiteral("成就分类"),
                 .failureText = QStringLiteral("搜索 Achievement_Category.dbc 分类失败"),
                 .filters = {{QStringLiteral("分类 ID"), "id"}, {QStringLiteral("分类名称"), "name"}},
                 .columns = {fieldColumn(QStringLiteral("编号"), 120, &BriefAchievementCategoryEntity::id),
                             fieldColumn(QStringLiteral("名称"), kFlexible,
                                         &BriefAchievementCategoryEntity::nameLangZhCN),
                             fieldColumn(QStringLiteral("父分类"), 120, &BriefAchievementCategoryEntity::parent)}})

// The spell text finds every talent that teaches that spell at any rank.
ZELK_PICKER_KEY(talent, TalentRepository,
                {.title = QStringLiteral("天赋"),
                 .failureText = QStringLiteral("搜索 Talent.dbc 天赋失败"),
                 .filters = {{QStringLiteral("天赋 ID"), "id"}, {QStringLiteral("法术 ID"), "spell"}},
                 .columns = {fieldColumn(QStringLiteral("编号"), 120, &BriefTalentEntity::id),
                             fieldColumn(QStringLiteral("天赋页"), 120, &BriefTalentEntity::tabId),
                             fieldColumn(QStringLiteral("层"), 80, &BriefTalentEntity::tierId),
                             fieldColumn(QStringLiteral("列"), 80, &BriefTalentEntity::columnIndex),
                             fieldColumn(QStringLiteral("第 1 级法术"), 120, &BriefTalentEntity::spellRank0)}})

ZELK_PICKER_KEY(talentTab, TalentTabRepository,
                {.title = QStringLiteral("天赋页"),
                 .failureText = QStringLiteral("搜索 TalentTab.dbc 天赋页失败"),
                 .filters = {{QStringLiteral("天赋页 ID"), "id"}, {QStringLiteral("天赋页名称"), "name"}},
                 .columns = {fieldColumn(QStringLiteral("编号"), 120, &BriefTalentTabEntity::id),
                             fieldColumn(QStringLiteral("名称"), kFlexible, &BriefTalentTabEntity::nameLangZhCN),
                             fieldColumn(QStringLiteral("职业掩码"), 120, &BriefTalentTabEntity::classMask),
                             fieldColumn(QStringLiteral("分类"), 100, &BriefTalentTabEntity::categoryEnumId),
                             fieldColumn(QStringLiteral("页序"), 80, &BriefTalentTabEntity::orderIndex)}})

// The key text reaches the server as typed.
ZELK_PICKER_KEY(scalingStatDistribution, ScalingStatDistributionRepository,
                {.title = QStringLiteral("属性缩放分布"),
                 .failureText = QStringLiteral("搜索缩放分布失败"),
                 .filters = {{QStringLiteral("编号"), "id"}},
                 .columns = {fieldColumn(QStringLiteral("编号"), 120, &BriefScalingStatDistributionEntity::id),
                             textColumn<BriefScalingStatDistributionEntity>(
                                 QStringLiteral("属性分布"), kFlexible,
                                 [](const BriefScalingStatDistributionEntity& row) {
                                   // displayStats() is a method that composes its text from the
                                   // row, so there is no single member for fieldColumn to point at
                                   // and textColumn takes a function instead. The result is a
                                   // std::string, which fromStdString reads as UTF-8. The function
                                   // receives just the row and keeps no state, so it can serve the
                                   // shared delegate for as long as the process runs.
                                   return QString::fromStdString(row.displayStats());
                                 })}})

ZELK_PICKER_KEY(questInfo, QuestInfoRepository,
                {.title = QStringLiteral("任务信息"),
                 .failureText = QStringLiteral("搜索任务信息失败"),
                 .filters = {{QStringLiteral("任务信息ID"), "id"}, {QStringLiteral("信息名称"), "name"}},
                 .columns = {fieldColumn(QStringLiteral("编号"), 120, &BriefQuestInfoEntity::id),
                             fieldColumn(QStringLiteral("名称"), kFlexible, &BriefQuestInfoEntity::infoNameLangZhCN)}})

// The name matches the zhCN or the enUS name; each cell falls back on its own.
ZELK_PICKER_KEY(spell, SpellRepository,
                {.title = QStringLiteral("技能"),
                 .failureText = QStringLiteral("搜索技能失败"),
                 .filters = {{QStringLiteral("编号"), "id"}, {QStringLiteral("名称"), "name"}},
                 .columns = {fieldColumn(QStringLiteral("编号"), 120, &BriefSpellEntity::id),
                             {QStringLiteral("名称"),
                              {},
                              [](const BriefSpellEntity& row) {
                                // This column is written out as a plain initializer because its
                                // cell holds an icon as well as text: the heading, an empty second
                                // member, the cell function, then the width of 240. The members
                                // are positional, so the empty braces must stay or the function
                                // would land in the wrong place. The localised name goes first and
                                // the plain name second: with localeName empty and name
                                // "Fireball", the cell reads "Fireball". The icon depends on
                                // textureFilename alone, whichever name is shown.
                                return iconTextCell(QString::fromStdString(row.textureFilename),
                                                    withFallback(row.localeName, row.name));
                              },
                              240},
                             fallbackColumn(QStringLiteral("子名称"), 120, &BriefSpellEntity::localeSubtext,
                                            &BriefSpellEntity::subtext),
                             fallbackColumn(QStringLiteral("描述"), kFlexible, &BriefSpellEntity::localeDescription,
                                            &BriefSpellEntity::description)}})

ZELK_PICKER_KEY(spellIcon, SpellIconRepository,
                {.title = QStringLiteral("技能图标"),
                 .failureText = QStringLiteral("搜索图标失败"),
                 .filters = {{QStringLiteral("图标ID"), "id"}, {QStringLiteral("文件名"), "name"}},
                 .columns = {fieldColumn(QStringLiteral("编号"), 120, &BriefSpellIconEntity::id),
                             {QStringLiteral("图标文件"),
                              {},
                              [](const BriefSpellIconEntity& row) {
                                // Converted once and kept, since the cell needs the same text
                                // twice.
                                const QString file = QString::fromStdString(row.textureFilename);
                                // The first argument selects the icon and the second is the
                                // caption, as in the spell key above. Here both are the file name,
                                // because an icon row has no other name to show; the caption
                                // therefore still identifies the row by its text.
                                return iconTextCell(file, file);
                              },
                              kFlexible}}})

ZELK_PICKER_KEY(spellFocusObject, SpellFocusObjectRepository,
                {.title = QStringLiteral("法术焦点对象"),
                 .failureText = QStringLiteral("搜索 SpellFocusObject.dbc 失败"),
                 .filters = {{QStringLiteral("焦点 ID"), "id"}, {QStringLiteral("名称"), "name"}},
                 .columns = {fieldColumn(QStringLiteral("ID"), 120, &BriefSpellFocusObjectEntity::id),
                             fallbackColumn(QStringLiteral("名称"), kFlexible, &BriefSpellFocusObjectEntity::nameLangZhCN,
                                            &BriefSpellFocusObjectEntity::nameLangEnUS)}})

ZELK_PICKER_KEY(spellItemEnchantment, SpellItemEnchantmentRepository,
                {.title = QStringLiteral("法术物品附魔"),
                 .failureText = QStringLiteral("搜索法术物品附魔失败"),
                 .filters = {{QStringLiteral("ID"), "id"}, {QStringLiteral("名称"), "name"}},
                 .columns = {fieldColumn(QStringLiteral("ID"), 120, &BriefSpellItemEnchantmentEntity::id),
                             fieldColumn(QStringLiteral("名称"), kFlexible,
                                         &BriefSpellItemEnchantmentEntity::nameLangZhCN)}})

ZELK_PICKER_KEY(spellItemEnchantmentCondition, SpellItemEnchantmentConditionRepository,
                {.title = QStringLiteral("附魔条件"),
                 .failureText = QStringLiteral("搜索 SpellItemEnchantmentCondition.dbc 失败"),
                 .filters = {{QStringLiteral("ID"), "id"}},
                 .columns = {fieldColumn(QStringLiteral("ID"), kFlexible,
                                         &BriefSpellItemEnchantmentConditionEntity::id)}})

ZELK_PICKER_KEY(itemSet, ItemSetRepository,
                {.title = QStringLiteral("物品套装"),
                 .failureText = QStringLiteral("搜索物品套装失败"),
                 .filters = {{QStringLiteral("套装 ID"), "id"}, {QStringLiteral("名称"), "name"}},
                 .columns = {fieldColumn(QStringLiteral("ID"), 120, &BriefItemSetEntity::id),
                             fieldColumn(QStringLiteral("名称"), kFlexible, &BriefItemSetEntity::nameLangZhCN)}})

// The key text reaches the server as typed.
ZELK_PICKER_KEY(gemProperty, GemPropertyRepository,
                {.title = QStringLiteral("宝石属性"),
                 .failureText = QStringLiteral("搜索宝石属性失败"),
                 .filters = {{QStringLiteral("ID"), "id"}},
                 .columns = {fieldColumn(QStringLiteral("ID"), 120, &BriefGemPropertyEntity::id),
                             fieldColumn(QStringLiteral("附魔 ID"), kFlexible, &BriefGemPropertyEntity::enchantId)}})

// The key text reaches the server as typed.
ZELK_PICKER_KEY(itemExtendedCost, ItemExtendedCostRepository,
                {.title = QStringLiteral("选择扩展价格"),
                 .failureText = QStringLiteral("搜索扩展价格失败"),
                 .filters = {{QStringLiteral("编号"), "id"}},
                 .columns = {fieldColumn(QStringLiteral("编号"), 120, &BriefItemExtendedCostEntity::id),
                             fieldColumn(QStringLiteral("荣誉点数"), 120, &BriefItemExtendedCostEntity::honorPoints),
                             fieldColumn(QStringLiteral("竞技场点数"), 120, &BriefItemExtendedCostEntity::arenaPoints),
                             fieldColumn(QStringLiteral("竞技场等级"), kFlexible,
                                         &BriefItemExtendedCostEntity::arenaBracket)},
                 .emptyText = QStringLiteral("暂无数据")})

}  // namespace zelk
