// The spell tab's machine: the spells in one creature's eight slots.
#pragma once

#include "repository/creature/creature_template_spell_repository.hpp"
#include "view_model/generic/linked_list_view_model.hpp"
#include "view_model/generic/linked_table_traits.hpp"

namespace zelk {

struct CreatureTemplateSpellTraits : LinkedTableTraits<CreatureTemplateSpellRepository> {
  static constexpr const char* kModule = "creature_template_spell";
  static Entity blank(const Link& link) { return {.creatureID = link}; }
  static Entity createDefault(const Repository& r, const Link& link) { return r.createCreatureTemplateSpell(link); }
  static Key copy(const Repository& r, const Key& key) { return r.copyCreatureTemplateSpell(key); }
};

class CreatureTemplateSpellLinkedListViewModel : public LinkedListViewModel<CreatureTemplateSpellTraits> {
 public:
  using LinkedListViewModel::LinkedListViewModel;

  IntFieldController& creatureIDController() { return controllerAtFirstUse(*this, creatureID_); }
  IntFieldController& indexController() { return controllerAtFirstUse(*this, index_); }
  IntFieldController& spellController() { return controllerAtFirstUse(*this, spell_); }
  IntFieldController& verifiedBuildController() { return controllerAtFirstUse(*this, verifiedBuild_); }

 protected:
  void applyCandidate(const Entity& row) override {
    creatureIDController().init(row.creatureID);
    indexController().init(row.index);
    spellController().init(row.spell);
    verifiedBuildController().init(row.verifiedBuild);
  }
  Entity collectCandidate() const override {
    auto& self = const_cast<CreatureTemplateSpellLinkedListViewModel&>(*this);
    return {.creatureID = self.creatureIDController().collect(),
            .index = self.indexController().collect(),
            .spell = self.spellController().collect(),
            .verifiedBuild = self.verifiedBuildController().collect()};
  }

 private:
  IntFieldController* creatureID_ = nullptr;
  IntFieldController* index_ = nullptr;
  IntFieldController* spell_ = nullptr;
  IntFieldController* verifiedBuild_ = nullptr;
};

}  // namespace zelk
