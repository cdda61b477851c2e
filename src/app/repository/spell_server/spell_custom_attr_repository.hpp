// The store of spell_custom_attr, one row per spell keyed by spell_id: get, store
// and update by the spell's id. A store of a spell_id of 0 or less is refused, a
// taken id fails at once (never re-keyed); an update may move the row to the
// record's own spell_id. Synchronous; runs on the caller's (worker) thread.
#pragma once

#include <cstdint>
#include <optional>

#include "entity/spell_server/spell_custom_attr_entity.hpp"
#include "repository/table_repository.hpp"

namespace zelk {

class SpellCustomAttrRepository : public TableRepository<SpellCustomAttrEntity, std::int64_t> {
 public:
  SpellCustomAttrRepository()
      : TableRepository({.table = "spell_custom_attr", .keyColumn = "spell_id", .requirePositiveKey = true}) {}

  std::optional<SpellCustomAttrEntity> getSpellCustomAttr(std::int64_t spellId) const { return getByKey(spellId); }
  std::int64_t storeSpellCustomAttr(const SpellCustomAttrEntity& row, WriteContext& write) const { return storeRecord(row, write); }
  void updateSpellCustomAttr(std::int64_t spellId, const SpellCustomAttrEntity& row, WriteContext& write) const {
    updateRecord(spellId, row, write);
  }
  // The spell's id and no attribute; nothing is written.
  SpellCustomAttrEntity createSpellCustomAttr(std::int64_t spellId) const { return {.spellId = spellId, .attributes = 0}; }
};

}  // namespace zelk
