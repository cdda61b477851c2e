#include "repository/game_object/game_object_template_repository.hpp"

namespace zelk {

const TableSpec& GameObjectTemplateRepository::tableSpecOf() {
  static const TableSpec kSpec{.table = "gameobject_template",
                               .keyColumn = "entry",
                               .storePolicy = StorePolicy::RetryNextWithinParent,
                               .requirePositiveKey = true};
  return kSpec;
}

// The zhCN name while locales are on; a name filter also searches it then.
const LookupSpec<GameObjectTemplateFilter>& GameObjectTemplateRepository::listSpecOf() {
  static const LookupSpec<GameObjectTemplateFilter> kSpec{
      .table = "gameobject_template",
      .alias = "gt",
      .briefColumns = {"gt.entry", "gt.name", "gt.type", "gt.size"},
      .conditions = {idCondition(&GameObjectTemplateFilter::entry, "gt.entry", "entry"),
                     localeLikeCondition(&GameObjectTemplateFilter::name, "gt.name", "gtl.name", "name")},
      .pageOrder = "gt.entry",
      .localeJoin = LocaleJoin{.table = "gameobject_template_locale as gtl",
                               .on = {{"gt.entry", "gtl.entry"}},
                               .localeColumn = "gtl.locale"},
      .localeColumns = {"gtl.name as localeName"},
  };
  return kSpec;
}

GameObjectTemplateRepository::GameObjectTemplateRepository() : TableListRepository(tableSpecOf(), listSpecOf()) {}

std::int64_t GameObjectTemplateRepository::copyGameObjectTemplate(std::int64_t entry, WriteContext& write) const {
  auto source = getGameObjectTemplate(entry);
  if (!source) throw RecordNotFoundException();
  const CopyContext<GameObjectTemplateEntity> copying(write, *source);
  source->entry = nextMaxPlusOne("gameobject_template", "entry");
  return storeGameObjectTemplate(*source, copying.write());
}

GameObjectTemplateEntity GameObjectTemplateRepository::createGameObjectTemplate() const {
  GameObjectTemplateEntity record;
  record.entry = nextMaxPlusOne("gameobject_template", "entry");
  return record;
}

}  // namespace zelk
