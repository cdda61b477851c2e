// The list pages of the texts and dialogue: gossip menus ("对话列表", opening GossipMenuDetailRoute under
// the gossip menu entry with the row's key) and page texts ("页面文本列表", opening RouteTextDetailRoute
// under the page text entry with the row's ID).
#pragma once

#include <memory>

#include <QWidget>

#include "view_model/text/text_list_view_models.hpp"
#include "widget/editor/list_page.hpp"

namespace zelk {

class GossipMenuListPage : public ListPage<GossipMenuListTraits> {
 public:
  explicit GossipMenuListPage(QWidget* parent = nullptr);
  GossipMenuListPage(std::unique_ptr<GossipMenuListViewModel> viewModel, QWidget* parent = nullptr);

  static ListPageDecl<GossipMenuListTraits> declaration();
};

class PageTextListPage : public ListPage<PageTextListTraits> {
 public:
  explicit PageTextListPage(QWidget* parent = nullptr);
  PageTextListPage(std::unique_ptr<PageTextListViewModel> viewModel, QWidget* parent = nullptr);

  static ListPageDecl<PageTextListTraits> declaration();
};

}  // namespace zelk
