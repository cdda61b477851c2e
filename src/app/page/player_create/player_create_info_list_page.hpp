// The player creation list page "出生信息列表": the list page over
// PlayerCreateInfoListViewModel with the race and class filters, race and
// class by name, the position in two decimals and no copy; a row opens
// PlayerCreateInfoDetailRoute under the player creation menu entry with its
// key (race, class).
#pragma once

#include <QString>
#include <QWidget>

#include <memory>

#include "view_model/player_create/player_create_info_view_models.hpp"
#include "widget/editor/list_page.hpp"

namespace zelk {

class PlayerCreateInfoListPage : public ListPage<PlayerCreateInfoListTraits> {
 public:
  // The view model from the service locator.
  explicit PlayerCreateInfoListPage(QWidget* parent = nullptr);
  PlayerCreateInfoListPage(std::unique_ptr<PlayerCreateInfoListViewModel> viewModel, QWidget* parent = nullptr);

  static ListPageDecl<PlayerCreateInfoListTraits> declaration();
  // "-8949.95, -132.49, 83.53, 0.00".
  static QString positionText(const BriefPlayerCreateInfoEntity& row);
};

}  // namespace zelk
