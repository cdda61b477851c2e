// The spell form, the first tab of the spell detail page: fifteen titled
// sections of the spell's columns and the three effect sections between
// "触发" and "装备限制", then "保存" and "取消". Every control is bound to a
// controller of the page's view model; the view holds no record of its own.
// The form comes up in stages, a few rows per event-loop turn, so opening it
// never holds the window; its lookups below finish the build first, and
// "保存" appears with the last section.
#pragma once

#include <QPointer>
#include <QPropertyNotifier>
#include <QWidget>

#include <array>
#include <string_view>
#include <vector>

#include "widget/editor/form_builder.hpp"

namespace zelk {

class SpellDetailViewModel;
class SpellEffectSection;

class SpellView final : public QWidget {
 public:
  explicit SpellView(SpellDetailViewModel& viewModel, QWidget* parent = nullptr);

  // The sections before the effect sections, and after them.
  static std::vector<FormSectionSpec> headSections();
  static std::vector<FormSectionSpec> tailSections();

  // The save's toast shows over `context` (the page).
  void setToastContext(QWidget* context) { toastContext_ = context; }

  // The control of a field of the fifteen plain sections.
  QWidget* control(std::string_view field) const;
  SpellEffectSection* effectSection(int slot) const;
  const std::vector<ZelkLocaleControl*>& localePickers() const { return head_.localePickers(); }
  ZelkFormButtons* buttons() const;
  bool isComplete() const { return staging_->complete(); }

 private:
  void persist();

  SpellDetailViewModel& viewModel_;
  StagedBuild* staging_;
  std::vector<FormSectionSpec> sections_;
  BuiltForm head_;
  BuiltForm tail_;
  std::array<SpellEffectSection*, 3> effects_{};
  ZelkFormButtons* buttons_ = nullptr;
  QPointer<QWidget> toastContext_;
  QPropertyNotifier keyNotifier_;
};

}  // namespace zelk
