// The resistance tab's machine: the resistance rows of one creature.
#pragma once

#include <QtGlobal>

#include "repository/creature/creature_template_resistance_repository.hpp"
#include "view_model/generic/linked_list_view_model.hpp"
#include "view_model/generic/linked_table_traits.hpp"

namespace zelk {

struct CreatureTemplateResistanceTraits : LinkedTableTraits<CreatureTemplateResistanceRepository> {
  static constexpr const char* kModule = "creature_template_resistance";
  static Entity blank(const Link& link) { return {.creatureID = link}; }
  static Entity createDefault(const Repository& r, const Link& link) {
    return r.createCreatureTemplateResistance(link);
  }
  static Key copy(const Repository& r, const Key& key) { return r.copyCreatureTemplateResistance(key); }
};

class CreatureTemplateResistanceLinkedListViewModel : public LinkedListViewModel<CreatureTemplateResistanceTraits> {
 public:
  using LinkedListViewModel::LinkedListViewModel;

  IntFieldController& creatureIDController() { return controllerAtFirstUse(*this, creatureID_); }
  SelectFieldController<qint64>& schoolController() { return controllerAtFirstUse(*this, school_, qint64{0}); }
  IntFieldController& resistanceController() { return controllerAtFirstUse(*this, resistance_); }
  IntFieldController& verifiedBuildController() { return controllerAtFirstUse(*this, verifiedBuild_); }

 protected:
  void applyCandidate(const Entity& row) override {
    creatureIDController().init(row.creatureID);
    schoolController().init(row.school);
    resistanceController().init(row.resistance);
    verifiedBuildController().init(row.verifiedBuild);
  }
  Entity collectCandidate() const override {
    auto& self = const_cast<CreatureTemplateResistanceLinkedListViewModel&>(*this);
    return {.creatureID = self.creatureIDController().collect(),
            .school = self.schoolController().collect(),
            .resistance = self.resistanceController().collect(),
            .verifiedBuild = self.verifiedBuildController().collect()};
  }

 private:
  IntFieldController* creatureID_ = nullptr;
  SelectFieldController<qint64>* school_ = nullptr;
  IntFieldController* resistance_ = nullptr;
  IntFieldController* verifiedBuild_ = nullptr;
};

}  // namespace zelk
