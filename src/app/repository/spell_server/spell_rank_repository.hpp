// The store of spell_ranks. The tab of a spell lists the whole chain that
// holds it: the chain is found through the row naming the spell as spell_id,
// and listed by rank with the zhCN names of the first spell and of each
// rank's spell. A new row starts in that chain (or a chain of the spell's own
// when it is in none) at the chain's next free rank; a rank taken on store is
// stored once more under the chain's highest rank plus one.
// Synchronous; runs on the caller's (worker) thread.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "entity/spell_server/spell_rank_entity.hpp"
#include "repository/linked_table_repository.hpp"

namespace zelk {

class SpellRankRepository
    : public LinkedTableRepository<SpellRankEntity, SpellRankKey, BriefSpellRankEntity> {
 public:
  SpellRankRepository();

  ZELK_TABLE_OPERATIONS(getSpellRank, storeSpellRank, updateSpellRank, destroySpellRank)

  // The first spell of the chain that holds spellId (the first row the server
  // gives); none when no row names it or the chain's first spell is 0.
  std::optional<std::int64_t> getFirstSpellId(std::int64_t spellId) const;
  // The rows of the chain that holds spellId; 0 and nothing when it is in none.
  std::int64_t countSpellRanks(std::int64_t spellId, AbsentClientTables* noted = nullptr) const;
  std::vector<BriefSpellRankEntity> getBriefSpellRanks(std::int64_t spellId, std::int64_t page, AbsentClientTables* noted = nullptr) const;
  // Not stored: the chain's first spell (spellId itself when it is in no
  // chain), spell 0, the chain's highest rank plus one (1 in a new chain).
  SpellRankEntity createSpellRank(std::int64_t spellId) const;
};

}  // namespace zelk
