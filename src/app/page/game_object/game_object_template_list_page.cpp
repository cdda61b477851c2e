/*
 * Describes the game object list as data, with its filters, columns, row key and detail route, and
 * passes that to the generic ListPage together with a view model. The cell callbacks turn one
 * brief row into text.
 */
#include "page/game_object/game_object_template_list_page.hpp"

#include "di/service_locator.hpp"

namespace zelk {

namespace {

using Row = BriefGameObjectTemplateEntity;

ZelkTableCell text(const std::string& value) { return ZelkTableCell::ofText(QString::fromStdString(value)); }

}  // namespace

// The second string of a filter is the field it names, the first its label. The entry serves as
// row key and is what the detail route is opened for. The name column has no fixed width, unlike
// the other three. A size of 1.5 shows as "1.50".
ListPageDecl<GameObjectTemplateListTraits> GameObjectTemplateListPage::declaration() {
  return {
      .heading = QStringLiteral("游戏对象列表"),
      .filters = {{QStringLiteral("编号（entry）"), "entry"}, {QStringLiteral("名称（name）"), "name"}},
      .columns = {{QStringLiteral("编号"), 120, 1,
                   [](const Row& r) { return ZelkTableCell::ofText(QString::number(r.entry)); }},
                  {QStringLiteral("名称"), std::nullopt, 1, [](const Row& r) { return text(r.displayName()); }},
                  {QStringLiteral("类型"), 120, 1, [](const Row& r) { return text(r.typeLabel()); }},
                  {QStringLiteral("尺寸"), 120, 1,
                   [](const Row& r) { return ZelkTableCell::ofText(QString::number(r.size, 'f', 2)); }}},
      .keyOf = [](const Row& r) { return r.entry; },
      .openDetail = openDetailRoute(RouterMenu::gameObjectTemplate, RouteName::GameObjectTemplateDetailRoute),
  };
}

// Only fetches the view model; the other constructor does the set-up for both.
GameObjectTemplateListPage::GameObjectTemplateListPage(QWidget* parent)
    : GameObjectTemplateListPage(ServiceLocator::instance().create<GameObjectTemplateListViewModel>(), parent) {}

GameObjectTemplateListPage::GameObjectTemplateListPage(std::unique_ptr<GameObjectTemplateListViewModel> viewModel,
                                                       QWidget* parent)
    : ListPage(declaration(), std::move(viewModel), parent) {}

}  // namespace zelk
