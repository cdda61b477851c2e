// The machines of the five child tabs of a playercreateinfo row: the linked
// list machine over each child table, linked to the parent's race and class
// (PlayerCreateInfoKey), with the dialog's form made from the record's field
// list (selects for race, class and action type, flag masks, the nullable
// note of a login cast spell). Saves post a fixed entity name per table;
// deletes post nothing. A new one per tab (a factory). UI thread only.
#pragma once

#include <QProperty>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "repository/player_create/player_create_info_child_repositories.hpp"
#include "entity/player_create/player_create_info_entity.hpp"
#include "view_model/generic/linked_list_view_model.hpp"
#include "form_model/record_form.hpp"
#include "view_model/generic/view_model_instance.hpp"

namespace zelk {

// What the five child tables share: the link and the rows of a parent; a
// table adds its module, its tab's title (its rows' activity-log name with
// the key) and writes.
template <class Repo>
struct PlayerCreateChildTraits {
  using Repository = Repo;
  using Link = PlayerCreateInfoKey;
  using Key = typename Repo::KeyType;
  using Entity = typename Repo::EntityType;
  using Brief = typename Repo::BriefType;
  // Inherited by the five traits structs. A struct that declares its own kLogsDeletes hides this
  // one for its table alone.
  static constexpr bool kLogsDeletes = false;

  // The unnamed AbsentClientTables pointer is there to fit the signature and is not written, so a
  // caller gets nothing noted from these tabs. The race and class must be the same pair that
  // page() passes, or the total would belong to another parent than the rows.
  static std::int64_t count(const Repository& r, const Link& link, AbsentClientTables*) { return r.countOfParent(link.race, link.class_); }
  // The page number goes to the repository as it comes; no offset is worked out here.
  static std::vector<Brief> page(const Repository& r, const Link& link, std::int64_t page, AbsentClientTables*) {
    return r.pageOfParent(link.race, link.class_, page);
  }
};

// A child table's traits under its own operation names.
#define ZELK_PLAYER_CREATE_CHILD_TRAITS(Word, module, title)                                                   \
  struct Word##Traits : PlayerCreateChildTraits<Word##Repository> {                                            \
    static constexpr const char* kModule = module;                                                             \
    static constexpr const char* kActivityTitle = title;                                                       \
    static std::optional<Entity> get(const Repository& r, const Key& key) { return r.get##Word(key); }         \
    static Key store(const Repository& r, const Entity& row, WriteContext& write) {                            \
      return r.store##Word(row, write);                                                                        \
    }                                                                                                          \
    static void update(const Repository& r, const Key& key, const Entity& row, WriteContext& write) {          \
      r.update##Word(key, row, write);                                                                         \
    }                                                                                                          \
    static void destroy(const Repository& r, const Key& key, WriteContext& write) {                            \
      r.destroy##Word(key, write);                                                                             \
    }                                                                                                          \
    static Entity createDefault(const Repository& r, const Link& link) {                                       \
      return r.create##Word(link.race, link.class_);                                                           \
    }                                                                                                          \
    static Entity blank(const Link& link);                                                                     \
  };

// PlayerCreateInfoAction becomes PlayerCreateInfoActionTraits over
// PlayerCreateInfoActionRepository, and its get() calls getPlayerCreateInfoAction(). The table
// name is an argument of its own because it does not follow from the word: PlayerCreateInfoSkill
// goes with playercreateinfo_skills. The macro only declares blank(), so a table added here also
// needs a definition of it further down.
ZELK_PLAYER_CREATE_CHILD_TRAITS(PlayerCreateInfoAction, "playercreateinfo_action", "动作按钮")
ZELK_PLAYER_CREATE_CHILD_TRAITS(PlayerCreateInfoItem, "playercreateinfo_item", "起始物品")
ZELK_PLAYER_CREATE_CHILD_TRAITS(PlayerCreateInfoSkill, "playercreateinfo_skills", "初始技能")
ZELK_PLAYER_CREATE_CHILD_TRAITS(PlayerCreateInfoSpellCustom, "playercreateinfo_spell_custom", "自定义法术")

#undef ZELK_PLAYER_CREATE_CHILD_TRAITS

// Login cast spells have no key of their own: their repository writes by all four values (no baseline
// applies where every column is the key, and there is no copy or retry).
struct PlayerCreateInfoCastSpellTraits : PlayerCreateChildTraits<PlayerCreateInfoCastSpellRepository> {
  // The members repeat the names and signatures that the macro makes, so that LinkedListViewModel
  // can be instantiated over this struct as over the other four.
  static constexpr const char* kModule = "playercreateinfo_cast_spell";
  static constexpr const char* kActivityTitle = "登录施法";
  static std::optional<Entity> get(const Repository& r, const Key& key) { return r.getPlayerCreateInfoCastSpell(key); }
  static Key store(const Repository& r, const Entity& row, WriteContext& write) {
    return r.storePlayerCreateInfoCastSpell(row, write);
  }
  // The key holds the stored values and the row the edited ones. Both are needed because an edit
  // of a column changes the key itself: with the spell changed from 10 to 20, the key still finds
  // the row by 10 while the row carries 20.
  static void update(const Repository& r, const Key& key, const Entity& row, WriteContext& write) {
    r.updatePlayerCreateInfoCastSpell(key, row, write);
  }
  static void destroy(const Repository& r, const Key& key, WriteContext& write) {
    r.destroyPlayerCreateInfoCastSpell(key, write);
  }
  // Asks the repository for the new row, whereas blank() gets by with the link alone and so works
  // without one.
  static Entity createDefault(const Repository& r, const Link& link) {
    return r.createPlayerCreateInfoCastSpell(link.race, link.class_);
  }
  static Entity blank(const Link& link);
};

// The form after a new link: the parent's new-row values where the row names
// one race and class; masks 0 (filled by "新增" or "编辑") where it has masks.
inline PlayerCreateInfoActionEntity PlayerCreateInfoActionTraits::blank(const Link& link) {
  // A link of race 1 and class 4 gives 1, 4, 0, 0, 0. Designated initializers have to follow the
  // order in which the entity declares its fields; another order does not compile.
  return {.race = link.race, .class_ = link.class_, .button = 0, .action = 0, .type = 0};
}
inline PlayerCreateInfoItemEntity PlayerCreateInfoItemTraits::blank(const Link& link) {
  // The amount starts at 1, unlike the other numbers, so a row saved without touching that input
  // still grants one item.
  return {.race = link.race, .class_ = link.class_, .itemId = 0, .amount = 1, .note = ""};
}
// The link is ignored, since this table holds masks and not one race and class. The row is made of
// the entity's own member defaults, so a change to those changes the cleared form too.
inline PlayerCreateInfoSkillEntity PlayerCreateInfoSkillTraits::blank(const Link&) { return {}; }
inline PlayerCreateInfoSpellCustomEntity PlayerCreateInfoSpellCustomTraits::blank(const Link&) { return {}; }
inline PlayerCreateInfoCastSpellEntity PlayerCreateInfoCastSpellTraits::blank(const Link&) { return {}; }

// The linked list machine with the dialog's form over the record's fields.
template <class Traits>
class PlayerCreateChildViewModel : public LinkedListViewModel<Traits> {
 public:
  using Entity = typename Traits::Entity;

