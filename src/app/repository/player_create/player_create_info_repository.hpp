// The repository of playercreateinfo, keyed by race and class: the filtered
// list ordered by race then class, and the generated get, store, update and
// destroy (a taken race and class fails with DuplicateKeyException; an update
// writes all eight columns, so it can move a row to another race and class).
// The filter texts are read as integers first (decimal or 0x hexadecimal,
// surrounding blanks ignored); a text that is no integer fails with
// PlayerCreateInputException before anything is sent. Synchronous; runs on the
// caller's (worker) thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "entity/player_create/player_create_info_entity.hpp"
#include "infrastructure/errors/zelk_exception.hpp"
#include "repository/table_repository.hpp"

namespace zelk {

// An input of the player creation pages that cannot be used; the text says why, in Chinese.
class PlayerCreateInputException : public ValidationException {
 public:
  using ValidationException::ValidationException;
};

// The integer a filter text names: none for an empty text; `label` names the filter in the error.
std::optional<std::int64_t> playerCreateFilterNumber(const std::string& text, const char* label);

class PlayerCreateInfoRepository : public TableRepository<PlayerCreateInfoEntity, PlayerCreateInfoKey> {
 public:
  PlayerCreateInfoRepository();

  ZELK_TABLE_OPERATIONS(getPlayerCreateInfo, storePlayerCreateInfo, updatePlayerCreateInfo, destroyPlayerCreateInfo)

  std::int64_t countPlayerCreateInfos(const PlayerCreateInfoFilter& filter) const;
  std::vector<BriefPlayerCreateInfoEntity> getBriefPlayerCreateInfos(const PlayerCreateInfoFilter& filter,
                                                                     std::int64_t page) const;
  // Every field 0; nothing is read or written.
  PlayerCreateInfoEntity createPlayerCreateInfo() const { return {}; }
};

}  // namespace zelk
