// Catalogue keys over the world tables that have editors of their own:
// creatures, items, quests, game objects, loot, texts and random-enchantment groups.
#include "constant/item_enchantment_kind.hpp"
#include "constant/item_quality.hpp"
#include "repository/creature/creature_template_repository.hpp"
#include "repository/game_object/game_object_template_repository.hpp"
#include "repository/item/item_enchantment_template_repository.hpp"
#include "repository/item/item_template_repository.hpp"
#include "repository/loot/loot_template_repositories.hpp"
#include "repository/quest/quest_template_repository.hpp"
#include "repository/text/broadcast_text_repository.hpp"
#include "repository/text/gossip_menu_repository.hpp"
#include "repository/text/npc_text_repository.hpp"
#include "repository/text/page_text_repository.hpp"
#include "repository/text/point_of_interest_repository.hpp"
#include "widget/picker/icon_text_cell.hpp"
#include "widget/zelk_entity_picker_delegates.hpp"

namespace zelk {

namespace {

// The quality colours of the kit; a quality outside its table shows white.
QColor itemNameColor(std::int64_t quality) {
  if (quality < 0 || quality > 7) return QColor(Qt::white);
  return getItemQualityColor(int(quality));
}

// "引用 #" and the reference template, else the item's display name.
template <class Brief>
ZelkEntityPickerColumn<Brief> lootItemColumn() {
  return textColumn<Brief>(QStringLiteral("物品名"), kFlexible, [](const Brief& row) {
    if (row.reference != 0) return QStringLiteral("引用 #") + QString::number(row.reference);
    return QString::fromStdString(row.displayName());
  });
}

// One loot row per row of the table, by Entry then Item; the key is the template.
template <class Repo>
RepositoryPickerKey<Repo> lootKey(QString title, QString failureText, QString keyLabel, double keyWidth) {
  using Brief = typename Repo::BriefType;
  return {.title = std::move(title),
          .failureText = std::move(failureText),
          .filters = {{keyLabel, "entry"}},
          .columns = {fieldColumn(keyLabel, keyWidth, &Brief::entry), lootItemColumn<Brief>()},
          .page = [](const Repo& repository, const LootTemplateFilter& filter,
                     std::int64_t page, AbsentClientTables* noted) { return repository.getBriefLootTemplateRows(filter, page, noted); },
          .count = [](const Repo& repository,
                      const LootTemplateFilter& filter, AbsentClientTables* noted) { return repository.countLootTemplateRows(filter, noted); }};
}

// The repository of the locator when first used, kept from then on.
template <class Repo>
const Repo& heldRepository() {
  static const std::shared_ptr<Repo> held = ServiceLocator::instance().getShared<Repo>();
  return *held;
}

PickerDelegatePtr<BriefItemEnchantmentTemplateEntity> itemEnchantmentGroupDelegate(ItemEnchantmentKind kind,
                                                                                   const QString& title) {
  using Repo = ItemEnchantmentTemplateRepository;
  return repositoryPickerDelegate(RepositoryPickerKey<Repo, BriefItemEnchantmentTemplateEntity,
                                                      ItemEnchantmentTemplateFilter>{
      .title = title,
      .failureText = QStringLiteral("搜索") + title + QStringLiteral("失败"),
      .filters = {{QStringLiteral("组 ID"), "entry"}},
      .columns = {fieldColumn(QStringLiteral("组 ID"), 160, &BriefItemEnchantmentTemplateEntity::entry),
                  fieldColumn(QStringLiteral("有效附魔数"), kFlexible, &BriefItemEnchantmentTemplateEntity::itemCount)},
      .page = [kind](const Repo& repository, const ItemEnchantmentTemplateFilter& filter,
                     std::int64_t page, AbsentClientTables* noted) { return repository.getBriefItemEnchantmentGroups(filter, kind, page, noted); },
      .count = [kind](const Repo& repository, const ItemEnchantmentTemplateFilter& filter, AbsentClientTables* noted) {
        return repository.countItemEnchantmentGroups(filter, kind, noted);
      }});
}

}  // namespace

ZELK_PICKER_KEY(creatureTemplate, CreatureTemplateRepository,
                {.title = QStringLiteral("生物模板"),
                 .failureText = QStringLiteral("搜索生物模板失败"),
                 .filters = {{QStringLiteral("编号"), "entry"}, {QStringLiteral("名称"), "name"}},
                 .columns = {fieldColumn(QStringLiteral("编号"), 120, &BriefCreatureTemplateEntity::entry),
                             textColumn<BriefCreatureTemplateEntity>(
                                 QStringLiteral("名称"), kFlexible,
                                 [](const BriefCreatureTemplateEntity& row) {
                                   return QString::fromStdString(row.displayName());
                                 }),
                             joinedColumn<BriefCreatureTemplateEntity, std::int64_t>(
                                 QStringLiteral("等级"), 120,
                                 {&BriefCreatureTemplateEntity::minLevel, &BriefCreatureTemplateEntity::maxLevel})}})

ZELK_PICKER_KEY(itemTemplate, ItemTemplateRepository,
                {.title = QStringLiteral("物品"),
                 .failureText = QStringLiteral("搜索失败"),
                 .filters = {{QStringLiteral("编号"), "entry"},
                             {QStringLiteral("名称"), "name"},
                             {QStringLiteral("描述"), "description"}},
                 .columns = {fieldColumn(QStringLiteral("编号"), 120, &BriefItemTemplateEntity::entry),
                             {QStringLiteral("名称"),
                              {},
                              [](const BriefItemTemplateEntity& row) {
                                return iconTextCell(QString::fromStdString(row.inventoryIcon),
                                                    QString::fromStdString(row.displayName()),
                                                    itemNameColor(row.quality));
                              },
                              kFlexible},
                             fieldColumn(QStringLiteral("物品等级"), 120, &BriefItemTemplateEntity::itemLevel),
                             fieldColumn(QStringLiteral("需求等级"), 120, &BriefItemTemplateEntity::requiredLevel)}})

ZELK_PICKER_KEY(questTemplate, QuestTemplateRepository,
                {.title = QStringLiteral("任务"),
                 .failureText = QStringLiteral("搜索任务失败"),
                 .filters = {{QStringLiteral("编号"), "id"}, {QStringLiteral("名称"), "title"}},
                 .columns = {fieldColumn(QStringLiteral("编号"), 120, &BriefQuestTemplateEntity::id),
                             textColumn<BriefQuestTemplateEntity>(QStringLiteral("名称"), kFlexible,
                                                                  [](const BriefQuestTemplateEntity& row) {
                                                                    return QString::fromStdString(row.displayTitle());
                                                                  })}})

ZELK_PICKER_KEY(gameObjectTemplate, GameObjectTemplateRepository,
                {.title = QStringLiteral("游戏对象模板"),
                 .failureText = QStringLiteral("搜索游戏对象模板失败"),
                 .filters = {{QStringLiteral("游戏对象 ID"), "entry"}, {QStringLiteral("名称"), "name"}},
                 .columns = {fieldColumn(QStringLiteral("编号"), 120, &BriefGameObjectTemplateEntity::entry),
                             textColumn<BriefGameObjectTemplateEntity>(
                                 QStringLiteral("名称"), kFlexible,
                                 [](const BriefGameObjectTemplateEntity& row) {
                                   return QString::fromStdString(row.displayName());
                                 }),
                             fieldColumn(QStringLiteral("类型"), 120, &BriefGameObjectTemplateEntity::type)}})

const PickerDelegatePtr<BriefReferenceLootTemplateEntity>& ZelkEntityPickerDelegates::referenceLoot() {
  using Repo = ReferenceLootTemplateRepository;
  static const auto delegate = repositoryPickerDelegate(RepositoryPickerKey<Repo>{
      .title = QStringLiteral("关联掉落模板"),
      .failureText = QStringLiteral("搜索关联掉落模板失败"),
      .filters = {{QStringLiteral("模板 ID"), "entry"}},
      .columns = {fieldColumn(QStringLiteral("模板 ID"), 160, &BriefReferenceLootTemplateEntity::entry),
                  lootItemColumn<BriefReferenceLootTemplateEntity>()},
      .page = [](const Repo& repository, const LootTemplateFilter& filter,
                 std::int64_t page, AbsentClientTables* noted) { return repository.getBriefReferenceLootTemplates(filter, page, noted); },
      .count = [](const Repo& repository,
                  const LootTemplateFilter& filter, AbsentClientTables* noted) { return repository.countReferenceLootTemplates(filter, noted); },
      .repository = heldRepository<Repo>});
  return delegate;
}

#define ZELK_LOOT_KEY_(key, Repo, title, failure, label, width, ...)                                   \
  const PickerDelegatePtr<Repo::BriefType>& ZelkEntityPickerDelegates::key() {                         \
    static const auto delegate = [] {                                                                  \
      auto declaration = lootKey<Repo>(QStringLiteral(title), QStringLiteral(failure), QStringLiteral(label), width); \
      __VA_ARGS__                                                                                      \
      return repositoryPickerDelegate(std::move(declaration));                                        \
    }();                                                                                               \
    return delegate;                                                                                   \
  }

ZELK_LOOT_KEY_(creatureLoot, CreatureLootTemplateRepository, "击杀掉落", "搜索掉落模板失败", "掉落编号", 120)
ZELK_LOOT_KEY_(skinningLoot, SkinningLootTemplateRepository, "剥皮掉落", "搜索掉落模板失败", "掉落编号", 120)
ZELK_LOOT_KEY_(pickpocketLoot, PickpocketingLootTemplateRepository, "偷窃掉落", "搜索掉落模板失败", "掉落编号", 120)
ZELK_LOOT_KEY_(gameObjectLoot, GameObjectLootTemplateRepository, "游戏对象掉落模板", "搜索掉落模板失败", "掉落编号",
               120)
ZELK_LOOT_KEY_(disenchantLoot, DisenchantLootTemplateRepository, "分解掉落模板", "搜索分解掉落模板失败", "模板 ID", 160,
               declaration.repository = heldRepository<DisenchantLootTemplateRepository>;)

#undef ZELK_LOOT_KEY_

ZELK_PICKER_KEY(pointOfInterest, PointOfInterestRepository,
                {.title = QStringLiteral("兴趣点"),
                 .failureText = QStringLiteral("搜索兴趣点失败"),
                 .filters = {{QStringLiteral("兴趣点 ID"), "id"}, {QStringLiteral("名称"), "name"}},
                 .columns = {fieldColumn(QStringLiteral("ID"), 120, &BriefPointOfInterestEntity::id),
                             textColumn<BriefPointOfInterestEntity>(QStringLiteral("名称"), kFlexible,
                                                                    [](const BriefPointOfInterestEntity& row) {
                                                                      return QString::fromStdString(row.displayName());
                                                                    })}})

// The text is the male text, or the female one when that is empty.
ZELK_PICKER_KEY(broadcastText, BroadcastTextRepository,
                {.title = QStringLiteral("广播文本"),
                 .failureText = QStringLiteral("搜索广播文本失败"),
                 .filters = {{QStringLiteral("广播文本ID"), "id"}, {QStringLiteral("文本内容"), "text"}},
                 .columns = {fieldColumn(QStringLiteral("编号"), 120, &BriefBroadcastTextEntity::id),
                             fieldColumn(QStringLiteral("文本"), kFlexible, &BriefBroadcastTextEntity::maleText),
                             fieldColumn(QStringLiteral("语言"), 120, &BriefBroadcastTextEntity::languageId)},
                 .page = [](const BroadcastTextRepository& repository, const BroadcastTextFilter& filter,
                            std::int64_t page, AbsentClientTables* noted) { return repository.getBriefBroadcastTexts(filter, page, noted); }})

// One row per menu and text; the key is the menu.
ZELK_PICKER_KEY_OF(gossipMenu, GossipMenuRepository, BriefGossipMenuEntity, GossipMenuFilter,
                   {.title = QStringLiteral("对话菜单"),
                    .failureText = QStringLiteral("搜索对话菜单失败"),
                    .filters = {{QStringLiteral("菜单ID"), "menuId"}, {QStringLiteral("文本内容"), "text"}},
                    .columns = {fieldColumn(QStringLiteral("菜单ID"), 120, &BriefGossipMenuEntity::menuId),
                                fieldColumn(QStringLiteral("文本ID"), 120, &BriefGossipMenuEntity::textId),
                                textColumn<BriefGossipMenuEntity>(QStringLiteral("文本内容"), kFlexible,
                                                                  [](const BriefGossipMenuEntity& row) {
                                                                    return QString::fromStdString(row.text());
                                                                  })},
                    .page = [](const GossipMenuRepository& repository, const GossipMenuFilter& filter,
                               std::int64_t page, AbsentClientTables* noted) { return repository.getBriefGossipMenus(filter, page, noted); },
                    .count = [](const GossipMenuRepository& repository,
                                const GossipMenuFilter& filter, AbsentClientTables* noted) { return repository.countGossipMenus(filter, noted); },
                    .idOf = [](const BriefGossipMenuEntity& row) { return qint64(row.menuId); }})

ZELK_PICKER_KEY(pageText, PageTextRepository,
                {.title = QStringLiteral("页面文本"),
                 .failureText = QStringLiteral("搜索页面文本失败"),
                 .filters = {{QStringLiteral("编号"), "id"}, {QStringLiteral("文本"), "text"}},
                 .columns = {fieldColumn(QStringLiteral("编号"), 120, &BriefPageTextEntity::id),
                             textColumn<BriefPageTextEntity>(QStringLiteral("文本"), kFlexible,
                                                             [](const BriefPageTextEntity& row) {
                                                               return QString::fromStdString(row.displayText());
                                                             })}})

ZELK_PICKER_KEY(npcText, NpcTextRepository,
                {.title = QStringLiteral("NPC 文本"),
                 .failureText = QStringLiteral("搜索NPC文本失败"),
                 .filters = {{QStringLiteral("ID"), "id"}, {QStringLiteral("文本内容"), "text"}},
                 .columns = {fieldColumn(QStringLiteral("ID"), 120, &BriefNpcTextEntity::id),
                             textColumn<BriefNpcTextEntity>(QStringLiteral("文本（text0_0 / text0_1）"), kFlexible,
                                                            [](const BriefNpcTextEntity& row) {
                                                              return QString::fromStdString(row.displayText());
                                                            })}})

const PickerDelegatePtr<BriefItemEnchantmentTemplateEntity>& ZelkEntityPickerDelegates::randomSuffixGroup() {
  static const auto delegate = itemEnchantmentGroupDelegate(ItemEnchantmentKind::randomSuffix, QStringLiteral("随机后缀组"));
  return delegate;
}

const PickerDelegatePtr<BriefItemEnchantmentTemplateEntity>& ZelkEntityPickerDelegates::randomPropertyGroup() {
  static const auto delegate =
      itemEnchantmentGroupDelegate(ItemEnchantmentKind::randomProperty, QStringLiteral("随机属性组"));
  return delegate;
}

}  // namespace zelk
