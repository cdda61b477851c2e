/*
 * Describes the reference loot list as data and leaves the running of it to the ListPage base.
 * declaration() supplies the filters, the columns with a function that turns a row into each cell,
 * the row key and the action that opens a detail page. That action goes through RouterFacade with
 * a route made by ReferenceLootTemplateDetailRouteArgs, so the list does not construct the detail
 * page itself.
 */
#include "page/loot/reference_loot_template_list_page.hpp"

#include "di/service_locator.hpp"
#include "page/loot/loot_tab_support.hpp"
#include "page/loot/reference_loot_template_detail_page.hpp"
#include "router/router_facade.hpp"

namespace zelk {

namespace {

using Row = BriefReferenceLootTemplateEntity;

ZelkTableCell number(std::int64_t value) { return ZelkTableCell::ofText(QString::number(value)); }

// A row naming a further group shows its Item number; an item row its name (or number) in its quality's colour.
ZelkTableCell itemCell(const Row& r) {
  // Worked out before the branch, so the number of a reference row takes the quality colour too.
  const QColor colour = lootQualityColor(r.itemQuality, LootQualityFallback::white);
  if (r.reference != 0) return ZelkTableCell::ofText(QString::number(r.item), colour);
  const std::string& name = r.displayName();
  // An item 25 with an empty display name shows "25", so the cell is not left blank.
  return ZelkTableCell::ofText(name.empty() ? QString::number(r.item) : QString::fromStdString(name), colour);
}

}  // namespace

ListPageDecl<ReferenceLootTemplateListTraits> ReferenceLootTemplateListPage::declaration() {
  return {
      .heading = QStringLiteral("关联掉落列表"),
      .filters = {{QStringLiteral("Entry"), "entry"}, {QStringLiteral("Item"), "name"}},
      .columns = {{QStringLiteral("Entry"), 120, 1, [](const Row& r) { return number(r.entry); }},
                  {QStringLiteral("物品/行标识"), std::nullopt, 1, [](const Row& r) { return itemCell(r); }},
                  {QStringLiteral("关联"), 120, 1, [](const Row& r) { return number(r.reference); }},
                  {QStringLiteral("几率"), 120, 1,
                   [](const Row& r) { return ZelkTableCell::ofText(lootChanceText(r.chance) + QLatin1Char('%')); }},
                  {QStringLiteral("需要任务"), 120, 1,
                   [](const Row& r) {
                     return ZelkTableCell::ofText(lootQuestRequiredText(r.questRequired));
                   }},
                  {QStringLiteral("最小数量"), 120, 1, [](const Row& r) { return number(r.minCount); }},
                  {QStringLiteral("最大数量"), 120, 1, [](const Row& r) { return number(r.maxCount); }}},
      .keyOf = [](const Row& r) { return r.key(); },
      .openDetail =
          [](std::optional<ReferenceLootTemplateKey> key) {
            // An empty key is passed on unchanged and gives the route of a new row.
            ServiceLocator::instance().get<RouterFacade>().navigateToDetail(
                RouterMenu::referenceLootTemplate,
                ReferenceLootTemplateDetailRouteArgs{.key = std::nullopt, .referenceLootTemplateKey = key}.route());
          },
  };
}

ReferenceLootTemplateListPage::ReferenceLootTemplateListPage(QWidget* parent)
    : ReferenceLootTemplateListPage(ServiceLocator::instance().create<ReferenceLootTemplateListViewModel>(),
                                    parent) {}

// declaration() is static, so calling it before the base is constructed touches no unfinished
// object.
ReferenceLootTemplateListPage::ReferenceLootTemplateListPage(
    std::unique_ptr<ReferenceLootTemplateListViewModel> viewModel, QWidget* parent)
    : ListPage(declaration(), std::move(viewModel), parent) {}

}  // namespace zelk
