// The scaling stat values editor's declaration and its two view models (a new
// one per page). The list filters by the ID and the level boxes; the
// repository refuses a save whose level another row holds.
#pragma once

#include <array>
#include <string_view>

#include "repository/dbc_quest_stat/scaling_stat_value_repository.hpp"
#include "view_model/dbc/dbc_editor.hpp"
#include "view_model/generic/view_model_instance.hpp"

namespace zelk {

struct ScalingStatValueEditor {
  using Repository = ScalingStatValueRepository;
  static constexpr const char* kModule = "dbc_scaling_stat_values";
  static constexpr const char* kActivityTitle = "缩放属性值";
  static constexpr std::array<std::string_view, 2> kFilterFields{"id", "charlevel"};
};

class ScalingStatValueListViewModel final : public DbcListViewModel<ScalingStatValueEditor> {
 public:
  using DbcListViewModel::DbcListViewModel;
  StringFieldController& charlevelController() { return this->filterController("charlevel"); }
};

class ScalingStatValueDetailViewModel final : public DbcDetailViewModel<ScalingStatValueEditor> {
 public:
  using DbcDetailViewModel::DbcDetailViewModel;
};

ZELK_VIEW_MODEL_INSTANCE(ListViewModel<DbcListTraits<ScalingStatValueEditor>>)
ZELK_VIEW_MODEL_INSTANCE(DbcListViewModel<ScalingStatValueEditor>)
ZELK_VIEW_MODEL_INSTANCE(DetailViewModel<DbcDetailTraits<ScalingStatValueEditor>>)
ZELK_VIEW_MODEL_INSTANCE(DbcDetailViewModel<ScalingStatValueEditor>)

}  // namespace zelk
