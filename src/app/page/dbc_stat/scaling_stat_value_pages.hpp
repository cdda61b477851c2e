// The scaling stat values editor's pages: the list (缩放属性值列表, by level
// then ID) and the detail page with its one form (缩放属性值).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "view_model/dbc_stat/scaling_stat_value_view_model.hpp"
#include "widget/editor/dbc_editor_page.hpp"

namespace zelk {

const std::vector<FormSectionSpec>& scalingStatValueSections();

class ScalingStatValueListPage final : public DbcListPage<ScalingStatValueListViewModel> {
 public:
  explicit ScalingStatValueListPage(QWidget* parent = nullptr);
  explicit ScalingStatValueListPage(std::unique_ptr<ScalingStatValueListViewModel> viewModel,
                                    QWidget* parent = nullptr);
  static Decl declaration();
};

class ScalingStatValueDetailPage final : public DbcDetailPage<ScalingStatValueDetailViewModel> {
 public:
  explicit ScalingStatValueDetailPage(std::optional<std::int64_t> scalingStatValueKey, QWidget* parent = nullptr);
  ScalingStatValueDetailPage(std::optional<std::int64_t> scalingStatValueKey,
                             std::unique_ptr<ScalingStatValueDetailViewModel> viewModel, QWidget* parent = nullptr);
};

}  // namespace zelk