  // The base is complete before form_ receives *this, but the members of the derived tab do not
  // exist yet at that point. The tabs below pass the overrides as a temporary, which lives until
  // this constructor has returned.
  explicit PlayerCreateChildViewModel(const std::vector<FieldOverride>& overrides)
      : LinkedListViewModel<Traits>(), form_(*this, overrides) {}
  // Both pointers are moved into the base, so they are empty once form_ is being made; anything
  // added here that needs the repository has to get it from the base.
  PlayerCreateChildViewModel(const std::vector<FieldOverride>& overrides,
                             std::shared_ptr<typename Traits::Repository> repository, std::shared_ptr<EventBus> bus)
      : LinkedListViewModel<Traits>(std::move(repository), std::move(bus)), form_(*this, overrides) {}

  // The tabs reach their controllers through this method because form_ is private to this class.
  // It has no const overload, which is why their accessors are not const either.
  RecordForm<Entity>& form() { return form_; }

 protected:
  // One half of a pair with collectCandidate(): the machine hands a row in here and gets the
  // edited one back there, both through the same form_, so a field missing from the form would be
  // missing in both directions.
  void applyCandidate(const Entity& row) override { form_.apply(row); }
  // What the form collects goes on unchanged. A tab that needs a rule across its fields can
  // override this again, call the base version and check the row before returning it, as the loot
  // tabs do for their chance.
  Entity collectCandidate() const override { return form_.collect(); }

