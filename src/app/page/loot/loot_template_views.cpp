/*
 * Gives each loot tab its constructor, which hands the LootTemplateTabView base the link, an
 * options value and the parent, and leaves the rest to that base. The tabs therefore differ here
 * just by their options: the kind, the form labels and the fallback colour for item quality.
 */
#include "page/loot/loot_template_views.hpp"

namespace zelk {

namespace {

using Fallback = LootQualityFallback;

// The creature tabs' labels are the defaults; the item tabs name the template by the item.
LootFormLabels itemLabels() {
  // Designated initialisers must follow the declaration order of LootFormLabels, so a label added
  // here has to keep its place in that order.
  return {.entry = QStringLiteral("物品ID"), .item = QStringLiteral("掉落物品"), .reference = QStringLiteral("关联ID"),
          .groupId = QStringLiteral("组ID")};
}

// Takes the labels by value and moves them into the options; an empty {} argument leaves the
// default labels in force.
LootTabOptions ordinary(LootFormLabels labels, Fallback fallback) {
  return {.kind = LootTabKind::ordinary, .labels = std::move(labels), .fallback = fallback};
}

}  // namespace

CreatureLootTemplateView::CreatureLootTemplateView(int link, QWidget* parent)
    : LootTemplateTabView(link, ordinary({}, Fallback::white), parent) {}
PickpocketingLootTemplateView::PickpocketingLootTemplateView(int link, QWidget* parent)
    : LootTemplateTabView(link, ordinary({}, Fallback::black), parent) {}
SkinningLootTemplateView::SkinningLootTemplateView(int link, QWidget* parent)
    : LootTemplateTabView(link, ordinary({}, Fallback::black), parent) {}
ItemLootTemplateView::ItemLootTemplateView(int link, QWidget* parent)
    : LootTemplateTabView(link, ordinary(itemLabels(), Fallback::white), parent) {}
DisenchantLootTemplateView::DisenchantLootTemplateView(int link, QWidget* parent)
    : LootTemplateTabView(link, ordinary(itemLabels(), Fallback::white), parent) {}
ProspectingLootTemplateView::ProspectingLootTemplateView(int link, QWidget* parent)
    : LootTemplateTabView(link, ordinary(itemLabels(), Fallback::black), parent) {}
MillingLootTemplateView::MillingLootTemplateView(int link, QWidget* parent)
    : LootTemplateTabView(link, ordinary(itemLabels(), Fallback::black), parent) {}

// Spells its options out because ordinary() fixes the kind to LootTabKind::ordinary.
GameObjectLootTemplateView::GameObjectLootTemplateView(int link, QWidget* parent)
    : LootTemplateTabView(link,
                          {.kind = LootTabKind::gameObject,
                           .labels = {.entry = QStringLiteral("游戏对象编号"), .item = QStringLiteral("物品 ID"),
                                      .reference = QStringLiteral("引用掉落模板"), .groupId = QStringLiteral("组 ID")},
                           .fallback = Fallback::black},
                          parent) {}

// This tab also needs its own kind, while the empty labels keep the defaults.
SpellLootTemplateView::SpellLootTemplateView(int link, QWidget* parent)
    : LootTemplateTabView(link, {.kind = LootTabKind::spell, .labels = {}, .fallback = Fallback::black}, parent) {}

}  // namespace zelk
