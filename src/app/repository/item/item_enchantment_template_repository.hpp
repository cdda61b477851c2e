// The store of item_enchantment_template, the members of the random
// enchantment groups: get, store, update and destroy by (entry, ench), the
// members of one group with their zhCN names (for the item's tab) and the
// groups themselves (for the group pickers). A group's kind says which client
// table its members come from; members missing there are neither listed nor
// counted. Stateless and synchronous: view models call it from a worker thread.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "constant/item_enchantment_kind.hpp"
#include "entity/item/item_enchantment_template_entity.hpp"
#include "repository/lookup_spec.hpp"
#include "repository/missing_client_tables.hpp"
#include "repository/table_repository.hpp"

namespace zelk {

class ItemEnchantmentTemplateRepository
    : public TableRepository<ItemEnchantmentTemplateEntity, ItemEnchantmentTemplateKey> {
 public:
  ItemEnchantmentTemplateRepository();

  // A duplicate (entry, ench) fails with DuplicateKeyException at once.
  ZELK_TABLE_OPERATIONS(getItemEnchantmentTemplate, storeItemEnchantmentTemplate, updateItemEnchantmentTemplate,
                        destroyItemEnchantmentTemplate)

  std::int64_t countItemEnchantmentTemplatesByEntry(std::int64_t entry, ItemEnchantmentKind kind, AbsentClientTables* noted = nullptr) const;
  // One page of the group's members, by ench.
  std::vector<BriefItemEnchantmentTemplateEntity> getBriefItemEnchantmentTemplatesByEntry(std::int64_t entry,
                                                                                         ItemEnchantmentKind kind,
                                                                                         std::int64_t page, AbsentClientTables* noted = nullptr) const;

  // The groups that have at least one member in the kind's table.
  std::int64_t countItemEnchantmentGroups(const std::optional<ItemEnchantmentTemplateFilter>& filter,
                                          ItemEnchantmentKind kind, AbsentClientTables* noted = nullptr) const;
  // One page of groups, by entry: entry and itemCount filled.
  std::vector<BriefItemEnchantmentTemplateEntity> getBriefItemEnchantmentGroups(
      const std::optional<ItemEnchantmentTemplateFilter>& filter, ItemEnchantmentKind kind, std::int64_t page, AbsentClientTables* noted = nullptr) const;

  // The unsaved default member of a group: ench 0, chance 0.0.
  ItemEnchantmentTemplateEntity createItemEnchantmentTemplate(std::int64_t entry) const {
    return {.entry = entry, .ench = 0, .chance = 0.0};
  }

  // The lists of one group's members and of the groups, over the kind's table.
  static const LookupSpec<ItemEnchantmentTemplateFilter>& memberSpecOf(ItemEnchantmentKind kind);
  static const LookupSpec<ItemEnchantmentTemplateFilter>& groupSpecOf(ItemEnchantmentKind kind);
};

}  // namespace zelk
