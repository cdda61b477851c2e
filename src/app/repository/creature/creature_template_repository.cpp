// The descriptions of creature_template that the generic store and list reads
// are built from, and the hand-written copy and new-record defaults.
#include "repository/creature/creature_template_repository.hpp"

#include "infrastructure/errors/zelk_exception.hpp"

namespace zelk {
namespace {

LookupSpec<CreatureTemplateFilter> creatureList() {
  using Filter = CreatureTemplateFilter;
  return {
      .table = "creature_template",
      .alias = "ct",
      .briefColumns = {"ct.entry", "ct.name", "ct.subname", "ct.minlevel", "ct.maxlevel"},
      .conditions = {idCondition(&Filter::entry, "ct.entry", "entry"),
                     localeLikeCondition(&Filter::name, "ct.name", "ctl.Name", "name"),
                     localeLikeCondition(&Filter::subName, "ct.subname", "ctl.Title", "subname")},
      .pageOrder = "ct.entry",
      .localeJoin = LocaleJoin{.table = "creature_template_locale as ctl",
                               .on = {{.left = "ct.entry", .right = "ctl.entry"}},
                               .localeColumn = "ctl.locale"},
      .localeColumns = {"ctl.Name as localeName", "ctl.Title as localeSubName"},
  };
}

}  // namespace

CreatureTemplateRepository::CreatureTemplateRepository()
    : TableListRepository({.table = "creature_template", .keyColumn = "entry", .requirePositiveKey = true},
                          creatureList()) {}

std::int64_t CreatureTemplateRepository::copyCreatureTemplate(std::int64_t entry, WriteContext& write) const {
  auto record = getCreatureTemplate(entry);
  if (!record) throw RecordNotFoundException();
  const CopyContext<CreatureTemplateEntity> copying(write, *record);
  record->entry = nextMaxPlusOne("creature_template", "entry");
  return storeCreatureTemplate(*record, copying.write());
}

CreatureTemplateEntity CreatureTemplateRepository::createCreatureTemplate() const {
  CreatureTemplateEntity record;
  record.entry = nextMaxPlusOne("creature_template", "entry");
  return record;
}

}  // namespace zelk
