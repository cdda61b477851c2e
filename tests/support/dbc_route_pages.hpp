// Opens every list and detail route of a DBC editor the same way: the list
// route shows its list page; a detail route carrying a record's ID shows the
// detail page of that ID, and one without arguments a new record's. Each
// page's first load ends before it goes. Header-only; for ui tests.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "router/route_pages.hpp"
#include "support/qt_wait.hpp"
#include "widget/editor/dbc_editor_page.hpp"

namespace zelk::test {

struct DbcRouteCase {
  RouteName list;
  RouteName detail;
  std::function<bool(QWidget*)> isList;
  // Whether the widget is the detail page opened for that record key.
  std::function<bool(QWidget*, std::optional<std::int64_t>)> isDetailOf;
};

template <class ListPage, class DetailPage>
DbcRouteCase dbcRouteCase(RouteName list, RouteName detail) {
  return {list, detail, [](QWidget* w) { return dynamic_cast<ListPage*>(w) != nullptr; },
          [](QWidget* w, std::optional<std::int64_t> key) {
            auto* page = dynamic_cast<DetailPage*>(w);
            return page != nullptr && page->recordKey() == key;
          }};
}

inline void settleRoutePage(QWidget* page) {
  if (auto* detail = dynamic_cast<DetailPageBase*>(page)) {
    EXPECT_TRUE(pumpUntil([&] { return !detail->loading(); }));
  }
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

inline void expectDbcRoutesShowTheirPages(const RoutePageBuilders& builders, const std::vector<DbcRouteCase>& cases,
                                          std::int64_t recordKey) {
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.detail));
    ASSERT_TRUE(builders.count(c.list) && builders.count(c.detail));
    std::unique_ptr<QWidget> list(builders.at(c.list)(Route(c.list), nullptr));
    EXPECT_TRUE(c.isList(list.get()));
    const DbcDetailRouteArgs args{.route = c.detail, .key = std::nullopt, .recordKey = recordKey};
    EXPECT_EQ(DbcDetailRouteArgs::fromRoute(args.toRoute()), args);
    std::unique_ptr<QWidget> detail(builders.at(c.detail)(args.toRoute(), nullptr));
    EXPECT_TRUE(c.isDetailOf(detail.get(), recordKey));
    std::unique_ptr<QWidget> fresh(builders.at(c.detail)(Route(c.detail), nullptr));
    EXPECT_TRUE(c.isDetailOf(fresh.get(), std::nullopt));
    for (QWidget* page : {list.get(), detail.get(), fresh.get()}) settleRoutePage(page);
  }
}

}  // namespace zelk::test
