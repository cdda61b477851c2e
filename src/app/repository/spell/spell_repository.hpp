// The only access path to zelk.dbc_spell: the list and picker reads (count and
// page with the spell's icon path), get / store / update / destroy by ID, the
// new record, the copy, and the load-all read of the DBC export.
// Stateless; runs on the caller's (worker) thread.
#pragma once

#include <string>

#include "entity/spell/spell_entity.hpp"
#include "repository/dbc_locale_repository_mixin.hpp"
#include "repository/dbc_table_repository.hpp"

namespace zelk {

class SpellRepository
    : public DbcTableRepository<SpellEntity, BriefSpellEntity, SpellFilter>,
      public DbcLocaleRepositoryMixin {
 public:
  SpellRepository();

  ZELK_DBC_READS(countSpells, getBriefSpells, getSpell, getSpells)
  ZELK_DBC_WRITES(storeSpell, updateSpell, destroySpell, createSpell, copySpell)

  // The table the DBC locale editors of the four spell texts address.
  std::string dbcLocaleTableName() const override { return "zelk.dbc_spell"; }

  static DbcTableSpec<SpellFilter> spec();
};

}  // namespace zelk
