// Catalogue keys over the client data of the world: maps, liquids, lights,
// sounds, titles, holidays, taxi paths, cinematics, factions, skills and emotes.
#include "repository/reference_creature/dbc_emote_repository.hpp"
#include "repository/reference_world/char_title_repository.hpp"
#include "repository/reference_world/cinematic_sequence_repository.hpp"
#include "repository/reference_world/dbc_faction_repository.hpp"
#include "repository/reference_world/dbc_faction_template_repository.hpp"
#include "repository/reference_world/holiday_repository.hpp"
#include "repository/reference_world/light_repository.hpp"
#include "repository/reference_world/liquid_type_repository.hpp"
#include "repository/reference_world/map_info_repository.hpp"
#include "repository/reference_world/skill_line_repository.hpp"
#include "repository/reference_world/sound_ambience_repository.hpp"
#include "repository/reference_world/sound_provider_preferences_repository.hpp"
#include "repository/reference_world/taxi_path_repository.hpp"
#include "repository/reference_world/zone_intro_music_repository.hpp"
#include "repository/reference_world/zone_music_repository.hpp"
#include "widget/zelk_entity_picker_delegates.hpp"

namespace zelk {

// Every map, whatever its instance type.
ZELK_PICKER_KEY(map, MapInfoRepository,
                {.title = QStringLiteral("地图"),
                 .failureText = QStringLiteral("搜索地图失败"),
                 .filters = {{QStringLiteral("地图ID"), "id"}, {QStringLiteral("地图名称"), "name"}},
                 .columns = {fieldColumn(QStringLiteral("编号"), 120, &BriefMapInfoEntity::id),
                             fieldColumn(QStringLiteral("名称"), kFlexible, &BriefMapInfoEntity::mapNameLangZhCN),
                             fieldColumn(QStringLiteral("类型"), 120, &BriefMapInfoEntity::instanceType),
                             fieldColumn(QStringLiteral("PVP"), 120, &BriefMapInfoEntity::pvp)},
                 .page = [](const MapInfoRepository& repository, const MapInfoFilter& filter,
                            std::int64_t page, AbsentClientTables* noted) { return repository.getBriefMapInfos(filter, page, false, noted); },
                 .count = [](const MapInfoRepository& repository,
                             const MapInfoFilter& filter, AbsentClientTables* noted) { return repository.countMapInfos(filter, false, noted); }})

ZELK_PICKER_KEY(liquidType, LiquidTypeRepository,
                {.title = QStringLiteral("液体类型"),
                 .failureText = QStringLiteral("搜索 LiquidType.dbc 失败"),
                 .filters = {{QStringLiteral("液体类型 ID"), "id"}, {QStringLiteral("名称"), "name"}},
                 .columns = {fieldColumn(QStringLiteral("编号"), 120, &BriefLiquidTypeEntity::id),
                             fieldColumn(QStringLiteral("名称"), kFlexible, &BriefLiquidTypeEntity::name),
                             fieldColumn(QStringLiteral("类别"), 120, &BriefLiquidTypeEntity::soundBank),
                             fieldColumn(QStringLiteral("法术 ID"), 120, &BriefLiquidTypeEntity::spellId)}})

ZELK_PICKER_KEY(light, LightRepository,
                {.title = QStringLiteral("光照"),
                 .failureText = QStringLiteral("搜索 Light.dbc 失败"),
                 .filters = {{QStringLiteral("光照 ID"), "id"}, {QStringLiteral("地图 ID"), "continentId"}},
                 .columns = {fieldColumn(QStringLiteral("编号"), 120, &BriefLightEntity::id),
                             fieldColumn(QStringLiteral("地图 ID"), 120, &BriefLightEntity::continentId),
                             fieldColumn(QStringLiteral("坐标 X"), kFlexible, &BriefLightEntity::gameCoords0),
                             fieldColumn(QStringLiteral("坐标 Y"), kFlexible, &BriefLightEntity::gameCoords1),
                             fieldColumn(QStringLiteral("坐标 Z"), kFlexible, &BriefLightEntity::gameCoords2)}})

ZELK_PICKER_KEY(soundProviderPreferences, SoundProviderPreferencesRepository,
                {.title = QStringLiteral("声音提供器偏好"),
                 .failureText = QStringLiteral("搜索 SoundProviderPreferences.dbc 失败"),
                 .filters = {{QStringLiteral("偏好 ID"), "id"}, {QStringLiteral("描述"), "description"}},
                 .columns = {fieldColumn(QStringLiteral("编号"), 120, &BriefSoundProviderPreferencesEntity::id),
                             fieldColumn(QStringLiteral("描述"), kFlexible,
                                         &BriefSoundProviderPreferencesEntity::description),
                             fieldColumn(QStringLiteral("标志"), 120, &BriefSoundProviderPreferencesEntity::flags)}})

ZELK_PICKER_KEY(zoneIntroMusic, ZoneIntroMusicRepository,
                {.title = QStringLiteral("区域进入音乐"),
                 .failureText = QStringLiteral("搜索 ZoneIntroMusicTable.dbc 失败"),
                 .filters = {{QStringLiteral("进入音乐 ID"), "id"}, {QStringLiteral("名称"), "name"}},
                 .columns = {fieldColumn(QStringLiteral("编号"), 120, &BriefZoneIntroMusicEntity::id),
                             fieldColumn(QStringLiteral("名称"), kFlexible, &BriefZoneIntroMusicEntity::name),
                             fieldColumn(QStringLiteral("声音 ID"), 120, &BriefZoneIntroMusicEntity::soundId)}})

ZELK_PICKER_KEY(zoneMusic, ZoneMusicRepository,
                {.title = QStringLiteral("区域音乐"),
                 .failureText = QStringLiteral("搜索 ZoneMusic.dbc 失败"),
                 .filters = {{QStringLiteral("音乐 ID"), "id"}, {QStringLiteral("集合名称"), "name"}},
                 .columns = {fieldColumn(QStringLiteral("编号"), 120, &BriefZoneMusicEntity::id),
                             fieldColumn(QStringLiteral("名称"), kFlexible, &BriefZoneMusicEntity::setName),
                             fieldColumn(QStringLiteral("日间声音"), 120, &BriefZoneMusicEntity::sounds0),
                             fieldColumn(QStringLiteral("夜间声音"), 120, &BriefZoneMusicEntity::sounds1)}})

ZELK_PICKER_KEY(soundAmbience, SoundAmbienceRepository,
                {.title = QStringLiteral("环境声音"),
                 .failureText = QStringLiteral("搜索 SoundAmbience.dbc 失败"),
                 .filters = {{QStringLiteral("环境声音 ID"), "id"}},
                 .columns = {fieldColumn(QStringLiteral("编号"), 120, &BriefSoundAmbienceEntity::id),
                             fieldColumn(QStringLiteral("日间声音"), kFlexible, &BriefSoundAmbienceEntity::ambienceId0),
                             fieldColumn(QStringLiteral("夜间声音"), kFlexible,
                                         &BriefSoundAmbienceEntity::ambienceId1)}})

ZELK_PICKER_KEY(charTitle, CharTitleRepository,
                {.title = QStringLiteral("称号"),
                 .failureText = QStringLiteral("搜索称号失败"),
                 .filters = {{QStringLiteral("称号ID"), "id"}, {QStringLiteral("称号名称"), "name"}},
                 .columns = {fieldColumn(QStringLiteral("编号"), 120, &BriefCharTitleEntity::id),
                             fieldColumn(QStringLiteral("名称"), kFlexible, &BriefCharTitleEntity::nameLangZhCN)}})

ZELK_PICKER_KEY(holiday, HolidayRepository,
                {.title = QStringLiteral("节日"),
                 .failureText = QStringLiteral("搜索节日失败"),
                 .filters = {{QStringLiteral("ID"), "id"}},
                 .columns = {fieldColumn(QStringLiteral("ID"), 120, &BriefHolidayEntity::id),
                             fieldColumn(QStringLiteral("名称记录 ID"), 120, &BriefHolidayEntity::holidayNameId),
                             fieldColumn(QStringLiteral("纹理"), kFlexible, &BriefHolidayEntity::textureFileName)}})

ZELK_PICKER_KEY(taxiPath, TaxiPathRepository,
                {.title = QStringLiteral("飞行路径"),
                 .failureText = QStringLiteral("搜索 TaxiPath.dbc 失败"),
                 .filters = {{QStringLiteral("路径 ID"), "id"}},
                 .columns = {fieldColumn(QStringLiteral("ID"), 120, &BriefTaxiPathEntity::id),
                             fieldColumn(QStringLiteral("起点"), kFlexible, &BriefTaxiPathEntity::fromTaxiNode),
                             fieldColumn(QStringLiteral("终点"), kFlexible, &BriefTaxiPathEntity::toTaxiNode),
                             fieldColumn(QStringLiteral("费用"), kFlexible, &BriefTaxiPathEntity::cost)}})

ZELK_PICKER_KEY(cinematicSequence, CinematicSequenceRepository,
                {.title = QStringLiteral("过场动画序列"),
                 .failureText = QStringLiteral("搜索 CinematicSequences.dbc 失败"),
                 .filters = {{QStringLiteral("序列 ID"), "id"}},
                 .columns = {fieldColumn(QStringLiteral("ID"), 120, &BriefCinematicSequenceEntity::id),
                             fieldColumn(QStringLiteral("声音 ID"), 160, &BriefCinematicSequenceEntity::soundId),
                             fieldColumn(QStringLiteral("首个镜头 ID"), kFlexible,
                                         &BriefCinematicSequenceEntity::camera0)}})

ZELK_PICKER_KEY(dbcFaction, DbcFactionRepository,
                {.title = QStringLiteral("阵营"),
                 .failureText = QStringLiteral("搜索阵营失败"),
                 .filters = {{QStringLiteral("阵营ID"), "id"}, {QStringLiteral("阵营名称"), "name"}},
                 .columns = {fieldColumn(QStringLiteral("编号"), 120, &BriefDbcFactionEntity::id),
                             fieldColumn(QStringLiteral("名称"), kFlexible, &BriefDbcFactionEntity::nameLangZhCN),
                             fieldColumn(QStringLiteral("描述"), kFlexible,
                                         &BriefDbcFactionEntity::descriptionLangZhCN)}})

ZELK_PICKER_KEY(dbcFactionTemplate, DbcFactionTemplateRepository,
                {.title = QStringLiteral("阵营模板"),
                 .failureText = QStringLiteral("搜索阵营模板失败"),
                 .filters = {{QStringLiteral("模板 ID"), "id"},
                             {QStringLiteral("阵营 ID"), "faction"},
                             {QStringLiteral("阵营名称"), "name"}},
                 .columns = {fieldColumn(QStringLiteral("模板 ID"), 120, &BriefDbcFactionTemplateEntity::id),
                             fieldColumn(QStringLiteral("阵营 ID"), 120, &BriefDbcFactionTemplateEntity::faction),
                             textColumn<BriefDbcFactionTemplateEntity>(
                                 QStringLiteral("阵营名称"), kFlexible,
                                 [](const BriefDbcFactionTemplateEntity& row) {
                                   return QString::fromStdString(row.displayName());
                                 }),
                             joinedColumn<BriefDbcFactionTemplateEntity, std::int64_t>(
                                 QStringLiteral("组 / 友好 / 敌对"), 120,
                                 {&BriefDbcFactionTemplateEntity::factionGroup,
                                  &BriefDbcFactionTemplateEntity::friendGroup,
                                  &BriefDbcFactionTemplateEntity::enemyGroup})}})

ZELK_PICKER_KEY(skillLine, SkillLineRepository,
                {.title = QStringLiteral("技能线"),
                 .failureText = QStringLiteral("搜索技能线失败"),
                 .filters = {{QStringLiteral("技能线 ID"), "id"}, {QStringLiteral("技能线名称"), "name"}},
                 .columns = {fieldColumn(QStringLiteral("编号"), 120, &BriefSkillLineEntity::id),
                             fieldColumn(QStringLiteral("名称"), kFlexible, &BriefSkillLineEntity::displayNameZhCN),
                             fieldColumn(QStringLiteral("分类 ID"), 120, &BriefSkillLineEntity::categoryId)}})

ZELK_PICKER_KEY(dbcEmote, DbcEmoteRepository,
                {.title = QStringLiteral("生物表情"),
                 .failureText = QStringLiteral("搜索生物表情失败"),
                 .filters = {{QStringLiteral("表情 ID"), "id"}, {QStringLiteral("斜杠命令"), "command"}},
                 .columns = {fieldColumn(QStringLiteral("编号"), 120, &BriefDbcEmoteEntity::id),
                             fieldColumn(QStringLiteral("命令"), kFlexible, &BriefDbcEmoteEntity::slashCommand),
                             fieldColumn(QStringLiteral("动画 ID"), 120, &BriefDbcEmoteEntity::animId)}})

}  // namespace zelk
