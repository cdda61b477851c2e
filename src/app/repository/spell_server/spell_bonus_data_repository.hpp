// The store of spell_bonus_data, one row per spell keyed by entry: get, store
// and update by the spell's id. A store of an entry of 0 or less is refused, a
// taken entry fails at once (never re-keyed); an update may move the row to the
// record's own entry. Synchronous; runs on the caller's (worker) thread.
#pragma once

#include <cstdint>
#include <optional>

#include "entity/spell_server/spell_bonus_data_entity.hpp"
#include "repository/table_repository.hpp"

namespace zelk {

class SpellBonusDataRepository : public TableRepository<SpellBonusDataEntity, std::int64_t> {
 public:
  SpellBonusDataRepository()
      : TableRepository({.table = "spell_bonus_data", .keyColumn = "entry", .requirePositiveKey = true}) {}

  std::optional<SpellBonusDataEntity> getSpellBonusData(std::int64_t entry) const { return getByKey(entry); }
  std::int64_t storeSpellBonusData(const SpellBonusDataEntity& row, WriteContext& write) const { return storeRecord(row, write); }
  void updateSpellBonusData(std::int64_t entry, const SpellBonusDataEntity& row, WriteContext& write) const { updateRecord(entry, row, write); }
  // The spell's entry, the four bonuses 0, no comment; nothing is written.
  SpellBonusDataEntity createSpellBonusData(std::int64_t spellId) const {
    SpellBonusDataEntity row;
    row.entry = spellId;
    return row;
  }
};

}  // namespace zelk
