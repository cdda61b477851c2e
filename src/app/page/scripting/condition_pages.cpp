/*
 * Declares the condition list as data and connects both pages to their view models. The generic
 * ListPage and ScriptingDetailPage bases do the work; what is specific here is the filters,
 * columns, row key and detail route. Each page has a constructor that obtains a view model from
 * the service locator and delegates to one that takes it from the caller.
 */
#include "page/scripting/condition_pages.hpp"

#include "di/service_locator.hpp"
#include "page/scripting/scripting_routes.hpp"

namespace zelk {
namespace {

using Row = BriefConditionEntity;

ZelkTableCell text(const QString& value) { return ZelkTableCell::ofText(value); }

}  // namespace

// Static because the constructor calls it for the base class argument, before the page object
// itself exists. The column lambdas capture nothing and read only the row they are given.
ListPageDecl<ConditionListTraits> ConditionListPage::declaration() {
  return {
      .heading = QStringLiteral("条件列表"),
      .filters = {{QStringLiteral("SourceTypeOrReferenceId"), "sourceTypeOrReferenceId"},
                  {QStringLiteral("SourceEntry"), "sourceEntry"}},
      .columns = {{QStringLiteral("来源条目"), 120, 1, [](const Row& r) { return text(QString::number(r.sourceEntry)); }},
                  {QStringLiteral("来源类型"), std::nullopt, 1, [](const Row& r) { return text(r.sourceTypeLabel()); }},
                  {QStringLiteral("条件类型"), std::nullopt, 1,
                   [](const Row& r) { return text(r.conditionTypeLabel()); }},
                  {QStringLiteral("参数1"), std::nullopt, 1, [](const Row& r) { return text(r.conditionValue1Label()); }},
                  {QStringLiteral("说明"), std::nullopt, 1,
                   [](const Row& r) { return text(QString::fromStdString(r.comment)); }}},
      .keyOf = [](const Row& r) { return r.key(); },
      .openDetail = openKeyedDetailRoute<ConditionKey, RouteName::ConditionDetailRoute>(RouterMenu::condition),
  };
}

// The new view model passes into a unique_ptr, so each page owns its own and shares no list state
// with another.
ConditionListPage::ConditionListPage(QWidget* parent)
    : ConditionListPage(ServiceLocator::instance().create<ConditionListViewModel>(), parent) {}

ConditionListPage::ConditionListPage(std::unique_ptr<ConditionListViewModel> viewModel, QWidget* parent)
    : ListPage(declaration(), std::move(viewModel), parent) {}

ConditionDetailPage::ConditionDetailPage(std::optional<ConditionKey> conditionKey, QWidget* parent)
    : ConditionDetailPage(std::move(conditionKey), ServiceLocator::instance().create<ConditionDetailViewModel>(),
                          parent) {}

// The optional key is handed to the base unchanged, empty or not.
ConditionDetailPage::ConditionDetailPage(std::optional<ConditionKey> conditionKey,
                                         std::unique_ptr<ConditionDetailViewModel> viewModel, QWidget* parent)
    : ScriptingDetailPage(QStringLiteral("条件详情"), QStringLiteral("条件"), std::move(conditionKey),
                          std::move(viewModel), parent) {}

}  // namespace zelk
