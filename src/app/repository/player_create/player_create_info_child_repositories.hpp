// The repositories of the five child tables of playercreateinfo, written once
// over PlayerCreateChildRepository: the rows that belong to a parent's race
// and class (by its own rule per table: the exact pair; race or class 0 or the
// parent's; a mask 0 or holding the parent's bit), a page of them, and the
// new row of a parent. The action, item, skill and custom-spell tables add
// the generated get, store, update and destroy by key; the login cast-spell
// table, which has no key, matches a row by all four values (the note by a
// null-safe binary comparison) and changes at most one of several equal rows.
// Synchronous; runs on the caller's (worker) thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "entity/player_create/player_create_info_child_entities.hpp"
#include "quib/value.hpp"
#include "repository/table_repository.hpp"

namespace zelk {

// How a child table names the parents its rows belong to.
enum class ParentMatch {
  exact,       // race = r and class = c
  zeroOrSame,  // race 0 or r, class 0 or c
  mask,        // mask 0 or sharing the bit of r, likewise for c
};

struct PlayerCreateChildSpec {
  TableSpec table;
  ParentMatch match = ParentMatch::exact;
  std::string raceColumn;   // as the conditions write it: "race", "`raceMask`", "racemask"
  std::string classColumn;
  std::vector<std::string> columns;  // the page's select list
  std::vector<std::string> order;    // the page's order, each ascending
};

// The conditions of a parent's rows: raw SQL with its bindings. A mask rule
// computes both bits first, so a race or class below 1 fails here
// (std::invalid_argument) before any query.
struct ParentCondition {
  std::vector<std::pair<std::string, std::vector<quib::Value>>> raw;
  void apply(quib::QueryBuilder& query) const;
};
ParentCondition parentCondition(const PlayerCreateChildSpec& spec, std::int64_t race, std::int64_t class_);

template <class Entity, class Key, class Brief>
class PlayerCreateChildRepository : public TableRepository<Entity, Key> {
 public:
  using BriefType = Brief;

  std::int64_t countOfParent(std::int64_t race, std::int64_t class_) const {
    const ParentCondition condition = parentCondition(spec_, race, class_);
    auto query = this->quib().table(this->quotedTable());
    condition.apply(query);
    return query.count();
  }

  std::vector<Brief> pageOfParent(std::int64_t race, std::int64_t class_, std::int64_t page) const {
    const ParentCondition condition = parentCondition(spec_, race, class_);
    auto query = this->quib().table(this->quotedTable());
    query.select(spec_.columns);
    condition.apply(query);
    for (const auto& column : spec_.order) query.orderBy(column);
    query.limit(RepositoryMixin::pageSize).offset(RepositoryMixin::pageOffset(page));
    return recordsFromRows<Brief>(query.get());
  }

 protected:
  explicit PlayerCreateChildRepository(PlayerCreateChildSpec spec)
      : TableRepository<Entity, Key>(spec.table), spec_(std::move(spec)) {}

 private:
  PlayerCreateChildSpec spec_;
};

using PlayerCreateInfoActionRepositoryBase =
    PlayerCreateChildRepository<PlayerCreateInfoActionEntity, PlayerCreateInfoActionKey,
                                BriefPlayerCreateInfoActionEntity>;

// Action buttons: a taken slot on store moves the row to the largest slot of
// its race and class plus 1, once. Every button written is held to 0-143.
class PlayerCreateInfoActionRepository : public PlayerCreateInfoActionRepositoryBase {
 public:
  static constexpr std::int64_t kLastButton = 143;

  PlayerCreateInfoActionRepository();

  std::int64_t countPlayerCreateInfoActions(std::int64_t race, std::int64_t class_) const {
    return countOfParent(race, class_);
  }
  std::vector<BriefType> getBriefPlayerCreateInfoActions(std::int64_t race, std::int64_t class_,
                                                         std::int64_t page) const {
    return pageOfParent(race, class_, page);
  }
  EntityType createPlayerCreateInfoAction(std::int64_t race, std::int64_t class_) const;
  std::optional<EntityType> getPlayerCreateInfoAction(const KeyType& key) const { return getByKey(key); }
  // The key the row was stored under.
  KeyType storePlayerCreateInfoAction(const EntityType& row, WriteContext& write) const;
  void updatePlayerCreateInfoAction(const KeyType& key, const EntityType& row, WriteContext& write) const;
  void destroyPlayerCreateInfoAction(const KeyType& key, WriteContext& write) const { destroyRecord(key, write); }

  // PlayerCreateInputException unless 0 <= button <= 143.
  static void checkButton(std::int64_t button);
};

// The list reads and the new row of a child table under its own names.
#define ZELK_PLAYER_CREATE_CHILD_READS(Word)                                                                  \
  std::int64_t count##Word##s(std::int64_t race, std::int64_t class_) const {                                \
    return countOfParent(race, class_);                                                                       \
  }                                                                                                           \
  std::vector<BriefType> getBrief##Word##s(std::int64_t race, std::int64_t class_, std::int64_t page) const { \
    return pageOfParent(race, class_, page);                                                                  \
  }                                                                                                           \
  EntityType create##Word(std::int64_t race, std::int64_t class_) const;

// A child table with a key: the generated writes plus its reads.
#define ZELK_PLAYER_CREATE_KEYED_REPOSITORY_(Word)                                                         \
  class Word##Repository                                                                                   \
      : public PlayerCreateChildRepository<Word##Entity, Word##Key, Brief##Word##Entity> {                 \
   public:                                                                                                 \
    Word##Repository();                                                                                    \
    ZELK_TABLE_OPERATIONS(get##Word, store##Word, update##Word, destroy##Word)                             \
    ZELK_PLAYER_CREATE_CHILD_READS(Word)                                                                   \
  };

ZELK_PLAYER_CREATE_KEYED_REPOSITORY_(PlayerCreateInfoItem)
ZELK_PLAYER_CREATE_KEYED_REPOSITORY_(PlayerCreateInfoSkill)
ZELK_PLAYER_CREATE_KEYED_REPOSITORY_(PlayerCreateInfoSpellCustom)

// Login cast spells: no key; get, update and destroy match all four values.
class PlayerCreateInfoCastSpellRepository
    : public PlayerCreateChildRepository<PlayerCreateInfoCastSpellEntity, PlayerCreateInfoCastSpellKey,
                                         BriefPlayerCreateInfoCastSpellEntity> {
 public:
  PlayerCreateInfoCastSpellRepository();

  ZELK_PLAYER_CREATE_CHILD_READS(PlayerCreateInfoCastSpell)
  std::optional<EntityType> getPlayerCreateInfoCastSpell(const KeyType& key) const;
  // A plain insert; identical rows are allowed. Returns the row's values as its key.
  KeyType storePlayerCreateInfoCastSpell(const EntityType& row, WriteContext& write) const;
  // RecordNotFoundException "record not found" when no row matches the key.
  void updatePlayerCreateInfoCastSpell(const KeyType& key, const EntityType& row, WriteContext& write) const;
  void destroyPlayerCreateInfoCastSpell(const KeyType& key, WriteContext& write) const;
};

}  // namespace zelk

#undef ZELK_PLAYER_CREATE_KEYED_REPOSITORY_
#undef ZELK_PLAYER_CREATE_CHILD_READS
