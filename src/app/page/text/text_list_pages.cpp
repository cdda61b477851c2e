#include "page/text/text_list_pages.hpp"

#include "di/service_locator.hpp"
#include "router/route_key.hpp"
#include "router/router_facade.hpp"

namespace zelk {
namespace {

ZelkTableCell text(const std::string& value) { return ZelkTableCell::ofText(QString::fromStdString(value)); }
ZelkTableCell number(std::int64_t value) { return ZelkTableCell::ofText(QString::number(value)); }

}  // namespace

ListPageDecl<GossipMenuListTraits> GossipMenuListPage::declaration() {
  using Row = BriefGossipMenuEntity;
  return {
      .heading = QStringLiteral("对话列表"),
      .filters = {{QStringLiteral("编号（MenuID）"), "menuId"}, {QStringLiteral("文本（Text）"), "text"}},
      .columns = {{QStringLiteral("编号"), 120, 1, [](const Row& r) { return number(r.menuId); }},
                  {QStringLiteral("文本编号"), 120, 1, [](const Row& r) { return number(r.textId); }},
                  {QStringLiteral("文本"), std::nullopt, 1, [](const Row& r) { return text(r.text()); }}},
      .keyOf = [](const Row& r) { return r.key(); },
      .openDetail =
          [](std::optional<GossipMenuKey> key) {
            ServiceLocator::instance().get<RouterFacade>().navigateToDetail(
                RouterMenu::gossipMenu,
                Route::detail(RouteName::GossipMenuDetailRoute, key ? routeKey(*key) : QVariant()));
          },
  };
}

GossipMenuListPage::GossipMenuListPage(QWidget* parent)
    : GossipMenuListPage(ServiceLocator::instance().create<GossipMenuListViewModel>(), parent) {}

GossipMenuListPage::GossipMenuListPage(std::unique_ptr<GossipMenuListViewModel> viewModel, QWidget* parent)
    : ListPage(declaration(), std::move(viewModel), parent) {}

ListPageDecl<PageTextListTraits> PageTextListPage::declaration() {
  using Row = BriefPageTextEntity;
  return {
      .heading = QStringLiteral("页面文本列表"),
      .filters = {{QStringLiteral("ID"), "id"}, {QStringLiteral("文本"), "text"}},
      .columns = {{QStringLiteral("编号"), 120, 1, [](const Row& r) { return number(r.id); }},
                  {QStringLiteral("文本"), std::nullopt, 1, [](const Row& r) { return text(r.displayText()); }},
                  {QStringLiteral("下一页编号"), 120, 1, [](const Row& r) { return number(r.nextPageId); }}},
      .keyOf = [](const Row& r) { return r.id; },
      .openDetail = openDetailRoute(RouterMenu::pageText, RouteName::RouteTextDetailRoute),
  };
}

PageTextListPage::PageTextListPage(QWidget* parent)
    : PageTextListPage(ServiceLocator::instance().create<PageTextListViewModel>(), parent) {}

PageTextListPage::PageTextListPage(std::unique_ptr<PageTextListViewModel> viewModel, QWidget* parent)
    : ListPage(declaration(), std::move(viewModel), parent) {}

}  // namespace zelk
