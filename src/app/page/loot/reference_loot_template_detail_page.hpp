// The reference loot detail page "关联掉落详情" on the detail shell: one tab
// "关联掉落" with the form of one reference_loot_template row. The form's
// Item cell follows the Reference field: with a reference it is a plain row
// number "引用行标识" and the quest flag is disabled; without one an item
// picker "物品ID".
// UI thread only.
#pragma once

#include <QPropertyNotifier>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

#include "entity/loot/loot_template_entity.hpp"
#include "router/route.hpp"
#include "view_model/loot/reference_loot_template_view_models.hpp"
#include "widget/editor/detail_page.hpp"
#include "widget/editor/form_builder.hpp"

class QPushButton;

namespace zelk {

class ZelkFormItem;

// The route's arguments; equal when they name the same row; the key prints as its text form.
struct ReferenceLootTemplateDetailRouteArgs {
  std::optional<QString> key;
  std::optional<ReferenceLootTemplateKey> referenceLootTemplateKey;  // none: a new row

  bool operator==(const ReferenceLootTemplateDetailRouteArgs& other) const {
    return referenceLootTemplateKey == other.referenceLootTemplateKey;
  }
  QString toString() const;
  Route route() const;
  static ReferenceLootTemplateDetailRouteArgs fromRoute(const Route& route);
};

// The form: "基本信息" in three rows of four cells, then "保存" and "取消".
class ReferenceLootTemplateView final : public QWidget {
 public:
  explicit ReferenceLootTemplateView(ReferenceLootTemplateDetailViewModel& viewModel, QWidget* parent = nullptr);

  void setToastContext(QWidget* context) { toastContext_ = context; }
  const BuiltForm& form() const { return form_; }
  // The label of the Item cell: "引用行标识" or "物品ID".
  QString itemLabel() const;
  QPushButton* saveButton() const;

 private:
  void persist();
  void followReference();

  ReferenceLootTemplateDetailViewModel& viewModel_;
  std::vector<FormSectionSpec> sections_;
  BuiltForm form_;
  ZelkFormItem* itemRow_ = nullptr;
  ZelkFormButtons* buttons_ = nullptr;
  QWidget* toastContext_ = this;
  QPropertyNotifier referenceNotifier_;
};

class ReferenceLootTemplateDetailPage final : public DetailPage<ReferenceLootTemplateDetailViewModel> {
 public:
  explicit ReferenceLootTemplateDetailPage(std::optional<ReferenceLootTemplateKey> referenceLootTemplateKey,
                                           QWidget* parent = nullptr);
  ReferenceLootTemplateDetailPage(std::optional<ReferenceLootTemplateKey> referenceLootTemplateKey,
                                  std::unique_ptr<ReferenceLootTemplateDetailViewModel> viewModel,
                                  QWidget* parent = nullptr);

  const std::optional<ReferenceLootTemplateKey>& referenceLootTemplateKey() const { return initialKey(); }
  // The form, once its tab was shown.
  ReferenceLootTemplateView* view() const { return dynamic_cast<ReferenceLootTemplateView*>(tabPage(0)); }
};

}  // namespace zelk
