// Shared set-up of the game object editor tests: the satellite tab harness
// (scratch database, zelk item icons, connection, locale switch, activity
// recorder) over copies of the game object and item fixture tables.
#pragma once

#include <string>
#include <vector>

#include "app_creature_satellite/satellite_db.hpp"

namespace zelk::test {

inline const std::vector<std::string> kGameObjectTables = {
    "gameobject_template", "gameobject_template_addon", "gameobject_template_locale",
    "gameobject_questitem", "item_template",            "item_template_locale"};

class GameObjectDbTest : public SatelliteDbTest {
 protected:
  GameObjectDbTest() : SatelliteDbTest(kGameObjectTables) {}
};

}  // namespace zelk::test
