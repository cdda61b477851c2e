// The spell area tab's machine: the area rows of the tab's spell, keyed by six
// columns. The unsigned and small columns are checked before a write, so an
// out-of-range value names its column and nothing is written.
#pragma once

#include "repository/spell_server/spell_area_repository.hpp"
#include "view_model/generic/column_bounds.hpp"
#include "view_model/generic/linked_list_view_model.hpp"
#include "view_model/generic/linked_table_traits.hpp"
#include "view_model/generic/view_model_instance.hpp"

namespace zelk {

// Ties the rows of the tab to one spell: the link is the spell's id, and it fills the spell column
// of a new row.
struct SpellAreaTraits : LinkedTableTraits<SpellAreaRepository> {
  static constexpr const char* kModule = "spell_area";
  static constexpr const char* kActivityTitle = "区域技能";
  // Builds the row in memory only, with every column but the spell at the entity's own default;
  // createDefault below asks the repository instead.
  static Entity blank(const Link& spellId) {
    Entity row;
    row.spell = spellId;
    return row;
  }
  static Entity createDefault(const Repository& r, const Link& spellId) { return r.createSpellArea(spellId); }
  // An id of zero or below is no spell to hang rows on.
  static bool usable(const Link& spellId) { return spellId > 0; }
};

// Shows one area row in ten controllers and collects it back from them. A further column has to be
// added in five places: the bounds, an accessor, a pointer, applyCandidate and collectCandidate.
// If the last is forgotten, the collected row carries the entity's default instead of the edited
// value.
class SpellAreaLinkedListViewModel : public LinkedListViewModel<SpellAreaTraits> {
 public:
  using LinkedListViewModel::LinkedListViewModel;

  // The columns of spell_area and the ranges they take.
  static constexpr ColumnBounds kBounds[] = {
      uint32Column("spell"),       uint32Column("area"),     uint32Column("quest_start"),
      uint32Column("quest_end"),   int32Column("aura_spell"), uint32Column("racemask"),
      uint8Column("gender"),       uint8Column("autocast"),  int32Column("quest_start_status"),
      int32Column("quest_end_status"),
  };

  // The member pointers start out null, so the methods below go through these accessors and never
  // read a pointer directly.
  IntFieldController& spellController() { return controllerAtFirstUse(*this, spell_); }
  IntFieldController& areaController() { return controllerAtFirstUse(*this, area_); }
  IntFieldController& questStartController() { return controllerAtFirstUse(*this, questStart_); }
  IntFieldController& questEndController() { return controllerAtFirstUse(*this, questEnd_); }
  IntFieldController& auraSpellController() { return controllerAtFirstUse(*this, auraSpell_); }
  FlagFieldController& racemaskController() { return controllerAtFirstUse(*this, racemask_); }
  // Selects hold the stored number, also one outside their choices.
  SelectFieldController<qint64>& genderController() { return controllerAtFirstUse(*this, gender_, qint64{2}); }
  SelectFieldController<qint64>& autocastController() { return controllerAtFirstUse(*this, autocast_, qint64{0}); }
  FlagFieldController& questStartStatusController() { return controllerAtFirstUse(*this, questStartStatus_); }
  FlagFieldController& questEndStatusController() { return controllerAtFirstUse(*this, questEndStatus_); }

 protected:
  // Sets all ten controllers, so no value of the previously shown row is left behind when the
  // selection changes.
  void applyCandidate(const Entity& row) override {
    spellController().init(row.spell);
    areaController().init(row.area);
    questStartController().init(row.questStart);
    questEndController().init(row.questEnd);
    auraSpellController().init(row.auraSpell);
    racemaskController().init(row.racemask);
    genderController().init(row.gender);
    autocastController().init(row.autocast);
    questStartStatusController().init(row.questStartStatus);
    questEndStatusController().init(row.questEndStatus);
  }
  Entity collectCandidate() const override {
    // Collecting is const, but the accessors are not, since a first use has to fill in the
    // pointer. Casting const away is well defined as long as the view model object itself was not
    // declared const.
    auto& self = const_cast<SpellAreaLinkedListViewModel&>(*this);
    // Designated initializers must follow the order in which the entity declares its members;
    // another order does not compile.
    const Entity row{.spell = self.spellController().collect(),
                     .area = self.areaController().collect(),
                     .questStart = self.questStartController().collect(),
                     .questEnd = self.questEndController().collect(),
                     .auraSpell = self.auraSpellController().collect(),
                     .racemask = self.racemaskController().collect(),
                     .gender = self.genderController().collect(),
                     .autocast = self.autocastController().collect(),
                     .questStartStatus = self.questStartStatusController().collect(),
                     .questEndStatus = self.questEndStatusController().collect()};
    // Checked here, once the whole row is collected, so the row is returned only if every bounded
    // column fits. A gender of 256 is refused because the column takes 0 to 255; -1 is refused as
    // an area but passes as an aura spell, whose column is signed.
    checkColumnBounds(row, kBounds);
    return row;
  }

 private:
  // Plain pointers, null until the accessor's first use; nothing in this class deletes what they
  // point to.
  IntFieldController* spell_ = nullptr;
  IntFieldController* area_ = nullptr;
  IntFieldController* questStart_ = nullptr;
  IntFieldController* questEnd_ = nullptr;
  IntFieldController* auraSpell_ = nullptr;
  FlagFieldController* racemask_ = nullptr;
  SelectFieldController<qint64>* gender_ = nullptr;
  SelectFieldController<qint64>* autocast_ = nullptr;
  FlagFieldController* questStartStatus_ = nullptr;
  FlagFieldController* questEndStatus_ = nullptr;
};

ZELK_VIEW_MODEL_INSTANCE(LinkedListViewModel<SpellAreaTraits>)

}  // namespace zelk
