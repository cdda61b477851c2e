/*
 * Describes the list's filters, columns and navigation in one static declaration and adds a menu
 * on a row's secondary tap. Both the list and the menu's edit entry open a row through the
 * declaration's openDetail, so they reach the same route. Deleting goes through the view model
 * with the row's key.
 */
#include "page/player_create/player_create_info_list_page.hpp"

#include "di/service_locator.hpp"
#include "page/player_create/player_create_info_detail_page.hpp"
#include "router/router_facade.hpp"

namespace zelk {

namespace {

using Row = BriefPlayerCreateInfoEntity;

ZelkTableCell text(const QString& value) { return ZelkTableCell::ofText(value); }

}  // namespace

// Fixed notation keeps two decimals even for whole numbers, so an orientation of 0 prints as
// "0.00".
QString PlayerCreateInfoListPage::positionText(const Row& row) {
  return QStringLiteral("%1, %2, %3, %4")
      .arg(row.positionX, 0, 'f', 2)
      .arg(row.positionY, 0, 'f', 2)
      .arg(row.positionZ, 0, 'f', 2)
      .arg(row.orientation, 0, 'f', 2);
}

// Holds no page state and is built anew by each call, which lets the row menu call it without a
// page.
ListPageDecl<PlayerCreateInfoListTraits> PlayerCreateInfoListPage::declaration() {
  return {
      .heading = QStringLiteral("出生信息列表"),
      .filters = {{QStringLiteral("种族 (race)"), "race"}, {QStringLiteral("职业 (class)"), "class_"}},
      .columns = {{QStringLiteral("种族"), 120, 1, [](const Row& r) { return text(playerRaceLabel(r.race)); }},
                  {QStringLiteral("职业"), 120, 1, [](const Row& r) { return text(playerClassLabel(r.class_)); }},
                  {QStringLiteral("地图"), 120, 1, [](const Row& r) { return text(QString::number(r.map)); }},
                  {QStringLiteral("区域"), 120, 1, [](const Row& r) { return text(QString::number(r.zone)); }},
                  {QStringLiteral("坐标"), std::nullopt, 1, [](const Row& r) { return text(positionText(r)); }}},
      .keyOf = [](const Row& r) { return r.key(); },
      .openDetail =
          [](std::optional<PlayerCreateInfoKey> key) {
            // An empty key is passed on as it is and opens the detail page on a new row.
            ServiceLocator::instance().get<RouterFacade>().navigateToDetail(
                RouterMenu::playerCreateInfo, PlayerCreateInfoDetailRouteArgs{.key = std::nullopt,
                                                                              .playerCreateInfoKey = key}
                                                  .route());
          },
  };
}

PlayerCreateInfoListPage::PlayerCreateInfoListPage(QWidget* parent)
    : PlayerCreateInfoListPage(ServiceLocator::instance().create<PlayerCreateInfoListViewModel>(), parent) {}

PlayerCreateInfoListPage::PlayerCreateInfoListPage(std::unique_ptr<PlayerCreateInfoListViewModel> viewModel,
                                                   QWidget* parent)
    : ListPage(declaration(), std::move(viewModel), parent) {
  // The row menu has no "复制".
  table()->setOnRowSecondaryTap([this](const Row& row, const ZelkTapDetails& tap) {
    // The menu entries capture this copy, so they do not depend on the row reference after the
    // handler returns.
    const PlayerCreateInfoKey key = row.key();
    // busy is read once, as the menu opens. An empty copy action is what leaves that entry out.
    openRowMenu(tap.globalPosition, this->viewModel().busy.value(),
                {.edit = [key] { declaration().openDetail(key); },
                 .copy = {},
                 .destroy = [this, key] { return this->viewModel().destroy(key); }});
  });
}

}  // namespace zelk
