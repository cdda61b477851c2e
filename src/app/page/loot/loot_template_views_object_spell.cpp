// The game object's loot tab (a selected row, a toolbar) and the spell's loot tab.
#include "page/loot/loot_template_views.hpp"

namespace zelk {

GameObjectLootTemplateView::GameObjectLootTemplateView(std::int64_t link, QWidget* parent)
    : LootTemplateTabView(link,
                          {.kind = LootTabKind::gameObject,
                           .labels = {.entry = QStringLiteral("游戏对象编号"), .item = QStringLiteral("物品 ID"),
                                      .reference = QStringLiteral("引用掉落模板"), .groupId = QStringLiteral("组 ID")},
                           .fallback = LootQualityFallback::black},
                          parent) {}

SpellLootTemplateView::SpellLootTemplateView(std::int64_t link, QWidget* parent)
    : LootTemplateTabView(link, {.kind = LootTabKind::spell, .labels = {}, .fallback = LootQualityFallback::black},
                          parent) {}

}  // namespace zelk
