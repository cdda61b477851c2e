// The creature page's loot tabs (one file per host page keeps each build step small).
#include "page/loot/loot_template_views.hpp"

namespace zelk {

CreatureLootTemplateView::CreatureLootTemplateView(std::int64_t link, QWidget* parent)
    : LootTemplateTabView(link, ordinaryLootTab({}, LootQualityFallback::white), parent) {}
PickpocketingLootTemplateView::PickpocketingLootTemplateView(std::int64_t link, QWidget* parent)
    : LootTemplateTabView(link, ordinaryLootTab({}, LootQualityFallback::black), parent) {}
SkinningLootTemplateView::SkinningLootTemplateView(std::int64_t link, QWidget* parent)
    : LootTemplateTabView(link, ordinaryLootTab({}, LootQualityFallback::black), parent) {}

}  // namespace zelk
