// The first tab of the player creation detail page, "出生信息": the eight
// columns of playercreateinfo in the section "基本信息", then "保存" (a toast
// of the outcome) and "取消" (back). Race and class stay editable on a stored
// row, so a save can move it. The view keeps no state of its own.
#pragma once

#include <vector>

#include "widget/editor/form_builder.hpp"
#include "widget/editor/form_tab_view.hpp"

namespace zelk {

class PlayerCreateInfoDetailViewModel;

const std::vector<FormSectionSpec>& playerCreateInfoSections();

class PlayerCreateInfoView final : public FormTabView {
 public:
  explicit PlayerCreateInfoView(PlayerCreateInfoDetailViewModel& viewModel, QWidget* parent = nullptr);

 private:
  void persist() override;

  PlayerCreateInfoDetailViewModel& viewModel_;
};

}  // namespace zelk
