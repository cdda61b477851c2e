// The item page's loot tabs: the template is named by the item.
#include "page/loot/loot_template_views.hpp"

namespace zelk {

namespace {
// Shared by the four constructors below, so a change of wording here reaches each item tab. The
// fields stand in the declaration order of LootFormLabels, as designated initialisers require.
LootFormLabels itemLabels() {
  return {.entry = QStringLiteral("物品ID"), .item = QStringLiteral("掉落物品"), .reference = QStringLiteral("关联ID"),
          .groupId = QStringLiteral("组ID")};
}
}  // namespace

// The fallback is white here and for disenchanting, black for prospecting and milling; it is
// chosen per tab and does not depend on the shared labels.
ItemLootTemplateView::ItemLootTemplateView(std::int64_t link, QWidget* parent)
    : LootTemplateTabView(link, ordinaryLootTab(itemLabels(), LootQualityFallback::white), parent) {}
DisenchantLootTemplateView::DisenchantLootTemplateView(std::int64_t link, QWidget* parent)
    : LootTemplateTabView(link, ordinaryLootTab(itemLabels(), LootQualityFallback::white), parent) {}
ProspectingLootTemplateView::ProspectingLootTemplateView(std::int64_t link, QWidget* parent)
    : LootTemplateTabView(link, ordinaryLootTab(itemLabels(), LootQualityFallback::black), parent) {}
MillingLootTemplateView::MillingLootTemplateView(std::int64_t link, QWidget* parent)
    : LootTemplateTabView(link, ordinaryLootTab(itemLabels(), LootQualityFallback::black), parent) {}

}  // namespace zelk
