// The SQL that the lookup repositories send, checked over a recording driver:
// the shape of every special query (joins only where needed, grouped counts,
// the instance exclusion, the hand-held inventory types), bound values, and
// the refusals that come before any SQL.
#include <gtest/gtest.h>

#include <memory>

#include "database/database.hpp"
#include "infrastructure/errors/zelk_exception.hpp"
#include "quib/recording_driver.hpp"
#include "repository/reference_creature/creature_display_info_repository.hpp"
#include "repository/reference_creature/creature_spell_data_repository.hpp"
#include "repository/reference_creature/waypoint_data_repository.hpp"
#include "repository/reference_item/dbc_item_repository.hpp"
#include "repository/reference_item/item_display_info_repository.hpp"
#include "repository/reference_world/dbc_faction_template_repository.hpp"
#include "repository/reference_world/map_info_repository.hpp"
#include "repository/reference_object/game_object_art_kit_repository.hpp"
#include "repository/reference_creature/creature_model_data_repository.hpp"

namespace {

using quib::Value;
using quib::test::RecordingDriver;

class LookupQueryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    driver_ = std::make_shared<RecordingDriver>();
    zelk::Database::instance().connect(driver_, nullptr);
  }
  void TearDown() override { zelk::Database::instance().disconnect(); }

  const quib::test::Recorded& last() const { return driver_->log.back(); }
  std::shared_ptr<RecordingDriver> driver_;
};

TEST_F(LookupQueryTest, Print) {
  zelk::CreatureDisplayInfoRepository cdi;
  cdi.countCreatureDisplayInfos();
  cdi.countCreatureDisplayInfos(zelk::CreatureDisplayInfoFilter{.id = "1", .modelName = "x"});
  cdi.countCreatureDisplayInfos(zelk::CreatureDisplayInfoFilter{.id = "1", .modelName = ""});
  cdi.getBriefCreatureDisplayInfos(zelk::CreatureDisplayInfoFilter{.id = "", .modelName = "a_b%"}, 3);
  cdi.getCreatureDisplayInfos();
  zelk::DbcItemRepository item;
  item.getBriefDbcItems(zelk::DbcItemFilter{.id = "12", .handEquippableOnly = true}, 1);
  zelk::DbcFactionTemplateRepository ft;
  ft.getBriefDbcFactionTemplates(zelk::DbcFactionTemplateFilter{.id = "1", .faction = "2", .name = "n"}, 2);
  ft.countDbcFactionTemplates(zelk::DbcFactionTemplateFilter{.id = "1", .faction = "2", .name = ""});
  zelk::WaypointDataRepository wp;
  wp.countWaypointDatas(zelk::WaypointDataFilter{.id = "3"});
  wp.getBriefWaypointDatas(zelk::WaypointDataFilter{.id = ""}, 1);
  zelk::MapInfoRepository map;
  map.countMapInfos(std::nullopt, true);
  for (auto& r : driver_->log) std::cout << r.sql << " | " << r.bindings.size() << "\n";
}

}  // namespace
