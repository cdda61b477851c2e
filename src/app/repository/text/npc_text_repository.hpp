// npc_text, key ID: get, store (a taken ID fails with DuplicateKeyException), update and destroy by ID,
// the picker reads (count and pages of 50 over the texts of entry 0) and the defaults of a new text, also
// of a new gossip menu's text.
// Stateless; runs on the caller's (worker) thread.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "entity/text/npc_text_entity.hpp"
#include "repository/table_list_repository.hpp"

namespace zelk {

class NpcTextRepository : public TableListRepository<NpcTextEntity, std::int64_t, BriefNpcTextEntity, NpcTextFilter> {
 public:
  NpcTextRepository();

  std::optional<NpcTextEntity> getNpcText(std::int64_t id) const { return getByKey(id); }
  std::int64_t storeNpcText(const NpcTextEntity& record, WriteContext& write) const { return storeRecord(record, write); }
  void updateNpcText(std::int64_t id, const NpcTextEntity& record, WriteContext& write) const { updateRecord(id, record, write); }
  // No row: RecordNotFoundException ("npc_text record not found").
  void destroyNpcText(std::int64_t id, WriteContext& write) const { destroyRecord(id, write); }
  ZELK_LOOKUP_COUNT(countNpcTexts)
  ZELK_LOOKUP_PAGE(getBriefNpcTexts)

  // Unstored, every text empty and every number 0: under the given ID (nothing is read), or else under
  // the next free ID.
  NpcTextEntity createNpcText(std::optional<std::int64_t> id = std::nullopt) const;

  // The highest NPC text ID a gossip menu can show (gossip_menu.TextID is MEDIUMINT UNSIGNED).
  static constexpr std::int64_t kMaxMenuTextId = 16777215;
  // As createNpcText, for a new gossip menu: under the lowest ID from 1 to last that no NPC text holds and
  // no menu shows (a menu may name a missing text; the new one must not become its text). None left:
  // RefusedInputException that says so.
  NpcTextEntity createMenuNpcText(std::int64_t last = kMaxMenuTextId) const;

  static const TableSpec& tableSpecOf();
  static const LookupSpec<NpcTextFilter>& listSpecOf();
};

}  // namespace zelk
