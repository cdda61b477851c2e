// Rows of the world-record check: the creature editor's records.
#include "app_reference/record_check/world_record_rows.hpp"
#include "entity/creature/creature_template_entity.hpp"
#include "entity/creature/creature_template_locale_entity.hpp"

namespace {

using namespace zelk;

// Registers the creature records while statics are initialized, before the schema test reads the
// list. The locale key has its own field list, so it gets its own row over the same table.
[[maybe_unused]] const bool kCreatureRowsAdded = test::addWorldRecordRows({
    test::worldRecordRow<CreatureTemplateEntity>("creature_template"),
    test::worldRecordRow<CreatureTemplateLocaleEntity>("creature_template_locale"),
    test::worldRecordRow<CreatureTemplateLocaleKey>("creature_template_locale"),
});

}  // namespace
