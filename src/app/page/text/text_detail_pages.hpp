// The detail pages of the texts and dialogue on the detail shell, each a heading over tabs that stay
// disabled until the record is stored:
// - "对话详情": the gossip menu row ("对话"), its NPC text ("文本", keyed by the bare TextID) and the
//   options of its menu ("选项", keyed by the bare MenuID), so a saved change of either number builds
//   that tab afresh;
// - "页面文本详情": the page text ("页面文本") and its translations ("本地化"), which follow the stored
//   ID in place.
// The form tab of each is a DetailFormView over the page's view model, kept across saves. UI thread only.
#pragma once

#include <QFuture>
#include <QProperty>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "page/text/page_text_locale_view.hpp"
#include "view_model/text/text_detail_view_models.hpp"
#include "widget/editor/decision_toast.hpp"
#include "widget/editor/detail_page.hpp"
#include "widget/editor/form_builder.hpp"

namespace zelk {

// A detail form: its sections over the view model's record form, "保存" (a toast with `savedText`, or
// with the failure's text) and "取消" (back along the trail).
class DetailFormView final : public QWidget {
 public:
  DetailFormView(std::vector<FormSectionSpec> sections, const RecordFormFields& form, QProperty<bool>& busy,
                 std::function<QFuture<void>()> persist, SaveLine line, QString savedText, QWidget* toastContext,
                 QWidget* parent = nullptr);
  const BuiltForm& form() const { return form_; }
  ZelkFormButtons* buttons() const { return buttons_; }

 private:
  std::vector<FormSectionSpec> sections_;
  const RecordFormFields& fields_;
  BuiltForm form_;
  ZelkFormButtons* buttons_ = nullptr;
};

class GossipMenuDetailPage final : public DetailPage<GossipMenuDetailViewModel> {
 public:
  explicit GossipMenuDetailPage(std::optional<GossipMenuKey> key, QWidget* parent = nullptr);
  GossipMenuDetailPage(std::optional<GossipMenuKey> key, std::unique_ptr<GossipMenuDetailViewModel> viewModel,
                       QWidget* parent = nullptr);

  static std::vector<FormSectionSpec> sections();
};

class PageTextDetailPage final : public DetailPage<PageTextDetailViewModel> {
 public:
  explicit PageTextDetailPage(std::optional<std::int64_t> pageTextKey, QWidget* parent = nullptr);
  PageTextDetailPage(std::optional<std::int64_t> pageTextKey, std::unique_ptr<PageTextDetailViewModel> viewModel,
                     QWidget* parent = nullptr);

  static std::vector<FormSectionSpec> sections();
  DetailFormView* formView() const { return dynamic_cast<DetailFormView*>(tabPage(0)); }
  PageTextLocaleView* localeView() const { return dynamic_cast<PageTextLocaleView*>(tabPage(1)); }

 protected:
  // The translations follow the stored ID in place.
  void rekeyed() override;
};

}  // namespace zelk
