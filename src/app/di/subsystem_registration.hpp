// The registration of each editor subsystem, one file per subsystem in its own
// page folder: its services into each DI group, and the page builders of its
// routes. The central DI list and the route table only call these, in this
// order, so that each subsystem edits only its own file.
//
//   void registerCreatureServices(ServiceLocator& locator, di::Group group) {
//     using namespace di;
//     static constexpr Registration kRepositories[] = {lazy<CreatureTemplateRepository>};
//     if (group == Group::Repositories) registerEntries(locator, kRepositories);
//   }
//   void registerCreatureRoutes(RoutePageBuilders& builders) {
//     builders[RouteName::CreatureTemplateListRoute] = [](const Route&) { return new CreatureTemplateListPage(); };
//   }
#pragma once

#include "di/registration.hpp"
#include "router/route_pages.hpp"

namespace zelk {

// creature editor: page/creature/creature_registration.cpp
void registerCreatureServices(ServiceLocator& locator, di::Group group);
void registerCreatureRoutes(RoutePageBuilders& builders);

// item editor: page/item/item_registration.cpp
void registerItemServices(ServiceLocator& locator, di::Group group);
void registerItemRoutes(RoutePageBuilders& builders);

// quest editor: page/quest/quest_registration.cpp
void registerQuestServices(ServiceLocator& locator, di::Group group);
void registerQuestRoutes(RoutePageBuilders& builders);

// spell editor: page/spell/spell_registration.cpp
void registerSpellServices(ServiceLocator& locator, di::Group group);
void registerSpellRoutes(RoutePageBuilders& builders);

// spell server tables: page/spell_server/spell_server_registration.cpp
void registerSpellServerServices(ServiceLocator& locator, di::Group group);
void registerSpellServerRoutes(RoutePageBuilders& builders);

// loot template editors: page/loot/loot_registration.cpp
void registerLootServices(ServiceLocator& locator, di::Group group);
void registerLootRoutes(RoutePageBuilders& builders);

// game object editor: page/game_object/game_object_registration.cpp
void registerGameObjectServices(ServiceLocator& locator, di::Group group);
void registerGameObjectRoutes(RoutePageBuilders& builders);

// texts and dialogue: page/text/text_registration.cpp
void registerTextServices(ServiceLocator& locator, di::Group group);
void registerTextRoutes(RoutePageBuilders& builders);

// scripting: page/scripting/scripting_registration.cpp
void registerScriptingServices(ServiceLocator& locator, di::Group group);
void registerScriptingRoutes(RoutePageBuilders& builders);

// player creation data: page/player_create/player_create_registration.cpp
void registerPlayerCreateServices(ServiceLocator& locator, di::Group group);
void registerPlayerCreateRoutes(RoutePageBuilders& builders);

// picker catalogue: page/picker/picker_registration.cpp
void registerPickerServices(ServiceLocator& locator, di::Group group);
void registerPickerRoutes(RoutePageBuilders& builders);

// DBC editors, items and enchantments: page/dbc_item/dbc_item_registration.cpp
void registerDbcItemServices(ServiceLocator& locator, di::Group group);
void registerDbcItemRoutes(RoutePageBuilders& builders);

// DBC editors, stats and quest categories: page/dbc_stat/dbc_stat_registration.cpp
void registerDbcStatServices(ServiceLocator& locator, di::Group group);
void registerDbcStatRoutes(RoutePageBuilders& builders);

// DBC editors, achievements, talents, areas and emotes: page/dbc_achievement/dbc_achievement_registration.cpp
void registerDbcAchievementServices(ServiceLocator& locator, di::Group group);
void registerDbcAchievementRoutes(RoutePageBuilders& builders);

// client data tools: page/client_data/client_data_registration.cpp
void registerClientDataServices(ServiceLocator& locator, di::Group group);
void registerClientDataRoutes(RoutePageBuilders& builders);

// settings page and first-run wizard: page/setting/setting_registration.cpp
void registerSettingServices(ServiceLocator& locator, di::Group group);
void registerSettingRoutes(RoutePageBuilders& builders);

using SubsystemServices = void (*)(ServiceLocator&, di::Group);
using SubsystemRoutes = void (*)(RoutePageBuilders&);

struct SubsystemRegistration {
  SubsystemServices services;
  SubsystemRoutes routes;
};

// Every subsystem, in registration order.
inline constexpr SubsystemRegistration kSubsystems[] = {
    {registerCreatureServices, registerCreatureRoutes},
    {registerItemServices, registerItemRoutes},
    {registerQuestServices, registerQuestRoutes},
    {registerSpellServices, registerSpellRoutes},
    {registerSpellServerServices, registerSpellServerRoutes},
    {registerLootServices, registerLootRoutes},
    {registerGameObjectServices, registerGameObjectRoutes},
    {registerTextServices, registerTextRoutes},
    {registerScriptingServices, registerScriptingRoutes},
    {registerPlayerCreateServices, registerPlayerCreateRoutes},
    {registerPickerServices, registerPickerRoutes},
    {registerDbcItemServices, registerDbcItemRoutes},
    {registerDbcStatServices, registerDbcStatRoutes},
    {registerDbcAchievementServices, registerDbcAchievementRoutes},
    {registerClientDataServices, registerClientDataRoutes},
    {registerSettingServices, registerSettingRoutes},
};

}  // namespace zelk
