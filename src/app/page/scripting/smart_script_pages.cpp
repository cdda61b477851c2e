/*
 * Declares the smart-script list and binds both smart-script pages to their view models. The list
 * is described as data, with filters, columns, a row key and an open action, and the ListPage base
 * receives that description. Opening a row leads through the detail route to the detail page,
 * which is keyed by the same SmartScriptKey. Each page has a constructor that takes its view model
 * from the service locator and one that accepts a given view model.
 */
#include "page/scripting/smart_script_pages.hpp"

#include "constant/scripting/smart_script_constants.hpp"
#include "di/service_locator.hpp"
#include "page/scripting/scripting_routes.hpp"

namespace zelk {
namespace {

using Row = BriefSmartScriptEntity;

ZelkTableCell number(std::int64_t value) { return ZelkTableCell::ofText(QString::number(value)); }
ZelkTableCell name(const OptionList& names, std::int64_t value) {
  return ZelkTableCell::ofText(optionText(names, value));
}

}  // namespace

// Static because the constructor calls it while preparing the base class argument, before the page
// object exists. Nothing in here may depend on a page instance.
ListPageDecl<SmartScriptListTraits> SmartScriptListPage::declaration() {
  return {
      .heading = QStringLiteral("脚本列表"),
      .filters = {{QStringLiteral("实体编号（entryorguid）"), "entryOrGuid"},
                  {QStringLiteral("备注（comment）"), "comment"}},
      .columns = {{QStringLiteral("编号"), 120, 1, [](const Row& r) { return number(r.entryOrGuid); }},
                  {QStringLiteral("ID"), 120, 1, [](const Row& r) { return number(r.id); }},
                  {QStringLiteral("事件类型"), 120, 1,
                   [](const Row& r) { return name(kSmartEventTypeNames(), r.eventType); }},
                  {QStringLiteral("动作类型"), 120, 1,
                   [](const Row& r) { return name(kSmartActionTypeNames(), r.actionType); }},
                  {QStringLiteral("目标类型"), 120, 1,
                   [](const Row& r) { return name(kSmartTargetTypeNames(), r.targetType); }},
                  {QStringLiteral("备注"), std::nullopt, 1,
                   [](const Row& r) { return ZelkTableCell::ofText(QString::fromStdString(r.comment)); }}},
      .keyOf = [](const Row& r) { return r.key(); },
      .openDetail =
          openKeyedDetailRoute<SmartScriptKey, RouteName::SmartScriptDetailRoute>(RouterMenu::smartScript),
  };
}

// Delegates to the constructor below with a new view model, whose ownership passes to the page.
SmartScriptListPage::SmartScriptListPage(QWidget* parent)
    : SmartScriptListPage(ServiceLocator::instance().create<SmartScriptListViewModel>(), parent) {}

SmartScriptListPage::SmartScriptListPage(std::unique_ptr<SmartScriptListViewModel> viewModel, QWidget* parent)
    : ListPage(declaration(), std::move(viewModel), parent) {}

SmartScriptDetailPage::SmartScriptDetailPage(std::optional<SmartScriptKey> scriptKey, QWidget* parent)
    : SmartScriptDetailPage(std::move(scriptKey), ServiceLocator::instance().create<SmartScriptDetailViewModel>(),
                            parent) {}

// An empty scriptKey stands for a new record.
SmartScriptDetailPage::SmartScriptDetailPage(std::optional<SmartScriptKey> scriptKey,
                                             std::unique_ptr<SmartScriptDetailViewModel> viewModel, QWidget* parent)
    : ScriptingDetailPage(QStringLiteral("脚本详情"), QStringLiteral("脚本详情"), std::move(scriptKey),
                          std::move(viewModel), parent) {}

}  // namespace zelk
