// The scaling stat distributions editor's pages: the list (属性缩放分布列表,
// its stat slots as badges cut to the cell) and the detail page with its one
// form (属性缩放分布: the level, then ten stat type selects and coefficients).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "view_model/dbc_stat/scaling_stat_distribution_view_model.hpp"
#include "widget/editor/dbc_editor_page.hpp"

namespace zelk {

// The stat types with a label, in ascending order ("空槽" for -1 first).
const SelectOptionsPtr& statTypeOptions();
const std::vector<FormSectionSpec>& scalingStatDistributionSections();

class ScalingStatDistributionListPage final : public DbcListPage<ScalingStatDistributionListViewModel> {
 public:
  explicit ScalingStatDistributionListPage(QWidget* parent = nullptr);
  explicit ScalingStatDistributionListPage(std::unique_ptr<ScalingStatDistributionListViewModel> viewModel,
                                           QWidget* parent = nullptr);
  static Decl declaration();
};

class ScalingStatDistributionDetailPage final : public DbcDetailPage<ScalingStatDistributionDetailViewModel> {
 public:
  explicit ScalingStatDistributionDetailPage(std::optional<std::int64_t> scalingStatDistributionKey,
                                             QWidget* parent = nullptr);
  ScalingStatDistributionDetailPage(std::optional<std::int64_t> scalingStatDistributionKey,
                                    std::unique_ptr<ScalingStatDistributionDetailViewModel> viewModel,
                                    QWidget* parent = nullptr);
};

}  // namespace zelk
