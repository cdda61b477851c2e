// The game object detail page: the heading "游戏对象详情" over four tabs, the
// form and the three tables hung off the game object (addon, quest items,
// loot), each keyed by what it shows ("main-" + stored entry, "addon-",
// "quest-item-", "loot-" + the stored entry): a changed key re-creates that
// page alone. The child tabs stay disabled until the game object is stored.
// UI thread only.
#pragma once

#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>

#include "router/route.hpp"
#include "view_model/game_object/game_object_template_detail_view_model.hpp"
#include "widget/editor/detail_page.hpp"

namespace zelk {

// The route's arguments; equal when they name the same game object.
struct GameObjectTemplateDetailRouteArgs {
  std::optional<QString> key;
  std::optional<std::int64_t> gameObjectTemplateKey;  // none: a new game object

  bool operator==(const GameObjectTemplateDetailRouteArgs& other) const {
    return gameObjectTemplateKey == other.gameObjectTemplateKey;
  }
  // "GameObjectTemplateDetailRouteArgs{key: null, gameObjectTemplateKey: 42}".
  QString toString() const;
  // The GameObjectTemplateDetailRoute carrying these arguments.
  Route route() const;
  // A route without arguments opens a new game object.
  static GameObjectTemplateDetailRouteArgs fromRoute(const Route& route);
};

class GameObjectTemplateDetailPage final : public DetailPage<GameObjectTemplateDetailViewModel> {
 public:
  static constexpr int kTabCount = 4;
  static const std::array<QString, kTabCount>& tabLabels();

  // The view model from the service locator.
  explicit GameObjectTemplateDetailPage(std::optional<std::int64_t> gameObjectTemplateKey, QWidget* parent = nullptr);
  GameObjectTemplateDetailPage(std::optional<std::int64_t> gameObjectTemplateKey,
                               std::unique_ptr<GameObjectTemplateDetailViewModel> viewModel,
                               QWidget* parent = nullptr);

  std::optional<std::int64_t> gameObjectTemplateKey() const { return initialKey(); }
  // Tabs 1 to 3 while nothing is stored (no key, or one below 1).
  static std::set<int> disabledTabs(std::optional<std::int64_t> storedKey);

 protected:
  bool recordStored() const override;
};

}  // namespace zelk
