// The form of the item detail's first tab: the 138 columns of item_template in
// fifteen titled sections, bound to the detail view model's controllers, with
// "保存" and "取消" below. Holds no state of its own; the page makes it anew
// when the stored entry changes. The form comes up in stages, a few rows per
// event-loop turn; its lookups finish the build first, and "保存" appears
// with the last section.
#pragma once

#include <QPointer>
#include <QPropertyNotifier>
#include <QWidget>

#include <vector>

#include "widget/editor/form_builder.hpp"
#include "form_model/change_notifier.hpp"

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
  ZelkFormButtons* buttons() const;
  bool isComplete() const { return staging_->complete(); }

 private:
  void persist();
  void followClass();

  ItemTemplateDetailViewModel& viewModel_;
  StagedBuild* staging_;
  std::vector<FormSectionSpec> sections_;
  BuiltForm built_;
  ZelkFormButtons* buttons_ = nullptr;
  ListenerId classListener_ = 0;
  QPropertyNotifier keyNotifier_;
  QPointer<QWidget> toastContext_;
};

}  // namespace zelk
