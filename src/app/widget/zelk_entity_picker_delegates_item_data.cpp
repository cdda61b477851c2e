// Catalogue keys over client lookup data about items.
#include "repository/reference_item/currency_category_repository.hpp"
#include "repository/reference_item/dbc_item_repository.hpp"
#include "repository/reference_item/item_display_info_repository.hpp"
#include "repository/reference_item/item_limit_category_repository.hpp"
#include "repository/reference_item/item_purchase_group_repository.hpp"
#include "repository/reference_item/item_random_properties_repository.hpp"
#include "repository/reference_item/item_random_suffix_repository.hpp"
#include "repository/reference_item/item_visuals_repository.hpp"
#include "repository/reference_item/lock_repository.hpp"
#include "repository/reference_item/totem_category_repository.hpp"
#include "widget/picker/icon_text_cell.hpp"
#include "widget/zelk_entity_picker_delegates.hpp"

namespace zelk {

// Weapons, shields, held off-hand items, thrown and ranged weapons only.
ZELK_PICKER_KEY(handEquippableDbcItem, DbcItemRepository,
                {.title = QStringLiteral("可持握物品"),
                 .failureText = QStringLiteral("搜索 Item.dbc 物品失败"),
                 .filters = {{QStringLiteral("物品 ID"), "id"}},
                 .columns = {fieldColumn(QStringLiteral("物品 ID"), 140, &BriefDbcItemEntity::id),
                             joinedColumn<BriefDbcItemEntity, std::int64_t>(
                                 QStringLiteral("类 / 子类"), 140,
                                 {&BriefDbcItemEntity::classId, &BriefDbcItemEntity::subclassId}),
                             fieldColumn(QStringLiteral("装备位置"), 120, &BriefDbcItemEntity::inventoryType),
                             fieldColumn(QStringLiteral("显示 ID"), kFlexible, &BriefDbcItemEntity::displayInfoId)},
                 .flags = {"handEquippableOnly"}})

ZELK_PICKER_KEY(itemRandomSuffix, ItemRandomSuffixRepository,
                {.title = QStringLiteral("随机后缀"),
                 .failureText = QStringLiteral("搜索随机后缀失败"),
                 .filters = {{QStringLiteral("后缀ID"), "id"}, {QStringLiteral("后缀名称"), "name"}},
                 .columns = {fieldColumn(QStringLiteral("编号"), 120, &BriefItemRandomSuffixEntity::id),
                             fieldColumn(QStringLiteral("名称"), kFlexible, &BriefItemRandomSuffixEntity::nameLangZhCN),
                             fieldColumn(QStringLiteral("内部名称"), kFlexible,
                                         &BriefItemRandomSuffixEntity::internalName)}})

ZELK_PICKER_KEY(itemRandomProperties, ItemRandomPropertiesRepository,
                {.title = QStringLiteral("随机属性"),
                 .failureText = QStringLiteral("搜索随机属性失败"),
                 .filters = {{QStringLiteral("属性ID"), "id"}, {QStringLiteral("属性名称"), "name"}},
                 .columns = {fieldColumn(QStringLiteral("编号"), 120, &BriefItemRandomPropertiesEntity::id),
                             fallbackColumn(QStringLiteral("名称"), kFlexible,
                                            &BriefItemRandomPropertiesEntity::nameLangZhCN,
                                            &BriefItemRandomPropertiesEntity::name)}})

ZELK_PICKER_KEY(itemDisplayInfo, ItemDisplayInfoRepository,
                {.title = QStringLiteral("物品显示信息"),
                 .failureText = QStringLiteral("搜索显示信息失败"),
                 .filters = {{QStringLiteral("显示信息ID"), "id"}, {QStringLiteral("模型名称"), "name"}},
                 .columns = {fieldColumn(QStringLiteral("编号"), 120, &BriefItemDisplayInfoEntity::id),
                             fieldColumn(QStringLiteral("模型名称"), kFlexible, &BriefItemDisplayInfoEntity::modelName0),
                             {QStringLiteral("图标"),
                              {},
                              [](const BriefItemDisplayInfoEntity& row) {
                                const QString icon = QString::fromStdString(row.inventoryIcon0);
                                return iconTextCell(icon, icon);
                              },
                              kFlexible}}})

ZELK_PICKER_KEY(itemPurchaseGroup, ItemPurchaseGroupRepository,
                {.title = QStringLiteral("选择物品购买组"),
                 .failureText = QStringLiteral("搜索物品购买组失败"),
                 .filters = {{QStringLiteral("编号"), "id"}, {QStringLiteral("名称"), "name"}},
                 .columns = {fieldColumn(QStringLiteral("编号"), 120, &BriefItemPurchaseGroupEntity::id),
                             fieldColumn(QStringLiteral("名称"), kFlexible,
                                         &BriefItemPurchaseGroupEntity::nameLangZhCN)},
                 .emptyText = QStringLiteral("暂无数据")})

ZELK_PICKER_KEY(itemLimitCategory, ItemLimitCategoryRepository,
                {.title = QStringLiteral("物品限制类别"),
                 .failureText = QStringLiteral("搜索物品限制类别失败"),
                 .filters = {{QStringLiteral("ID"), "id"}, {QStringLiteral("名称"), "name"}},
                 .columns = {fieldColumn(QStringLiteral("ID"), 120, &BriefItemLimitCategoryEntity::id),
                             fieldColumn(QStringLiteral("名称"), kFlexible, &BriefItemLimitCategoryEntity::name),
                             fieldColumn(QStringLiteral("数量"), 120, &BriefItemLimitCategoryEntity::quantity)}})

ZELK_PICKER_KEY(totemCategory, TotemCategoryRepository,
                {.title = QStringLiteral("图腾类别"),
                 .failureText = QStringLiteral("搜索图腾类别失败"),
                 .filters = {{QStringLiteral("ID"), "id"}, {QStringLiteral("名称"), "name"}},
                 .columns = {fieldColumn(QStringLiteral("ID"), 120, &BriefTotemCategoryEntity::id),
                             fieldColumn(QStringLiteral("名称"), kFlexible, &BriefTotemCategoryEntity::name)}})

ZELK_PICKER_KEY(currencyCategory, CurrencyCategoryRepository,
                {.title = QStringLiteral("货币分类"),
                 .failureText = QStringLiteral("搜索 CurrencyCategory.dbc 货币分类失败"),
                 .filters = {{QStringLiteral("分类 ID"), "id"}, {QStringLiteral("分类名称"), "name"}},
                 .columns = {fieldColumn(QStringLiteral("编号"), 120, &BriefCurrencyCategoryEntity::id),
                             fieldColumn(QStringLiteral("名称"), kFlexible, &BriefCurrencyCategoryEntity::nameLangZhCN),
                             fieldColumn(QStringLiteral("标志"), 120, &BriefCurrencyCategoryEntity::flags)}})

ZELK_PICKER_KEY(itemVisuals, ItemVisualsRepository,
                {.title = QStringLiteral("物品视觉"),
                 .failureText = QStringLiteral("搜索 ItemVisuals.dbc 失败"),
                 .filters = {{QStringLiteral("ID"), "id"}},
                 .columns = {fieldColumn(QStringLiteral("ID"), 120, &BriefItemVisualsEntity::id),
                             fieldColumn(QStringLiteral("视觉效果槽 0"), kFlexible, &BriefItemVisualsEntity::slot0),
                             fieldColumn(QStringLiteral("视觉效果槽 1"), kFlexible, &BriefItemVisualsEntity::slot1),
                             fieldColumn(QStringLiteral("视觉效果槽 2"), kFlexible, &BriefItemVisualsEntity::slot2),
                             fieldColumn(QStringLiteral("视觉效果槽 3"), kFlexible, &BriefItemVisualsEntity::slot3),
                             fieldColumn(QStringLiteral("视觉效果槽 4"), kFlexible, &BriefItemVisualsEntity::slot4)}})

ZELK_PICKER_KEY(lock, LockRepository,
                {.title = QStringLiteral("锁"),
                 .failureText = QStringLiteral("搜索锁失败"),
                 .filters = {{QStringLiteral("锁ID"), "id"}},
                 .columns = {fieldColumn(QStringLiteral("编号"), 120, &BriefLockEntity::id),
                             fieldColumn(QStringLiteral("类型"), 120, &BriefLockEntity::type0),
                             fieldColumn(QStringLiteral("索引"), 120, &BriefLockEntity::index0),
                             fieldColumn(QStringLiteral("技能"), kFlexible, &BriefLockEntity::skill0)}})

}  // namespace zelk
