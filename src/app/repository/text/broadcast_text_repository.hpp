// broadcast_text, read-only: the picker's count and pages of 50, searched by id and by the male or
// female text. A row shows its male text, or its female text when the male one is empty or NULL.
// Stateless; runs on the caller's (worker) thread.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "entity/text/broadcast_text_entity.hpp"
#include "repository/lookup_repository.hpp"

namespace zelk {

class BroadcastTextRepository : public LookupRepository<NoRecord, BriefBroadcastTextEntity, BroadcastTextFilter> {
 public:
  BroadcastTextRepository();

  ZELK_LOOKUP_COUNT(countBroadcastTexts)
  std::vector<BriefBroadcastTextEntity> getBriefBroadcastTexts(const std::optional<BroadcastTextFilter>& filter,
                                                               std::int64_t page, AbsentClientTables* noted = nullptr) const;

  static const LookupSpec<BroadcastTextFilter>& spec();
};

}  // namespace zelk
