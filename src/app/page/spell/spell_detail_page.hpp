// The spell detail page: the title "法术详情" over eight tabs, the spell form
// and the spell's server tables and loot, each of those given the stored ID.
// A tab's page is keyed by what it shows ("bonus-" + ID, ...): a new stored ID
// re-creates the tabs already shown; they stay disabled until the spell is
// stored. UI thread only.
#pragma once

#include <QPointer>
#include <QPropertyNotifier>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "router/route.hpp"

namespace zelk {

class KeyedTabPage;
class SpellDetailViewModel;
class ZelkTab;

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
QWidget* spellBonusDataTab(int spellId, QWidget* parent);
QWidget* spellCustomAttrTab(int spellId, QWidget* parent);
QWidget* spellAreaTab(int spellId, QWidget* parent);
QWidget* spellGroupTab(int spellId, QWidget* parent);
QWidget* spellLinkedSpellTab(int spellId, QWidget* parent);
QWidget* spellRankTab(int spellId, QWidget* parent);

class SpellDetailPage final : public QWidget {
 public:
  static constexpr int kTabCount = 8;
  static const std::array<QString, kTabCount>& tabLabels();

  // The view model from the service locator.
  explicit SpellDetailPage(std::optional<std::int64_t> spellKey, QWidget* parent = nullptr);
  SpellDetailPage(std::optional<std::int64_t> spellKey, std::unique_ptr<SpellDetailViewModel> viewModel,
                  QWidget* parent = nullptr);
  ~SpellDetailPage() override;

  std::optional<std::int64_t> spellKey() const { return spellKey_; }
  SpellDetailViewModel& viewModel() const { return *viewModel_; }
  ZelkTab* tabs() const { return tabs_; }
  // The key of a tab's page as it stands now.
  QString pageKey(int index) const;
  // A tab's page, or null while the tab was never shown.
  QWidget* tabPage(int index) const;

 private:
  void initialize();
  void rekey();
  QWidget* buildTab(int index, QWidget* parent);

  std::optional<std::int64_t> spellKey_;
  std::unique_ptr<SpellDetailViewModel> viewModel_;
  ZelkTab* tabs_ = nullptr;
  std::array<QPointer<KeyedTabPage>, kTabCount> pages_;
  QPropertyNotifier storedKeyNotifier_;
};

}  // namespace zelk
