// The item extended costs editor's declaration and its two view models (a new
// one per page).
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "repository/dbc_item/item_extended_cost_repository.hpp"
#include "view_model/dbc/dbc_editor.hpp"
#include "view_model/generic/view_model_instance.hpp"

namespace zelk {

// Holds only static declarations, with no state of its own: the list and detail templates read
// them through their template argument.
struct ItemExtendedCostEditor {
  using Repository = ItemExtendedCostRepository;
  static constexpr const char* kModule = "dbc_item_extended_cost";
  static constexpr const char* kActivityTitle = "扩展价格";
  // One filter, the ID. Raising the size without adding a name would leave an empty name at the
  // end of the array.
  static constexpr std::array<std::string_view, 1> kFilterFields{"id"};
  // Only the field listed here gets an override, a select. The string has to follow the entity's
  // field name, as a mismatch still compiles.
  static std::vector<FieldOverride> controls() { return {selectField("arenaBracket")}; }
};

class ItemExtendedCostListViewModel final : public DbcListViewModel<ItemExtendedCostEditor> {
 public:
  using DbcListViewModel::DbcListViewModel;
};

class ItemExtendedCostDetailViewModel final : public DbcDetailViewModel<ItemExtendedCostEditor> {
 public:
  using DbcDetailViewModel::DbcDetailViewModel;
};

// These lines name the same editor type as the base classes above; a view model moved to another
// editor needs its lines changed with it.
ZELK_VIEW_MODEL_INSTANCE(ListViewModel<DbcListTraits<ItemExtendedCostEditor>>)
ZELK_VIEW_MODEL_INSTANCE(DbcListViewModel<ItemExtendedCostEditor>)
ZELK_VIEW_MODEL_INSTANCE(DetailViewModel<DbcDetailTraits<ItemExtendedCostEditor>>)
ZELK_VIEW_MODEL_INSTANCE(DbcDetailViewModel<ItemExtendedCostEditor>)

}  // namespace zelk
