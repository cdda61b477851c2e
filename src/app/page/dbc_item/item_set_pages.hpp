// The item sets editor's pages: the list (套装列表) and the detail page with
// its one form (套装): the set's name with its languages, 17 pieces, 8
// bonuses with their thresholds and the required skill.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "view_model/dbc_item/item_set_view_model.hpp"
#include "widget/editor/dbc_editor_page.hpp"

namespace zelk {

// The form's sections but the name ("名称文本", with its languages), which
// the form builds between the first and the others.
std::vector<FormSectionSpec> itemSetSections();

class ItemSetListPage final : public DbcListPage<ItemSetListViewModel> {
 public:
  explicit ItemSetListPage(QWidget* parent = nullptr);
  explicit ItemSetListPage(std::unique_ptr<ItemSetListViewModel> viewModel, QWidget* parent = nullptr);
  static Decl declaration();
};

class ItemSetDetailPage final : public DbcDetailPage<ItemSetDetailViewModel> {
 public:
  explicit ItemSetDetailPage(std::optional<std::int64_t> itemSetKey, QWidget* parent = nullptr);
  ItemSetDetailPage(std::optional<std::int64_t> itemSetKey, std::unique_ptr<ItemSetDetailViewModel> viewModel,
                    QWidget* parent = nullptr);
};

}  // namespace zelk
