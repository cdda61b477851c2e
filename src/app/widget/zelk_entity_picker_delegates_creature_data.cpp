// Catalogue keys over client data about creatures and game objects, and the
// world table of creature immunity sets.
#include "repository/reference_creature/creature_display_info_repository.hpp"
#include "repository/reference_creature/creature_immunity_repository.hpp"
#include "repository/reference_creature/creature_movement_info_repository.hpp"
#include "repository/reference_creature/creature_spell_data_repository.hpp"
#include "repository/reference_creature/vehicle_repository.hpp"
#include "repository/reference_object/destructible_model_data_repository.hpp"
#include "repository/reference_object/game_object_art_kit_repository.hpp"
#include "repository/reference_object/game_object_display_info_repository.hpp"
#include "widget/zelk_entity_picker_delegates.hpp"

namespace zelk {

// The macro expands to the whole body of ZelkEntityPickerDelegates::creatureDisplayInfo(), so it
// must stand inside namespace zelk and takes no semicolon. The braces do not shield their commas
// from the preprocessor; the variadic parameter gathers the pieces again and places them after
// RepositoryPickerKey<...> as one initializer. Its designated members must follow the order in
// which the struct declares them: title, failureText, filters, columns. A filter pairs a label
// with a plain field name, here "id" and "modelName", and a label can be reworded without touching
// that name. Columns take a fixed width such as 120, or kFlexible.
ZELK_PICKER_KEY(creatureDisplayInfo, CreatureDisplayInfoRepository,
                {.title = QStringLiteral("生物显示信息"),
                 .failureText = QStringLiteral("搜索生物显示信息失败"),
                 .filters = {{QStringLiteral("显示信息 ID"), "id"}, {QStringLiteral("模型名称"), "modelName"}},
                 .columns = {fieldColumn(QStringLiteral("编号"), 120, &BriefCreatureDisplayInfoEntity::id),
                             fieldColumn(QStringLiteral("模型 ID"), 120, &BriefCreatureDisplayInfoEntity::modelId),
                             fieldColumn(QStringLiteral("模型名称"), kFlexible,
                                         &BriefCreatureDisplayInfoEntity::modelName)}})

ZELK_PICKER_KEY(creatureSpellData, CreatureSpellDataRepository,
                {.title = QStringLiteral("宠物技能"),
                 .failureText = QStringLiteral("搜索宠物技能失败"),
                 .filters = {{QStringLiteral("编号"), "id"}, {QStringLiteral("技能名称"), "spell"}},
                 .columns = {fieldColumn(QStringLiteral("编号"), 120, &BriefCreatureSpellDataEntity::id),
                             fieldColumn(QStringLiteral("技能1"), kFlexible, &BriefCreatureSpellDataEntity::spellName1),
                             fieldColumn(QStringLiteral("技能2"), kFlexible, &BriefCreatureSpellDataEntity::spellName2),
                             fieldColumn(QStringLiteral("技能3"), kFlexible, &BriefCreatureSpellDataEntity::spellName3),
                             fieldColumn(QStringLiteral("技能4"), kFlexible,
                                         &BriefCreatureSpellDataEntity::spellName4)}})

ZELK_PICKER_KEY(creatureMovementInfo, CreatureMovementInfoRepository,
                {.title = QStringLiteral("生物移动信息"),
                 .failureText = QStringLiteral("搜索生物移动信息失败"),
                 .filters = {{QStringLiteral("编号"), "id"}},
                 .columns = {fieldColumn(QStringLiteral("编号"), 120, &BriefCreatureMovementInfoEntity::id),
                             fieldColumn(QStringLiteral("平滑转向追逐速率"), kFlexible,
                                         &BriefCreatureMovementInfoEntity::smoothFacingChaseRate)}})

ZELK_PICKER_KEY(creatureImmunity, CreatureImmunityRepository,
                {.title = QStringLiteral("生物免疫配置"),
                 .failureText = QStringLiteral("搜索生物免疫配置失败"),
                 .filters = {{QStringLiteral("配置 ID"), "id"}, {QStringLiteral("注释"), "comment"}},
                 .columns = {fieldColumn(QStringLiteral("配置 ID"), 120, &BriefCreatureImmunityEntity::id),
                             fieldColumn(QStringLiteral("法术学派掩码"), 120, &BriefCreatureImmunityEntity::schoolMask),
                             fieldColumn(QStringLiteral("机制掩码"), 120, &BriefCreatureImmunityEntity::mechanicsMask),
                             joinedColumn<BriefCreatureImmunityEntity, std::int64_t>(
                                 QStringLiteral("AoE / 链式"), 120,
                                 {&BriefCreatureImmunityEntity::immuneAoE, &BriefCreatureImmunityEntity::immuneChain}),
                             fieldColumn(QStringLiteral("注释"), kFlexible, &BriefCreatureImmunityEntity::comment)}})

ZELK_PICKER_KEY(gameObjectArtKit, GameObjectArtKitRepository,
                {.title = QStringLiteral("游戏对象 ArtKit"),
                 .failureText = QStringLiteral("搜索 GameObjectArtKit.dbc 失败"),
                 .filters = {{QStringLiteral("ArtKit ID"), "id"}, {QStringLiteral("资源路径"), "path"}},
                 .columns = {fieldColumn(QStringLiteral("ID"), 120, &BriefGameObjectArtKitEntity::id),
                             fieldColumn(QStringLiteral("纹理"), kFlexible,
                                         &BriefGameObjectArtKitEntity::textureVariation0),
                             fieldColumn(QStringLiteral("附加模型"), kFlexible,
                                         &BriefGameObjectArtKitEntity::attachModel0)}})

ZELK_PICKER_KEY(gameObjectDisplayInfo, GameObjectDisplayInfoRepository,
                {.title = QStringLiteral("游戏对象显示信息"),
                 .failureText = QStringLiteral("搜索 GameObjectDisplayInfo.dbc 失败"),
                 .filters = {{QStringLiteral("显示 ID"), "id"}, {QStringLiteral("模型名称"), "modelName"}},
                 .columns = {fieldColumn(QStringLiteral("ID"), 120, &BriefGameObjectDisplayInfoEntity::id),
                             fieldColumn(QStringLiteral("模型名称"), kFlexible,
                                         &BriefGameObjectDisplayInfoEntity::modelName)}})

ZELK_PICKER_KEY(destructibleModelData, DestructibleModelDataRepository,
                {.title = QStringLiteral("可破坏模型数据"),
                 .failureText = QStringLiteral("搜索 DestructibleModelData.dbc 失败"),
                 .filters = {{QStringLiteral("模型数据 ID"), "id"}},
                 .columns = {fieldColumn(QStringLiteral("ID"), 120, &BriefDestructibleModelDataEntity::id),
                             fieldColumn(QStringLiteral("状态 1 WMO"), kFlexible,
                                         &BriefDestructibleModelDataEntity::state1Wmo),
                             fieldColumn(QStringLiteral("状态 2 WMO"), kFlexible,
                                         &BriefDestructibleModelDataEntity::state2Wmo),
                             fieldColumn(QStringLiteral("状态 3 WMO"), kFlexible,
                                         &BriefDestructibleModelDataEntity::state3Wmo)}})

ZELK_PICKER_KEY(vehicle, VehicleRepository,
                {.title = QStringLiteral("载具"),
                 .failureText = QStringLiteral("搜索载具失败"),
                 .filters = {{QStringLiteral("载具ID"), "id"}},
                 .columns = {fieldColumn(QStringLiteral("编号"), 120, &BriefVehicleEntity::id),
                             fieldColumn(QStringLiteral("标识"), 120, &BriefVehicleEntity::flags),
                             fieldColumn(QStringLiteral("转向速度"), kFlexible, &BriefVehicleEntity::turnSpeed)}})

}  // namespace zelk
