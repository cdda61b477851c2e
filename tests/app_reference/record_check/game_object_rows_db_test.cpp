// World-record check rows of the game object editor.
#include "app_reference/record_check/world_record_rows.hpp"
#include "entity/game_object/game_object_template_entity.hpp"

namespace {

[[maybe_unused]] const bool kGameObjectRowsAdded = zelk::test::addWorldRecordRows({
    zelk::test::worldRecordRow<zelk::GameObjectTemplateEntity>("gameobject_template"),
});

}  // namespace
