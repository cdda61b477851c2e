// The item extended costs editor's pages: the list (扩展价格列表) and the detail page with
// its one form (扩展价格).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "view_model/dbc_item/item_extended_cost_view_model.hpp"
#include "widget/editor/dbc_editor_page.hpp"

namespace zelk {

// The lowest arena slots of the select.
const SelectOptionsPtr& arenaBracketOptions();
const std::vector<FormSectionSpec>& itemExtendedCostSections();

class ItemExtendedCostListPage final : public DbcListPage<ItemExtendedCostListViewModel> {
 public:
  explicit ItemExtendedCostListPage(QWidget* parent = nullptr);
  explicit ItemExtendedCostListPage(std::unique_ptr<ItemExtendedCostListViewModel> viewModel, QWidget* parent = nullptr);
  static Decl declaration();
};

class ItemExtendedCostDetailPage final : public DbcDetailPage<ItemExtendedCostDetailViewModel> {
 public:
  explicit ItemExtendedCostDetailPage(std::optional<std::int64_t> itemExtendedCostKey, QWidget* parent = nullptr);
  ItemExtendedCostDetailPage(std::optional<std::int64_t> itemExtendedCostKey, std::unique_ptr<ItemExtendedCostDetailViewModel> viewModel,
                             QWidget* parent = nullptr);
};

}  // namespace zelk
