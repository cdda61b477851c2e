// The glyph properties editor's declaration and its two view models (a new
// one per page). New and copied keys stop at 65535 (the repository's limit).
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "repository/dbc_item/glyph_property_repository.hpp"
#include "view_model/dbc/dbc_editor.hpp"
#include "view_model/generic/view_model_instance.hpp"

namespace zelk {

struct GlyphPropertyEditor {
  using Repository = GlyphPropertyRepository;
  static constexpr const char* kModule = "dbc_glyph_properties";
  static constexpr const char* kActivityTitle = "雕文属性";
  static constexpr std::array<std::string_view, 1> kFilterFields{"id"};
  static std::vector<FieldOverride> controls() { return {selectField("glyphSlotFlags")}; }
};

class GlyphPropertyListViewModel final : public DbcListViewModel<GlyphPropertyEditor> {
 public:
  using DbcListViewModel::DbcListViewModel;
};

class GlyphPropertyDetailViewModel final : public DbcDetailViewModel<GlyphPropertyEditor> {
 public:
  using DbcDetailViewModel::DbcDetailViewModel;
};

ZELK_VIEW_MODEL_INSTANCE(ListViewModel<DbcListTraits<GlyphPropertyEditor>>)
ZELK_VIEW_MODEL_INSTANCE(DbcListViewModel<GlyphPropertyEditor>)
ZELK_VIEW_MODEL_INSTANCE(DetailViewModel<DbcDetailTraits<GlyphPropertyEditor>>)
ZELK_VIEW_MODEL_INSTANCE(DbcDetailViewModel<GlyphPropertyEditor>)

}  // namespace zelk
