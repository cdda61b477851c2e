// The spell detail page: the title "法术详情" over eight tabs, the spell form
// and the spell's server tables and loot, each of those given the stored ID.
// A tab's page is keyed by what it shows ("bonus-" + ID, ...): a new stored ID
// re-creates the tabs already shown; they stay disabled until the spell is
// stored. UI thread only.
#pragma once

#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "router/route.hpp"
#include "view_model/spell/spell_detail_view_model.hpp"
#include "widget/editor/detail_page.hpp"

namespace zelk {

// The route's arguments; equal when they name the same spell.
struct SpellDetailRouteArgs {
  std::optional<QString> key;
  std::optional<std::int64_t> spellKey;  // none: a new spell

  bool operator==(const SpellDetailRouteArgs& other) const { return spellKey == other.spellKey; }
  // "SpellDetailRouteArgs{key: null, spellKey: 133}".
  QString toString() const;
  Route route() const;
  // A route without arguments opens a new spell.
  static SpellDetailRouteArgs fromRoute(const Route& route);
};

// The views of the spell server tables, each given the stored spell ID.
QWidget* spellBonusDataTab(std::int64_t spellId, QWidget* parent);
QWidget* spellCustomAttrTab(std::int64_t spellId, QWidget* parent);
QWidget* spellAreaTab(std::int64_t spellId, QWidget* parent);
QWidget* spellGroupTab(std::int64_t spellId, QWidget* parent);
QWidget* spellLinkedSpellTab(std::int64_t spellId, QWidget* parent);
QWidget* spellRankTab(std::int64_t spellId, QWidget* parent);

class SpellDetailPage final : public DetailPage<SpellDetailViewModel> {
 public:
  static constexpr int kTabCount = 8;
  static const std::array<QString, kTabCount>& tabLabels();

  // The view model from the service locator.
  explicit SpellDetailPage(std::optional<std::int64_t> spellKey, QWidget* parent = nullptr);
  SpellDetailPage(std::optional<std::int64_t> spellKey, std::unique_ptr<SpellDetailViewModel> viewModel,
                  QWidget* parent = nullptr);

  std::optional<std::int64_t> spellKey() const { return initialKey(); }

 private:
  std::int64_t storedId() const;
};

}  // namespace zelk
