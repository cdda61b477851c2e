// Rows of the world-record check: the item editor's records.
#include "app_reference/record_check/world_record_rows.hpp"
#include "entity/item/item_enchantment_template_entity.hpp"
#include "entity/item/item_template_entity.hpp"
#include "entity/item/item_template_locale_entity.hpp"

namespace {

using namespace zelk;

// Adds the item records to the world list, where each row is checked on its own. The locale and
// enchantment tables appear twice, once for the full record and once for its key, since both map
// columns of the table.
[[maybe_unused]] const bool kItemRowsAdded = test::addWorldRecordRows({
    test::worldRecordRow<ItemTemplateEntity>("item_template"),
    test::worldRecordRow<ItemTemplateLocaleEntity>("item_template_locale"),
    test::worldRecordRow<ItemTemplateLocaleKey>("item_template_locale"),
    test::worldRecordRow<ItemEnchantmentTemplateEntity>("item_enchantment_template"),
    test::worldRecordRow<ItemEnchantmentTemplateKey>("item_enchantment_template"),
});

}  // namespace
