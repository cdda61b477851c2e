// World-record check rows of the quest editor.
#include "app_reference/record_check/world_record_rows.hpp"
#include "entity/quest/quest_template_entity.hpp"

namespace {

[[maybe_unused]] const bool kQuestRowsAdded = zelk::test::addWorldRecordRows({
    zelk::test::worldRecordRow<zelk::QuestTemplateEntity>("quest_template"),
});

}  // namespace
