// The spell group tab's machine: the groups the tab's spell belongs to.
#pragma once

#include "repository/spell_server/spell_group_repository.hpp"
#include "view_model/generic/linked_list_view_model.hpp"
#include "view_model/generic/linked_table_traits.hpp"
#include "view_model/generic/view_model_instance.hpp"

namespace zelk {

// Feeds the generic one-to-many machine with spell group rows tied to one spell. The traits pass
// its create and copy calls on to the repository and build a blank row from the link alone. The
// view model carries a row between the entity and three field controllers: applyCandidate fills
// them, collectCandidate reads them back into a new entity. Both go through the accessors, since
// the pointers stay null until an accessor is first called.
struct SpellGroupTraits : LinkedTableTraits<SpellGroupRepository> {
  static constexpr const char* kModule = "spell_group";
  static constexpr const char* kActivityTitle = "技能组";
  static Entity blank(const Link& spellId) { return {.id = 0, .spellId = spellId}; }
  static Entity createDefault(const Repository& r, const Link& spellId) { return r.createSpellGroup(spellId); }
  static Key copy(const Repository& r, const Key& key, WriteContext& write) { return r.copySpellGroup(key, write); }
  static bool usable(const Link& spellId) { return spellId > 0; }
};

class SpellGroupLinkedListViewModel : public LinkedListViewModel<SpellGroupTraits> {
 public:
  using LinkedListViewModel::LinkedListViewModel;

  IntFieldController& idController() { return controllerAtFirstUse(*this, id_); }
  IntFieldController& spellIdController() { return controllerAtFirstUse(*this, spellId_); }
  IntFieldController& specialFlagController() { return controllerAtFirstUse(*this, specialFlag_); }

 protected:
  void applyCandidate(const Entity& row) override {
    idController().init(row.id);
    spellIdController().init(row.spellId);
    specialFlagController().init(row.specialFlag);
  }
  Entity collectCandidate() const override {
    // The accessors are non-const because a first call fills in the pointer, hence the cast. It is
    // well defined as long as the view model object itself is not declared const.
    auto& self = const_cast<SpellGroupLinkedListViewModel&>(*this);
    return {.id = self.idController().collect(),
            .spellId = self.spellIdController().collect(),
            .specialFlag = self.specialFlagController().collect()};
  }

 private:
  IntFieldController* id_ = nullptr;
  IntFieldController* spellId_ = nullptr;
  IntFieldController* specialFlag_ = nullptr;
};

ZELK_VIEW_MODEL_INSTANCE(LinkedListViewModel<SpellGroupTraits>)

}  // namespace zelk