 private:
  // Destroyed after the destructor body of the derived tab, so the action tab can still reach its
  // type controller there, and before the base machine that it was given a reference to.
  RecordForm<Entity> form_;
};

// The names are those of the entity's members, hence the underscore in class_, as class is a C++
// keyword. They are plain strings, so renaming a member does not make the compiler point here. The
// action and item tabs share this list.
inline std::vector<FieldOverride> playerRaceClassSelects() {
  return {selectField("race"), selectField("class_")};
}
// The counterpart for the three tables whose rows carry masks: skills, custom spells and login
// cast spells.
inline std::vector<FieldOverride> playerMaskFlags() { return {flagField("raceMask"), flagField("classMask")}; }
// A nullable note in a plain input: a NULL stays NULL while its input stays empty.
inline std::vector<FieldOverride> withPlainNote(std::vector<FieldOverride> overrides, std::string field) {
  // The list is taken by value and extended, so playerMaskFlags() with "comment" comes back as
  // raceMask, classMask, comment.
  overrides.push_back(textField(std::move(field)));
  return overrides;
}

// "动作按钮": `actionType` follows the type select and decides the action input.
class PlayerCreateInfoActionLinkedListViewModel : public PlayerCreateChildViewModel<PlayerCreateInfoActionTraits> {
 public:
  PlayerCreateInfoActionLinkedListViewModel();
  PlayerCreateInfoActionLinkedListViewModel(std::shared_ptr<PlayerCreateInfoActionRepository> repository,
                                            std::shared_ptr<EventBus> bus);
  // The listener captures this, so it has to be removed before the object is gone.
  ~PlayerCreateInfoActionLinkedListViewModel() override;

  // A one-way copy of the type select: assigning to it does not move the select, and the next
  // change of the select overwrites it. Being a QProperty, it can be bound to or observed by the
  // view.
  QProperty<qint64> actionType{0};

  // The kind asked for has to agree with the overrides: race, class_ and type are listed there as
  // selects, while button and action are not listed and stay integers by their column.
  SelectFieldController<qint64>& raceController() { return form().selectController("race"); }
  SelectFieldController<qint64>& classController() { return form().selectController("class_"); }
  IntFieldController& buttonController() { return form().intController("button"); }
  IntFieldController& actionController() { return form().intController("action"); }
  SelectFieldController<qint64>& typeController() { return form().selectController("type"); }

 private:
  void syncActionType();
  // Set by syncActionType() and handed back in the destructor; the id is valid for the type
  // controller alone.
  ListenerId typeListener_ = 0;
};

// "起始物品".
class PlayerCreateInfoItemLinkedListViewModel : public PlayerCreateChildViewModel<PlayerCreateInfoItemTraits> {
 public:
  // Static because it is called while the base is being initialized, before the tab object itself
  // exists.
  static std::vector<FieldOverride> overrides() { return withPlainNote(playerRaceClassSelects(), "note"); }
  PlayerCreateInfoItemLinkedListViewModel() : PlayerCreateChildViewModel(overrides()) {}
  PlayerCreateInfoItemLinkedListViewModel(std::shared_ptr<PlayerCreateInfoItemRepository> repository,
                                          std::shared_ptr<EventBus> bus)
      : PlayerCreateChildViewModel(overrides(), std::move(repository), std::move(bus)) {}

  SelectFieldController<qint64>& raceController() { return form().selectController("race"); }
  SelectFieldController<qint64>& classController() { return form().selectController("class_"); }
  // Not in the overrides, so itemId and amount get the integer controllers that their columns
  // imply.
  IntFieldController& itemIdController() { return form().intController("itemId"); }
  IntFieldController& amountController() { return form().intController("amount"); }
  StringFieldController& noteController() { return form().stringController("note"); }
};

// "初始技能".
class PlayerCreateInfoSkillLinkedListViewModel : public PlayerCreateChildViewModel<PlayerCreateInfoSkillTraits> {
 public:
  // The text column is called comment in this table and note in the others, which is why
  // withPlainNote() takes the name.
  static std::vector<FieldOverride> overrides() { return withPlainNote(playerMaskFlags(), "comment"); }
  PlayerCreateInfoSkillLinkedListViewModel() : PlayerCreateChildViewModel(overrides()) {}
  PlayerCreateInfoSkillLinkedListViewModel(std::shared_ptr<PlayerCreateInfoSkillRepository> repository,
                                           std::shared_ptr<EventBus> bus)
      : PlayerCreateChildViewModel(overrides(), std::move(repository), std::move(bus)) {}

