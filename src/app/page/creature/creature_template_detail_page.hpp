// The creature detail page: the heading "生物详情" and twelve tabs, the main
// form and the eleven tables that hang off the creature, keyed "main-" +
// stored entry, "addon-" + entry, "loot-" + the row's lootid, ... The child
// tabs stay disabled until the creature is stored. UI thread only.
#pragma once

#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>

#include "router/route.hpp"
#include "view_model/creature/creature_template_detail_view_model.hpp"
#include "widget/editor/detail_page.hpp"

namespace zelk {

// The route's arguments; equal when they name the same creature.
struct CreatureTemplateDetailRouteArgs {
  std::optional<QString> key;
  std::optional<std::int64_t> creatureTemplateKey;  // none: a new creature

  bool operator==(const CreatureTemplateDetailRouteArgs& other) const {
    return creatureTemplateKey == other.creatureTemplateKey;
  }
  // "CreatureTemplateDetailRouteArgs{key: null, creatureTemplateKey: 42}".
  QString toString() const;
  // The CreatureTemplateDetailRoute carrying these arguments.
  Route route() const;
  // A route without arguments opens a new creature.
  static CreatureTemplateDetailRouteArgs fromRoute(const Route& route);
};

// Every tab but the main form while the creature is not stored (no key, or
// a key below 1); none once it is.
std::set<int> creatureTemplateDisabledTabIndexes(std::optional<std::int64_t> key, int tabCount);

class CreatureTemplateDetailPage final : public DetailPage<CreatureTemplateDetailViewModel> {
 public:
  static constexpr int kTabCount = 12;
  static const std::array<QString, kTabCount>& tabLabels();

  // The view model from the service locator.
  explicit CreatureTemplateDetailPage(std::optional<std::int64_t> creatureTemplateKey, QWidget* parent = nullptr);
  CreatureTemplateDetailPage(std::optional<std::int64_t> creatureTemplateKey,
                             std::unique_ptr<CreatureTemplateDetailViewModel> viewModel, QWidget* parent = nullptr);

  std::optional<std::int64_t> creatureTemplateKey() const { return initialKey(); }

 protected:
  bool recordStored() const override;

 private:
  std::int64_t linkOf(int index) const;
};

}  // namespace zelk
