// The gem properties editor's declaration and its two view models (a new one
// per page, from the service locator's factories).
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "repository/dbc_item/gem_property_repository.hpp"
#include "view_model/dbc/dbc_editor.hpp"
#include "view_model/generic/view_model_instance.hpp"

namespace zelk {

// Both view models below take this type as their template argument, so the list and the detail
// page share one repository type, module key and title.
struct GemPropertyEditor {
  using Repository = GemPropertyRepository;
  static constexpr const char* kModule = "dbc_gem_properties";
  static constexpr const char* kActivityTitle = "宝石属性";
  // The size is part of the type: a second filter needs 2 here, or the extra name does not
  // compile.
  static constexpr std::array<std::string_view, 1> kFilterFields{"id"};
  // The field is named by a plain string, which the compiler cannot check against the entity, so a
  // renamed field must be renamed here by hand.
  static std::vector<FieldOverride> controls() { return {selectField("type")}; }
};

class GemPropertyListViewModel final : public DbcListViewModel<GemPropertyEditor> {
 public:
  using DbcListViewModel::DbcListViewModel;
};

class GemPropertyDetailViewModel final : public DbcDetailViewModel<GemPropertyEditor> {
 public:
  using DbcDetailViewModel::DbcDetailViewModel;
};

ZELK_VIEW_MODEL_INSTANCE(ListViewModel<DbcListTraits<GemPropertyEditor>>)
ZELK_VIEW_MODEL_INSTANCE(DbcListViewModel<GemPropertyEditor>)
ZELK_VIEW_MODEL_INSTANCE(DetailViewModel<DbcDetailTraits<GemPropertyEditor>>)
ZELK_VIEW_MODEL_INSTANCE(DbcDetailViewModel<GemPropertyEditor>)

}  // namespace zelk
