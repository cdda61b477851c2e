// The item detail page: the title "物品详情" over six tabs, the item form, the
// item's random-enchantment group and four loot tables. Each tab's page is
// keyed by what it shows ("main-" + stored entry, "loot-" + entry,
// "disenchant-" + DisenchantID, ...): a changed key re-creates that page
// alone; the enchantment page is re-created only when the item gains or loses
// its group and follows a change of group itself. The child tabs stay
// disabled until the item is stored. UI thread only.
#pragma once

#include <QPointer>
#include <QPropertyNotifier>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>

#include "entity/item/item_enchantment_template_entity.hpp"
#include "entity/item/item_template_entity.hpp"
#include "router/route.hpp"

namespace zelk {

class ItemTemplateDetailViewModel;
class KeyedTabPage;
class ZelkTab;

// The route's arguments; equal when they name the same item.
struct ItemTemplateDetailRouteArgs {
  std::optional<QString> key;
  std::optional<std::int64_t> itemTemplateKey;  // none: a new item

  bool operator==(const ItemTemplateDetailRouteArgs& other) const { return itemTemplateKey == other.itemTemplateKey; }
  // "ItemTemplateDetailRouteArgs{key: null, itemTemplateKey: 25}".
  QString toString() const;
  // The ItemTemplateDetailRoute carrying these arguments.
  Route route() const;
  // A route without arguments opens a new item.
  static ItemTemplateDetailRouteArgs fromRoute(const Route& route);
};

// The group an item's enchantment tab lists: RandomProperty when it is not 0,
// else RandomSuffix when it is not 0, else none (negative ids count).
std::optional<ItemEnchantmentTemplateLinkKey> itemEnchantmentLinkOf(const std::optional<ItemTemplateEntity>& item);

class ItemTemplateDetailPage final : public QWidget {
 public:
  static constexpr int kTabCount = 6;
  static const std::array<QString, kTabCount>& tabLabels();

  // The view model from the service locator.
  explicit ItemTemplateDetailPage(std::optional<std::int64_t> itemTemplateKey, QWidget* parent = nullptr);
  ItemTemplateDetailPage(std::optional<std::int64_t> itemTemplateKey,
                         std::unique_ptr<ItemTemplateDetailViewModel> viewModel, QWidget* parent = nullptr);
  ~ItemTemplateDetailPage() override;

  std::optional<std::int64_t> itemTemplateKey() const { return itemTemplateKey_; }
  ItemTemplateDetailViewModel& viewModel() const { return *viewModel_; }
  ZelkTab* tabs() const { return tabs_; }
  // The key of a tab's page as it stands now.
  QString pageKey(int index) const;
  // A tab's page, or null while the tab was never shown.
  QWidget* tabPage(int index) const;

 private:
  void initialize();
  void rekey();
  QWidget* buildTab(int index, QWidget* parent);
  std::int64_t lootLinkOf(int index) const;

  std::optional<std::int64_t> itemTemplateKey_;
  std::unique_ptr<ItemTemplateDetailViewModel> viewModel_;
  ZelkTab* tabs_ = nullptr;
  std::array<QPointer<KeyedTabPage>, kTabCount> pages_;
  QPropertyNotifier storedKeyNotifier_;
  QPropertyNotifier recordNotifier_;
};

}  // namespace zelk
