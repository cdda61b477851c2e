// The spell form, the first tab of the spell detail page: fifteen titled
// sections of the spell's columns and the three effect sections between
// "触发" and "装备限制", then "保存" and "取消". Every control is bound to a
// controller of the page's view model; the view holds no record of its own.
#pragma once

#include <QPointer>
#include <QPropertyNotifier>
#include <QWidget>

#include <array>
#include <map>
#include <string>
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
  SpellEffectSection* effectSection(int slot) const { return effects_[std::size_t(slot)]; }
  const std::vector<ZelkLocalePicker*>& localePickers() const { return localePickers_; }
  ZelkFormButtons* buttons() const { return buttons_; }

 private:
  void persist();

  SpellDetailViewModel& viewModel_;
  std::vector<FormSectionSpec> sections_;
  BuiltForm head_;
  BuiltForm tail_;
  std::array<SpellEffectSection*, 3> effects_{};
  ZelkFormButtons* buttons_ = nullptr;
  std::vector<ZelkLocalePicker*> localePickers_;
  std::map<std::string, QWidget*, std::less<>> localeControls_;
  QPointer<QWidget> toastContext_;
  QPropertyNotifier keyNotifier_;
};

}  // namespace zelk
