// The player creation detail page "出生信息详情" on the detail shell: the
// form of one playercreateinfo row and its five child tabs. The child tabs
// are disabled until the row is stored; they follow the stored race and
// class (a save that moves the row relinks them to the new pair). UI thread
// only.
#pragma once

#include <QString>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>
#include <set>

#include "entity/player_create/player_create_info_entity.hpp"
#include "router/route.hpp"
#include "view_model/player_create/player_create_info_view_models.hpp"
#include "widget/editor/detail_page.hpp"

namespace zelk {

// The route's arguments; equal when they name the same row. The key prints
// as its text form: "PlayerCreateInfoDetailRouteArgs{key: null,
// playerCreateInfoKey: PlayerCreateInfoKey(race: 1, class_: 2)}".
struct PlayerCreateInfoDetailRouteArgs {
  std::optional<QString> key;
  std::optional<PlayerCreateInfoKey> playerCreateInfoKey;  // none: a new row

  bool operator==(const PlayerCreateInfoDetailRouteArgs& other) const {
    return playerCreateInfoKey == other.playerCreateInfoKey;
  }
  QString toString() const;
  Route route() const;
  // A route without arguments opens a new row.
  static PlayerCreateInfoDetailRouteArgs fromRoute(const Route& route);
};

// Tabs 1 to 5 while the row has no stored key; none once it has.
std::set<int> playerCreateInfoDisabledTabIndexes(const std::optional<PlayerCreateInfoKey>& key);

class PlayerCreateInfoDetailPage final : public DetailPage<PlayerCreateInfoDetailViewModel> {
 public:
  static constexpr int kTabCount = 6;
  static const std::array<QString, kTabCount>& tabLabels();

  explicit PlayerCreateInfoDetailPage(std::optional<PlayerCreateInfoKey> playerCreateInfoKey,
                                      QWidget* parent = nullptr);
  PlayerCreateInfoDetailPage(std::optional<PlayerCreateInfoKey> playerCreateInfoKey,
                             std::unique_ptr<PlayerCreateInfoDetailViewModel> viewModel, QWidget* parent = nullptr);

  const std::optional<PlayerCreateInfoKey>& playerCreateInfoKey() const { return initialKey(); }

 protected:
  // The open child tabs follow the stored race and class in place.
  void rekeyed() override;
};

}  // namespace zelk
