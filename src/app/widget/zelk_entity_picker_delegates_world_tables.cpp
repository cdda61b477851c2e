// Catalogue keys over world tables and the client-data copies that their forms use.
#include "repository/reference_creature/waypoint_data_repository.hpp"
#include "repository/reference_world/mail_template_repository.hpp"
#include "repository/reference_world/map_info_repository.hpp"
#include "widget/zelk_entity_picker_delegates.hpp"

namespace zelk {

// Each key joins a repository to the table shown for it: title, failure text, labelled filter
// fields, and columns that each read one member of a brief row. Columns have a fixed width such as
// 160 or 120, apart from the kFlexible ones. The waypoint and mail keys give no page or count call
// of their own. playerCreateMap gives both, since its repository calls need the extra true that
// narrows the maps. Page and count must pass the same flag and filter, or the total would describe
// other rows than the pages show.
ZELK_PICKER_KEY(waypointData, WaypointDataRepository,
                {.title = QStringLiteral("路径"),
                 .failureText = QStringLiteral("搜索路径失败"),
                 .filters = {{QStringLiteral("路径 ID"), "id"}},
                 .columns = {fieldColumn(QStringLiteral("路径 ID"), 160, &BriefWaypointDataEntity::id),
                             fieldColumn(QStringLiteral("路径点数"), kFlexible, &BriefWaypointDataEntity::points)}})

// Only maps a character can start on: no dungeon, raid, battleground or arena.
ZELK_PICKER_KEY(playerCreateMap, MapInfoRepository,
                {.title = QStringLiteral("出生地图"),
                 .failureText = QStringLiteral("搜索出生地图失败"),
                 .filters = {{QStringLiteral("地图ID"), "id"}, {QStringLiteral("地图名称"), "name"}},
                 .columns = {fieldColumn(QStringLiteral("编号"), 120, &BriefMapInfoEntity::id),
                             fieldColumn(QStringLiteral("名称"), kFlexible, &BriefMapInfoEntity::mapNameLangZhCN),
                             fieldColumn(QStringLiteral("类型"), 120, &BriefMapInfoEntity::instanceType)},
                 .page = [](const MapInfoRepository& repository, const MapInfoFilter& filter,
                            std::int64_t page, AbsentClientTables* noted) { return repository.getBriefMapInfos(filter, page, true, noted); },
                 .count = [](const MapInfoRepository& repository,
                             const MapInfoFilter& filter, AbsentClientTables* noted) { return repository.countMapInfos(filter, true, noted); }})

ZELK_PICKER_KEY(mailTemplate, MailTemplateRepository,
                {.title = QStringLiteral("邮件模板"),
                 .failureText = QStringLiteral("搜索邮件模板失败"),
                 .filters = {{QStringLiteral("邮件模板 ID"), "id"}, {QStringLiteral("邮件主题"), "subject"}},
                 .columns = {fieldColumn(QStringLiteral("编号"), 120, &BriefMailTemplateEntity::id),
                             fieldColumn(QStringLiteral("主题"), kFlexible, &BriefMailTemplateEntity::subjectLangZhCN),
                             fieldColumn(QStringLiteral("正文"), kFlexible, &BriefMailTemplateEntity::bodyLangZhCN)}})

}  // namespace zelk
