// The descriptions of item_template that the generic store and list reads are
// built from, and the hand-written copy and new-record defaults.
#include "repository/item/item_template_repository.hpp"

#include "infrastructure/errors/zelk_exception.hpp"

namespace zelk {
namespace {

// The display info join is on the page only: no filter names its columns, so
// the count never joins it.
LookupSpec<ItemTemplateFilter> itemList() {
  using Filter = ItemTemplateFilter;
  return {
      .table = "item_template",
      .alias = "it",
      .briefColumns = {"it.entry", "it.name", "it.Quality", "it.subclass", "it.InventoryType", "it.ItemLevel",
                       "it.RequiredLevel", "it.class as classId", "didi.InventoryIcon0 as inventoryIcon"},
      .joins = {{.table = "zelk.dbc_item_display_info as didi", .left = "it.displayid", .right = "didi.ID"}},
      .conditions = {idCondition(&Filter::entry, "it.entry", "entry"),
                     localeLikeCondition(&Filter::name, "it.name", "itl.Name", "name"),
                     localeLikeCondition(&Filter::description, "it.description", "itl.Description", "description")},
      .pageOrder = "it.entry",
      .localeJoin = LocaleJoin{.table = "item_template_locale as itl",
                               .on = {{.left = "it.entry", .right = "itl.ID"}},
                               .localeColumn = "itl.locale"},
      .localeColumns = {"itl.Name as localeName"},
  };
}

}  // namespace

ItemTemplateRepository::ItemTemplateRepository()
    : TableListRepository({.table = "item_template", .keyColumn = "entry", .requirePositiveKey = true},
                          itemList()) {}

std::int64_t ItemTemplateRepository::copyItemTemplate(std::int64_t entry, WriteContext& write) const {
  auto record = getItemTemplate(entry);
  if (!record) throw RecordNotFoundException();
  const CopyContext<ItemTemplateEntity> copying(write, *record);
  record->entry = nextMaxPlusOne("item_template", "entry");
  return storeItemTemplate(*record, copying.write());
}

ItemTemplateEntity ItemTemplateRepository::createItemTemplate() const {
  ItemTemplateEntity record;
  record.entry = nextMaxPlusOne("item_template", "entry");
  return record;
}

}  // namespace zelk
