// The creature detail page: the heading "生物详情" and twelve tabs, the main
// form and the eleven tables that hang off the creature. Each tab's page is
// keyed by what it shows ("main-" + stored entry, "addon-" + entry, "loot-" +
// the row's lootid, ...): a changed key re-creates that page alone. The child
// tabs stay disabled until the creature is stored. UI thread only.
#pragma once

#include <QPointer>
#include <QProperty>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>

#include "router/route.hpp"
#include "widget/editor/keyed_tab_page.hpp"

namespace zelk {

class CreatureTemplateDetailViewModel;
class ZelkTab;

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

class CreatureTemplateDetailPage final : public QWidget {
 public:
  static constexpr int kTabCount = 12;
  static const std::array<QString, kTabCount>& tabLabels();

  // The view model from the service locator.
  explicit CreatureTemplateDetailPage(std::optional<std::int64_t> creatureTemplateKey, QWidget* parent = nullptr);
  CreatureTemplateDetailPage(std::optional<std::int64_t> creatureTemplateKey,
                             std::unique_ptr<CreatureTemplateDetailViewModel> viewModel, QWidget* parent = nullptr);
  ~CreatureTemplateDetailPage() override;

  std::optional<std::int64_t> creatureTemplateKey() const { return creatureTemplateKey_; }
  CreatureTemplateDetailViewModel& viewModel() const { return *viewModel_; }
  ZelkTab* tabs() const { return tabs_; }
  // The key of a tab's page as it stands now.
  QString pageKey(int index) const;
  // A tab's page, or null while the tab was never shown.
  QWidget* tabPage(int index) const;

 private:
  void initialize();
  void rekey();
  QWidget* buildTab(int index, QWidget* parent);
  std::int64_t linkOf(int index) const;

  std::optional<std::int64_t> creatureTemplateKey_;
  std::unique_ptr<CreatureTemplateDetailViewModel> viewModel_;
  ZelkTab* tabs_ = nullptr;
  std::array<QPointer<KeyedTabPage>, kTabCount> pages_;
  QPropertyNotifier storedKeyNotifier_;
  QPropertyNotifier recordNotifier_;
};

}  // namespace zelk