  // Flag controllers where the item tab has selects, since one row here can name several races and
  // classes at once.
  FlagFieldController& raceMaskController() { return form().flagController("raceMask"); }
  FlagFieldController& classMaskController() { return form().flagController("classMask"); }
  IntFieldController& skillController() { return form().intController("skill"); }
  IntFieldController& rankController() { return form().intController("rank"); }
  StringFieldController& commentController() { return form().stringController("comment"); }
};

// "自定义法术".
class PlayerCreateInfoSpellCustomLinkedListViewModel
    : public PlayerCreateChildViewModel<PlayerCreateInfoSpellCustomTraits> {
 public:
  // Gives raceMask, classMask and note; the spell column keeps the control of its kind.
  static std::vector<FieldOverride> overrides() { return withPlainNote(playerMaskFlags(), "note"); }
  PlayerCreateInfoSpellCustomLinkedListViewModel() : PlayerCreateChildViewModel(overrides()) {}
  PlayerCreateInfoSpellCustomLinkedListViewModel(std::shared_ptr<PlayerCreateInfoSpellCustomRepository> repository,
                                                 std::shared_ptr<EventBus> bus)
      : PlayerCreateChildViewModel(overrides(), std::move(repository), std::move(bus)) {}

  FlagFieldController& raceMaskController() { return form().flagController("raceMask"); }
  FlagFieldController& classMaskController() { return form().flagController("classMask"); }
  IntFieldController& spellController() { return form().intController("spell"); }
  StringFieldController& noteController() { return form().stringController("note"); }
};

// "登录施法": the note is nullable; a new row starts with it null.
class PlayerCreateInfoCastSpellLinkedListViewModel
    : public PlayerCreateChildViewModel<PlayerCreateInfoCastSpellTraits> {
 public:
  // Does not go through withPlainNote(), because this note needs a different control from the
  // plain text field that it adds.
  static std::vector<FieldOverride> overrides() {
    auto out = playerMaskFlags();
    // The control chosen here and the nullableStringController() call in noteController() belong
    // together; changing one means changing the other.
    out.push_back({.field = "note", .control = FieldControl::nullableTextInput, .selectDefault = 0});
    return out;
  }
  PlayerCreateInfoCastSpellLinkedListViewModel() : PlayerCreateChildViewModel(overrides()) {}
  PlayerCreateInfoCastSpellLinkedListViewModel(std::shared_ptr<PlayerCreateInfoCastSpellRepository> repository,
                                               std::shared_ptr<EventBus> bus)
      : PlayerCreateChildViewModel(overrides(), std::move(repository), std::move(bus)) {}

  FlagFieldController& raceMaskController() { return form().flagController("raceMask"); }
  FlagFieldController& classMaskController() { return form().flagController("classMask"); }
  IntFieldController& spellController() { return form().intController("spell"); }
  // Returns a different controller type from the noteController() of the item and custom spell
  // tabs, so view code written for those does not fit here unchanged.
  NullableStringFieldController& noteController() { return form().nullableStringController("note"); }
};

// Each traits struct is listed twice because PlayerCreateChildViewModel derives from
// LinkedListViewModel, and the two are separate templates to instantiate: five tables make ten
// lines, and a sixth would add its own pair.
ZELK_VIEW_MODEL_INSTANCE(LinkedListViewModel<PlayerCreateInfoActionTraits>)
ZELK_VIEW_MODEL_INSTANCE(PlayerCreateChildViewModel<PlayerCreateInfoActionTraits>)
ZELK_VIEW_MODEL_INSTANCE(LinkedListViewModel<PlayerCreateInfoItemTraits>)
ZELK_VIEW_MODEL_INSTANCE(PlayerCreateChildViewModel<PlayerCreateInfoItemTraits>)
ZELK_VIEW_MODEL_INSTANCE(LinkedListViewModel<PlayerCreateInfoSkillTraits>)
ZELK_VIEW_MODEL_INSTANCE(PlayerCreateChildViewModel<PlayerCreateInfoSkillTraits>)
ZELK_VIEW_MODEL_INSTANCE(LinkedListViewModel<PlayerCreateInfoSpellCustomTraits>)
ZELK_VIEW_MODEL_INSTANCE(PlayerCreateChildViewModel<PlayerCreateInfoSpellCustomTraits>)
ZELK_VIEW_MODEL_INSTANCE(LinkedListViewModel<PlayerCreateInfoCastSpellTraits>)
ZELK_VIEW_MODEL_INSTANCE(PlayerCreateChildViewModel<PlayerCreateInfoCastSpellTraits>)

}  // namespace zelk
