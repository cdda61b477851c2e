// The view models of the nine loot tabs (creature, pickpocketing, skinning, game object, item,
// disenchant, prospecting, milling and spell loot): the one-to-many tab machine over a loot table,
// linked by the loot id that the rows carry in Entry, with the ten controllers of a loot row.
// They differ in their table, their list row and whether LootMode is edited as flags or a number.
// A loot id of 0 names no template: the tab stays empty and nothing can be created in it.
// A new one per tab view (a factory); UI thread only.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "repository/loot/loot_template_repositories.hpp"
#include "view_model/generic/key_text.hpp"
#include "view_model/generic/linked_list_view_model.hpp"
#include "view_model/loot/loot_chance.hpp"
#include "view_model/generic/view_model_instance.hpp"
#include "form_model/record_form.hpp"
#include "form_model/field_controller.hpp"

namespace zelk {

// What the nine tabs share: the link is the loot id; every entry names a row as the tab lists it
// (the looted item's name), else by its comment, else by its tab's title and key's values
// ("击杀掉落 1/2").
template <class Repo, class KeyT, class EntityT, class BriefT>
struct LootTemplateTabTraitsBase {
  using Repository = Repo;
  using Link = std::int64_t;
  using Key = KeyT;
  using Entity = EntityT;
  using Brief = BriefT;

  // The record defaults under the loot id.
  static Entity blank(const Link& link) {
    Entity row;
    row.entry = link;
    return row;
  }
  static std::string rowName(const Entity& row) { return row.comment.value_or(std::string()); }
  // A saved row as the tab will list it: by its item's name.
  static std::string listedName(const Repository& repository, const Entity& row) {
    return repository.listedItemName(row.item);
  }
  static bool usable(const Link& link) { return link != 0; }
};

// The form of one loot row: a controller per column, made with the view model in column order.
// QuestRequired is a select that keeps any stored number; LootMode is a flag mask where the tab
// edits it as one; a NULL comment left empty stays NULL.
template <bool kFlagLootMode>
std::vector<FieldOverride> lootRowOverrides() {
  std::vector<FieldOverride> out{selectField("questRequired", 0), textField("comment")};
  if (kFlagLootMode) out.push_back(flagField("lootMode"));
  return out;
}

template <class Traits>
class LootTemplateLinkedListViewModel final : public LinkedListViewModel<Traits> {
 public:
  using TraitsType = Traits;
  using Entity = typename Traits::Entity;
  using LootModeController = std::conditional_t<Traits::kFlagLootMode, FlagFieldController, IntFieldController>;

  using LinkedListViewModel<Traits>::LinkedListViewModel;

  RecordForm<Entity>& form() { return form_; }
  const RecordForm<Entity>& form() const { return form_; }
  IntFieldController& entryController() { return form_.intController("entry"); }
  IntFieldController& itemController() { return form_.intController("item"); }
  IntFieldController& referenceController() { return form_.intController("reference"); }
  DoubleFieldController& chanceController() { return form_.doubleController("chance"); }
  // The stored number (0 "否", 1 "是"); any other stored value is kept as it is.
  SelectFieldController<qint64>& questRequiredController() { return form_.selectController("questRequired"); }
  LootModeController& lootModeController() { return form_.template controllerAs<LootModeController>("lootMode"); }
  IntFieldController& groupIdController() { return form_.intController("groupId"); }
  IntFieldController& minCountController() { return form_.intController("minCount"); }
  IntFieldController& maxCountController() { return form_.intController("maxCount"); }
  StringFieldController& commentController() { return form_.stringController("comment"); }

 protected:
  void applyCandidate(const Entity& row) override { form_.apply(row); }
  Entity collectCandidate() const override {
    Entity row = form_.collect();
    checkLootChance(row);
    return row;
  }

 private:
  RecordForm<Entity> form_{*this, lootRowOverrides<Traits::kFlagLootMode>()};
};

}  // namespace zelk

// One tab's traits: its repository operations by their table's names.
#define ZELK_LOOT_TAB_TRAITS_(Word, module, title, flagLootMode)                                                 \
  struct Word##TabTraits                                                                                         \
      : LootTemplateTabTraitsBase<Word##Repository, Word##Key, Word##Entity, Brief##Word##Entity> {              \
    static constexpr const char* kModule = module;                                                               \
    static constexpr const char* kActivityTitle = title;                                                         \
    static constexpr bool kFlagLootMode = flagLootMode;                                                          \
    static std::int64_t count(const Repository& r, const Link& l, AbsentClientTables* noted) { return r.count##Word##s(l, noted); }                \
    static std::vector<Brief> page(const Repository& r, const Link& l, std::int64_t p, AbsentClientTables* noted) {                         \
      return r.getBrief##Word##s(l, p, noted);                                                                          \
    }                                                                                                            \
    static std::optional<Entity> get(const Repository& r, const Key& k) { return r.get##Word(k); }               \
    static Key store(const Repository& r, const Entity& e, WriteContext& write) {                                \
      return r.store##Word(e, write);                                                                            \
    }                                                                                                            \
    static void update(const Repository& r, const Key& k, const Entity& e, WriteContext& write) {                \
      r.update##Word(k, e, write);                                                                               \
    }                                                                                                            \
    static void destroy(const Repository& r, const Key& k, WriteContext& write) { r.destroy##Word(k, write); }   \
    static Entity createDefault(const Repository& r, const Link& l) { return r.create##Word(l); }                \
  };                                                                                                             \
  using Word##LinkedListViewModel = LootTemplateLinkedListViewModel<Word##TabTraits>;                            \
  ZELK_VIEW_MODEL_INSTANCE(LinkedListViewModel<Word##TabTraits>)                                                 \
  ZELK_VIEW_MODEL_INSTANCE(LootTemplateLinkedListViewModel<Word##TabTraits>)

namespace zelk {

ZELK_LOOT_TAB_TRAITS_(CreatureLootTemplate, "creature_loot_template", "击杀掉落", true)
ZELK_LOOT_TAB_TRAITS_(PickpocketingLootTemplate, "pickpocketing_loot_template", "偷窃掉落", true)
ZELK_LOOT_TAB_TRAITS_(SkinningLootTemplate, "skinning_loot_template", "剥皮掉落", true)
ZELK_LOOT_TAB_TRAITS_(GameObjectLootTemplate, "gameobject_loot_template", "物品掉落", false)
ZELK_LOOT_TAB_TRAITS_(ItemLootTemplate, "item_loot_template", "物品掉落", true)
ZELK_LOOT_TAB_TRAITS_(DisenchantLootTemplate, "disenchant_loot_template", "分解掉落", true)
ZELK_LOOT_TAB_TRAITS_(ProspectingLootTemplate, "prospecting_loot_template", "选矿掉落", true)
ZELK_LOOT_TAB_TRAITS_(MillingLootTemplate, "milling_loot_template", "研磨掉落", true)
ZELK_LOOT_TAB_TRAITS_(SpellLootTemplate, "spell_loot_template", "技能掉落", false)

}  // namespace zelk

#undef ZELK_LOOT_TAB_TRAITS_
