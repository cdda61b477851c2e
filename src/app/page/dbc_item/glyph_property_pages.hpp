// The glyph properties editor's pages: the list (雕文属性列表) and the detail page with
// its one form (属性信息).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "view_model/dbc_item/glyph_property_view_model.hpp"
#include "widget/editor/dbc_editor_page.hpp"

namespace zelk {

// The glyph slot kinds in the order the select offers them.
const SelectOptionsPtr& glyphSlotOptions();
const std::vector<FormSectionSpec>& glyphPropertySections();

class GlyphPropertyListPage final : public DbcListPage<GlyphPropertyListViewModel> {
 public:
  explicit GlyphPropertyListPage(QWidget* parent = nullptr);
  explicit GlyphPropertyListPage(std::unique_ptr<GlyphPropertyListViewModel> viewModel, QWidget* parent = nullptr);
  static Decl declaration();
};

class GlyphPropertyDetailPage final : public DbcDetailPage<GlyphPropertyDetailViewModel> {
 public:
  explicit GlyphPropertyDetailPage(std::optional<std::int64_t> glyphPropertyKey, QWidget* parent = nullptr);
  GlyphPropertyDetailPage(std::optional<std::int64_t> glyphPropertyKey, std::unique_ptr<GlyphPropertyDetailViewModel> viewModel,
                          QWidget* parent = nullptr);
};

}  // namespace zelk
