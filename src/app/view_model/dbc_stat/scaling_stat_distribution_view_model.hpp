// The scaling stat distributions editor's declaration and its two view models
// (a new one per page). The ten stat types are selects; one that holds
// nothing collects -1, the empty slot.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "repository/dbc_quest_stat/scaling_stat_distribution_repository.hpp"
#include "view_model/dbc/dbc_editor.hpp"
#include "view_model/generic/view_model_instance.hpp"

namespace zelk {

struct ScalingStatDistributionEditor {
  using Repository = ScalingStatDistributionRepository;
  static constexpr const char* kModule = "dbc_scaling_stat_distribution";
  static constexpr const char* kActivityTitle = "属性缩放分布";
  static constexpr std::array<std::string_view, 1> kFilterFields{"id"};
  static std::vector<FieldOverride> controls() {
    std::vector<FieldOverride> selects;
    for (int slot = 0; slot < 10; ++slot) selects.push_back(selectField("statId" + std::to_string(slot), -1));
    return selects;
  }
};

class ScalingStatDistributionListViewModel final : public DbcListViewModel<ScalingStatDistributionEditor> {
 public:
  using DbcListViewModel::DbcListViewModel;
};

class ScalingStatDistributionDetailViewModel final : public DbcDetailViewModel<ScalingStatDistributionEditor> {
 public:
  using DbcDetailViewModel::DbcDetailViewModel;
};

ZELK_VIEW_MODEL_INSTANCE(ListViewModel<DbcListTraits<ScalingStatDistributionEditor>>)
ZELK_VIEW_MODEL_INSTANCE(DbcListViewModel<ScalingStatDistributionEditor>)
ZELK_VIEW_MODEL_INSTANCE(DetailViewModel<DbcDetailTraits<ScalingStatDistributionEditor>>)
ZELK_VIEW_MODEL_INSTANCE(DbcDetailViewModel<ScalingStatDistributionEditor>)

}  // namespace zelk
