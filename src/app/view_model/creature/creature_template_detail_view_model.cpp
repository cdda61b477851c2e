#include "view_model/creature/creature_template_detail_view_model.hpp"

#include <vector>

namespace zelk {

namespace {

// The columns that are not edited as their kind: selects, masks, and the two
// nullable texts, which the form edits as plain texts (NULL kept while empty).
std::vector<FieldOverride> creatureTemplateControls() {
  return {
      selectField("damageSchool"), selectField("exp"),          selectField("family"),
      selectField("movementType"), selectField("racialLeader"), selectField("rank"),
      selectField("regenHealth"),  selectField("type"),         selectField("unitClass", 1),
      flagField("dynamicFlags"),   flagField("flagsExtra"),     flagField("npcFlag"),
      flagField("typeFlags"),      flagField("unitFlags"),      flagField("unitFlags2"),
      textField("iconName"),       textField("subName"),
  };
}

}  // namespace

void CreatureTemplateDetailTraits::validate(const Entity& e) {
  if (e.entry < 1) {
    throw RefusedInputException("invalid creature template entry",
                                "生物模板编号（entry）必须不小于 1，请修改后重试");
  }
}

CreatureTemplateDetailViewModel::CreatureTemplateDetailViewModel()
    : form_(*this, creatureTemplateControls()) {}

CreatureTemplateDetailViewModel::CreatureTemplateDetailViewModel(
    std::shared_ptr<CreatureTemplateRepository> repository, std::shared_ptr<EventBus> bus)
    : DetailViewModel(std::move(repository), std::move(bus)), form_(*this, creatureTemplateControls()) {}

CreatureTemplateDetailViewModel::~CreatureTemplateDetailViewModel() { disposeControllers(); }

}  // namespace zelk
