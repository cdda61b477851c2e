// The form of the item detail's first tab: the 138 columns of item_template in
// fifteen titled sections, bound to the detail view model's controllers, with
// "保存" and "取消" below. Holds no state of its own; the page makes it anew
// when the stored entry changes.
#pragma once

#include <QPointer>
#include <QWidget>

#include <vector>

#include "widget/editor/form_builder.hpp"
#include "widget/form/change_notifier.hpp"

namespace zelk {

class ItemTemplateDetailViewModel;

class ItemTemplateView final : public QWidget {
 public:
  explicit ItemTemplateView(ItemTemplateDetailViewModel& viewModel, QWidget* parent = nullptr);
  ~ItemTemplateView() override;

  // The sections of the form, as declared.
  static std::vector<FormSectionSpec> sections();

  // The save's toast shows over `context` (the page), which outlives a form
  // that the save itself replaces.
  void setToastContext(QWidget* context) { toastContext_ = context; }

  const BuiltForm& built() const { return built_; }
  ZelkFormButtons* buttons() const { return buttons_; }

 private:
  void persist();
  void followClass();

  ItemTemplateDetailViewModel& viewModel_;
  std::vector<FormSectionSpec> sections_;
  BuiltForm built_;
  ZelkFormButtons* buttons_ = nullptr;
  ListenerId classListener_ = 0;
  QPointer<QWidget> toastContext_;
};

}  // namespace zelk
