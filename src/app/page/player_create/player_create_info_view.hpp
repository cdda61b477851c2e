// The first tab of the player creation detail page, "出生信息": the eight
// columns of playercreateinfo in the section "基本信息", then "保存" (a toast
// of the outcome) and "取消" (back). Race and class stay editable on a stored
// row, so a save can move it. The view keeps no state of its own.
#pragma once

#include <QWidget>

#include <vector>

#include "widget/editor/form_builder.hpp"

class QPushButton;

namespace zelk {

class PlayerCreateInfoDetailViewModel;

const std::vector<FormSectionSpec>& playerCreateInfoSections();

class PlayerCreateInfoView final : public QWidget {
 public:
  explicit PlayerCreateInfoView(PlayerCreateInfoDetailViewModel& viewModel, QWidget* parent = nullptr);

  // The widget whose window shows the save's toast: the page, which outlives a re-keyed view.
  void setToastContext(QWidget* context) { toastContext_ = context; }

  const BuiltForm& form() const { return form_; }
  QPushButton* saveButton() const;
  QPushButton* cancelButton() const;

 private:
  void persist();

  PlayerCreateInfoDetailViewModel& viewModel_;
  BuiltForm form_;
  ZelkFormButtons* buttons_ = nullptr;
  QWidget* toastContext_ = this;
};

}  // namespace zelk
