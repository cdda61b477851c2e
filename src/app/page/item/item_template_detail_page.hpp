// The item detail page: the title "物品详情" over six tabs, the item form, the
// item's random-enchantment group and four loot tables. Each tab's page is
// keyed by what it shows ("main-" + stored entry, "loot-" + entry,
// "disenchant-" + DisenchantID, ...): a changed key re-creates that page
// alone; the enchantment page is re-created only when the item gains or loses
// its group and follows a change of group itself. The child tabs stay
// disabled until the item is stored. UI thread only.
#pragma once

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
#include "view_model/item/item_template_detail_view_model.hpp"
#include "widget/editor/detail_page.hpp"

namespace zelk {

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

class ItemTemplateDetailPage final : public DetailPage<ItemTemplateDetailViewModel> {
 public:
  static constexpr int kTabCount = 6;
  static const std::array<QString, kTabCount>& tabLabels();

  // The view model from the service locator.
  explicit ItemTemplateDetailPage(std::optional<std::int64_t> itemTemplateKey, QWidget* parent = nullptr);
  ItemTemplateDetailPage(std::optional<std::int64_t> itemTemplateKey,
                         std::unique_ptr<ItemTemplateDetailViewModel> viewModel, QWidget* parent = nullptr);

  std::optional<std::int64_t> itemTemplateKey() const { return initialKey(); }

 protected:
  void rekeyed() override;

 private:
  std::int64_t lootLinkOf(int index) const;
};

}  // namespace zelk
