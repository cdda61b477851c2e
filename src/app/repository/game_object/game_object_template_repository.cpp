#include "repository/game_object/game_object_template_repository.hpp"

namespace zelk {

const TableSpec& GameObjectTemplateRepository::tableSpecOf() {
  static const TableSpec kSpec{.table = "gameobject_template",
                               .keyColumn = "entry",
                               .storePolicy = StorePolicy::RetryNextWithinParent,
                               .requirePositiveKey = true};
  return kSpec;
}

GameObjectTemplateRepository::GameObjectTemplateRepository() : TableRepository(tableSpecOf()) {}

std::int64_t GameObjectTemplateRepository::copyGameObjectTemplate(std::int64_t entry) const {
  auto source = getGameObjectTemplate(entry);
  if (!source) throw RecordNotFoundException();
  source->entry = nextMaxPlusOne("gameobject_template", "entry");
  return storeGameObjectTemplate(*source);
}

GameObjectTemplateEntity GameObjectTemplateRepository::createGameObjectTemplate() const {
  GameObjectTemplateEntity record;
  record.entry = nextMaxPlusOne("gameobject_template", "entry");
  return record;
}

}  // namespace zelk
