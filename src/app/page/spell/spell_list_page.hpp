// The spell list page: the list page over SpellListViewModel, 50 spells to a
// page ordered by ID, each with its icon and its Chinese texts (English where
// the Chinese one is empty); opens SpellDetailRoute under the spell menu entry.
#pragma once

#include <QWidget>

#include <memory>

#include "view_model/spell/spell_list_view_model.hpp"
#include "widget/editor/list_page.hpp"

namespace zelk {

class SpellListPage : public ListPage<SpellListTraits> {
 public:
  // The view model from the service locator.
  explicit SpellListPage(QWidget* parent = nullptr);
  SpellListPage(std::unique_ptr<SpellListViewModel> viewModel, QWidget* parent = nullptr);

  static ListPageDecl<SpellListTraits> declaration();
};

}  // namespace zelk
