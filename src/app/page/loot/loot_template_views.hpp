// The nine loot tabs, each `View(std::int64_t link, QWidget* parent = nullptr)` with the loot id its host
// gives: the creature's lootid, pickpocketloot and skinloot; the game object's entry; the item's
// entry (item, prospecting and milling loot) and DisenchantID; the spell's ID. A host keys the tab
// by its link, so another link makes a new tab; only the spell tab follows a link in place.
#pragma once

#include "page/loot/loot_template_tab_view.hpp"

#define ZELK_LOOT_VIEW_(Word)                                                        \
  class Word##View final : public LootTemplateTabView<Word##LinkedListViewModel> {   \
   public:                                                                           \
    explicit Word##View(std::int64_t link, QWidget* parent = nullptr);                        \
  };

namespace zelk {

ZELK_LOOT_VIEW_(CreatureLootTemplate)
ZELK_LOOT_VIEW_(PickpocketingLootTemplate)
ZELK_LOOT_VIEW_(SkinningLootTemplate)
ZELK_LOOT_VIEW_(GameObjectLootTemplate)
ZELK_LOOT_VIEW_(ItemLootTemplate)
ZELK_LOOT_VIEW_(DisenchantLootTemplate)
ZELK_LOOT_VIEW_(ProspectingLootTemplate)
ZELK_LOOT_VIEW_(MillingLootTemplate)

class SpellLootTemplateView final : public LootTemplateTabView<SpellLootTemplateLinkedListViewModel> {
 public:
  explicit SpellLootTemplateView(std::int64_t link, QWidget* parent = nullptr);
  // Another spell under the same tab: the same view model, back to page 1.
  void setLink(std::int64_t link) { relink(link); }
};

}  // namespace zelk

#undef ZELK_LOOT_VIEW_
