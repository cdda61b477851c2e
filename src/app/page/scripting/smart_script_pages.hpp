// The smart-script list page (heading "脚本列表", filters entry-or-guid and
// comment, types by name) and detail page ("脚本详情", one tab with the form).
#pragma once

#include <QWidget>

#include <memory>
#include <optional>

#include "page/scripting/scripting_detail_page.hpp"
#include "page/scripting/smart_script_view.hpp"
#include "view_model/scripting/smart_script_detail_view_model.hpp"
#include "view_model/scripting/smart_script_list_view_model.hpp"
#include "widget/editor/list_page.hpp"

namespace zelk {

class SmartScriptListPage : public ListPage<SmartScriptListTraits> {
 public:
  explicit SmartScriptListPage(QWidget* parent = nullptr);
  SmartScriptListPage(std::unique_ptr<SmartScriptListViewModel> viewModel, QWidget* parent = nullptr);

  static ListPageDecl<SmartScriptListTraits> declaration();
};

class SmartScriptDetailPage : public ScriptingDetailPage<SmartScriptDetailViewModel, SmartScriptView> {
 public:
  explicit SmartScriptDetailPage(std::optional<SmartScriptKey> scriptKey, QWidget* parent = nullptr);
  SmartScriptDetailPage(std::optional<SmartScriptKey> scriptKey, std::unique_ptr<SmartScriptDetailViewModel> viewModel,
                        QWidget* parent = nullptr);
};

}  // namespace zelk
