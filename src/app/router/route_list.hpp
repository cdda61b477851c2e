// Every route of the shell's nested stack, in table order:
// R(RouteName, kind, recordKeyField). kind is Menu (no arguments) or Detail
// (an optional record key). The connection page and the shell are the two root
// routes and are not listed here.
#pragma once

// Keeps the shell routes in a single list that each user expands with its own R. The route header
// turns an entry into an enumerator, and the route source turns it into a table row whose index is
// that enumerator's value, so a new entry here reaches both in step. An entry's name also becomes
// its text and the source of its path, so renaming one changes both. Kinds are bare words, and an
// expansion that uses them needs Menu and Detail in scope. Entries have no separators; R supplies
// the comma. Every line but the last needs its trailing backslash.
#define ZELK_SHELL_ROUTES(R)                                          \
  R(DashboardRoute, Menu, "")                                         \
  R(CreatureTemplateListRoute, Menu, "")                              \
  R(ItemTemplateListRoute, Menu, "")                                  \
  R(GameObjectTemplateListRoute, Menu, "")                            \
  R(QuestTemplateListRoute, Menu, "")                                 \
  R(QuestTemplateDetailRoute, Detail, "questTemplateKey")             \
  R(GossipMenuListRoute, Menu, "")                                    \
  R(SmartScriptListRoute, Menu, "")                                   \
  R(SettingRoute, Menu, "")                                           \
  R(CreatureTemplateDetailRoute, Detail, "creatureTemplateKey")       \
  R(SmartScriptDetailRoute, Detail, "scriptKey")                      \
  R(SpellListRoute, Menu, "")                                         \
  R(SpellDetailRoute, Detail, "spellKey")                             \
  R(GameObjectTemplateDetailRoute, Detail, "gameObjectTemplateKey")   \
  R(GossipMenuDetailRoute, Detail, "gossipMenuKey")                   \
  R(ItemTemplateDetailRoute, Detail, "itemTemplateKey")               \
  R(ReferenceLootTemplateListRoute, Menu, "")                         \
  R(ReferenceLootTemplateDetailRoute, Detail, "referenceLootTemplateKey") \
  R(RouteTextListRoute, Menu, "")                                     \
  R(RouteTextDetailRoute, Detail, "pageTextKey")                      \
  R(ConditionListRoute, Menu, "")                                     \
  R(ConditionDetailRoute, Detail, "conditionKey")                     \
  R(AreaTableListRoute, Menu, "")                                     \
  R(AreaTableDetailRoute, Detail, "areaTableKey")                     \
  R(EmoteTextListRoute, Menu, "")                                     \
  R(EmoteTextDetailRoute, Detail, "emoteTextKey")                     \
  R(QuestFactionRewardListRoute, Menu, "")                            \
  R(QuestFactionRewardDetailRoute, Detail, "questFactionRewardKey")   \
  R(QuestSortListRoute, Menu, "")                                     \
  R(QuestSortDetailRoute, Detail, "questSortKey")                     \
  R(QuestInfoListRoute, Menu, "")                                     \
  R(QuestInfoDetailRoute, Detail, "questInfoKey")                     \
  R(ItemExtendedCostListRoute, Menu, "")                              \
  R(ItemExtendedCostDetailRoute, Detail, "itemExtendedCostKey")       \
  R(ScalingStatDistributionListRoute, Menu, "")                       \
  R(ScalingStatDistributionDetailRoute, Detail, "scalingStatDistributionKey") \
  R(SpellItemEnchantmentListRoute, Menu, "")                          \
  R(SpellItemEnchantmentDetailRoute, Detail, "spellItemEnchantmentKey") \
  R(GemPropertyListRoute, Menu, "")                                   \
  R(GemPropertyDetailRoute, Detail, "gemPropertyKey")                 \
  R(GlyphPropertyListRoute, Menu, "")                                 \
  R(GlyphPropertyDetailRoute, Detail, "glyphPropertyKey")             \
  R(TalentListRoute, Menu, "")                                        \
  R(TalentDetailRoute, Detail, "talentKey")                           \
  R(ScalingStatValueListRoute, Menu, "")                              \
  R(ScalingStatValueDetailRoute, Detail, "scalingStatValueKey")       \
  R(CurrencyTypeListRoute, Menu, "")                                  \
  R(CurrencyTypeDetailRoute, Detail, "currencyTypeKey")               \
  R(ItemSetListRoute, Menu, "")                                       \
  R(ItemSetDetailRoute, Detail, "itemSetKey")                         \
  R(AchievementListRoute, Menu, "")                                   \
  R(AchievementDetailRoute, Detail, "achievementKey")                 \
  R(PlayerCreateInfoListRoute, Menu, "")                              \
  R(PlayerCreateInfoDetailRoute, Detail, "playerCreateInfoKey")       \
  R(MoreRoute, Menu, "")
