// The gem properties editor's pages: the list (宝石属性列表) and the detail
// page with its one form (宝石属性).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "view_model/dbc_item/gem_property_view_model.hpp"
#include "widget/editor/dbc_editor_page.hpp"

namespace zelk {

// The gem colours in the order the select offers them.
const SelectOptionsPtr& gemColourOptions();
const std::vector<FormSectionSpec>& gemPropertySections();

class GemPropertyListPage final : public DbcListPage<GemPropertyListViewModel> {
 public:
  explicit GemPropertyListPage(QWidget* parent = nullptr);
  explicit GemPropertyListPage(std::unique_ptr<GemPropertyListViewModel> viewModel, QWidget* parent = nullptr);
  static Decl declaration();
};

class GemPropertyDetailPage final : public DbcDetailPage<GemPropertyDetailViewModel> {
 public:
  explicit GemPropertyDetailPage(std::optional<std::int64_t> gemPropertyKey, QWidget* parent = nullptr);
  GemPropertyDetailPage(std::optional<std::int64_t> gemPropertyKey,
                        std::unique_ptr<GemPropertyDetailViewModel> viewModel, QWidget* parent = nullptr);
};

}  // namespace zelk
