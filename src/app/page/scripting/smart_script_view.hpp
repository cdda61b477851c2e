// The form of the smart-script detail page, "脚本详情": the key and comment,
// then the event, action and target sections, whose parameter cells take
// their label and editor from the line's current types, then "保存" (toast
// of the outcome) and "取消" (back). UI thread only.
#pragma once

#include <QWidget>

#include "page/scripting/typed_form_view.hpp"

namespace zelk {

class SmartScriptDetailViewModel;

class SmartScriptView final : public TypedFormView {
 public:
  explicit SmartScriptView(SmartScriptDetailViewModel& viewModel, QWidget* parent = nullptr);
  // slot(): the cell of a typed column ("eventParam1" .. "targetParam4") or of "eventType".

 private:
  void refresh() override;

  SmartScriptDetailViewModel& viewModel_;
};

}  // namespace zelk
