#include "repository/player_create/player_create_info_child_repositories.hpp"

#include <bit>

#include "entity/player_create/player_create_info_entity.hpp"
#include "infrastructure/errors/zelk_exception.hpp"
#include "repository/player_create/player_create_info_repository.hpp"

namespace zelk {

namespace {

using Raw = std::pair<std::string, std::vector<quib::Value>>;

// The bit goes by its index: a bound 2^63 reaches MySQL as a decimal that it
// clips to the largest signed number, every bit but the top, so every row
// would serve the parent. No bit (a number outside 1-64): only a mask of 0.
Raw maskCondition(const std::string& column, std::uint64_t bit) {
  if (bit == 0) return {"(" + column + " = 0)", {}};
  const auto index = static_cast<std::int64_t>(std::countr_zero(bit));
  return {"(" + column + " = 0 OR ((" + column + " >> ?) & 1) = 1)", {quib::Value{index}}};
}

std::int64_t maskOf(std::int64_t n) { return static_cast<std::int64_t>(playerMaskBit(n)); }

}  // namespace

void ParentCondition::apply(quib::QueryBuilder& query) const {
  for (const auto& [sql, bindings] : raw) query.whereRaw(sql, bindings);
}

ParentCondition parentCondition(const PlayerCreateChildSpec& spec, std::int64_t race, std::int64_t class_) {
  ParentCondition condition;
  switch (spec.match) {
    case ParentMatch::exact:
      condition.raw.push_back({spec.raceColumn + " = ?", {quib::Value{race}}});
      condition.raw.push_back({spec.classColumn + " = ?", {quib::Value{class_}}});
      break;
    case ParentMatch::zeroOrSame:
      condition.raw.push_back({"(" + spec.raceColumn + " = 0 OR " + spec.raceColumn + " = ?)", {quib::Value{race}}});
      condition.raw.push_back(
          {"(" + spec.classColumn + " = 0 OR " + spec.classColumn + " = ?)", {quib::Value{class_}}});
      break;
    case ParentMatch::mask: {
      const std::uint64_t raceBit = playerMaskBit(race);
      const std::uint64_t classBit = playerMaskBit(class_);
      condition.raw.push_back(maskCondition(spec.raceColumn, raceBit));
      condition.raw.push_back(maskCondition(spec.classColumn, classBit));
      break;
    }
  }
  return condition;
}

// ---- action buttons ----

PlayerCreateInfoActionRepository::PlayerCreateInfoActionRepository()
    : PlayerCreateChildRepository({.table = {.table = "playercreateinfo_action"},
                                   .match = ParentMatch::exact,
                                   .raceColumn = "race",
                                   .classColumn = "class",
                                   .columns = {"race", "class", "button", "action", "type"},
                                   .order = {"button"}}) {}

void PlayerCreateInfoActionRepository::checkButton(std::int64_t button) {
  if (button < 0 || button > kLastButton) {
    throw PlayerCreateInputException("按钮必须在 0 到 143 之间，当前为 " + std::to_string(button));
  }
}

PlayerCreateInfoActionEntity PlayerCreateInfoActionRepository::createPlayerCreateInfoAction(std::int64_t race,
                                                                                           std::int64_t class_) const {
  return {.race = race, .class_ = class_, .button = 0, .action = 0, .type = 0};
}

PlayerCreateInfoActionKey PlayerCreateInfoActionRepository::storePlayerCreateInfoAction(
    const PlayerCreateInfoActionEntity& row, WriteContext& write) const {
  checkButton(row.button);
  try {
    return storeRecord(row, write);
  } catch (const DuplicateKeyException&) {
  }
  // The slot is taken: the next one after the largest of the row's race and class, once.
  PlayerCreateInfoActionEntity moved = row;
  moved.button = nextMaxPlusOne("playercreateinfo_action", "button", 1,
                                {{"race", quib::Value{row.race}}, {"class", quib::Value{row.class_}}});
  checkButton(moved.button);
  return storeRecord(moved, write);
}

void PlayerCreateInfoActionRepository::updatePlayerCreateInfoAction(const PlayerCreateInfoActionKey& key,
                                                                    const PlayerCreateInfoActionEntity& row, WriteContext& write) const {
  checkButton(row.button);
  updateRecord(key, row, write);
}

// ---- starting items, skills, custom spells ----

PlayerCreateInfoItemRepository::PlayerCreateInfoItemRepository()
    : PlayerCreateChildRepository({.table = {.table = "playercreateinfo_item"},
                                   .match = ParentMatch::zeroOrSame,
                                   .raceColumn = "`race`",
                                   .classColumn = "`class`",
                                   .columns = {"race", "class", "itemid", "amount", "Note"},
                                   .order = {"race", "class", "itemid"}}) {}

PlayerCreateInfoItemEntity PlayerCreateInfoItemRepository::createPlayerCreateInfoItem(std::int64_t race,
                                                                                     std::int64_t class_) const {
  return {.race = race, .class_ = class_, .itemId = 0, .amount = 1, .note = ""};
}

PlayerCreateInfoSkillRepository::PlayerCreateInfoSkillRepository()
    : PlayerCreateChildRepository({.table = {.table = "playercreateinfo_skills"},
                                   .match = ParentMatch::mask,
                                   .raceColumn = "`raceMask`",
                                   .classColumn = "`classMask`",
                                   .columns = {"raceMask", "classMask", "skill", "`rank`", "comment"},
                                   .order = {"raceMask", "classMask", "skill"}}) {}

PlayerCreateInfoSkillEntity PlayerCreateInfoSkillRepository::createPlayerCreateInfoSkill(std::int64_t race,
                                                                                        std::int64_t class_) const {
  return {.raceMask = maskOf(race), .classMask = maskOf(class_), .skill = 0, .rank = 0, .comment = ""};
}

PlayerCreateInfoSpellCustomRepository::PlayerCreateInfoSpellCustomRepository()
    : PlayerCreateChildRepository({.table = {.table = "playercreateinfo_spell_custom"},
                                   .match = ParentMatch::mask,
                                   .raceColumn = "racemask",
                                   .classColumn = "classmask",
                                   .columns = {"racemask", "classmask", "Spell", "Note"},
                                   .order = {"racemask", "classmask", "Spell"}}) {}

PlayerCreateInfoSpellCustomEntity PlayerCreateInfoSpellCustomRepository::createPlayerCreateInfoSpellCustom(
    std::int64_t race, std::int64_t class_) const {
  return {.raceMask = maskOf(race), .classMask = maskOf(class_), .spell = 0, .note = ""};
}

// ---- login cast spells ----

namespace {

constexpr const char* kCastSpellMatch =
    "`raceMask` = ? and `classMask` = ? and `spell` = ? and binary `note` <=> binary ?";

std::vector<quib::Value> castSpellValues(const PlayerCreateInfoCastSpellKey& key) {
  return {quib::Value{key.raceMask}, quib::Value{key.classMask}, quib::Value{key.spell}, quib::toValue(key.note)};
}

// Identical rows are allowed, so no count tells afterwards whether one of them
// was written: on a table that cannot roll back the effect cannot be read back.
quib::WriteTarget castSpellTarget(WriteContext& write) {
  return {"`playercreateinfo_cast_spell`", [] { return quib::ReadBack{}; }, &write};
}

}  // namespace

PlayerCreateInfoCastSpellRepository::PlayerCreateInfoCastSpellRepository()
    : PlayerCreateChildRepository({.table = {.table = "playercreateinfo_cast_spell"},
                                   .match = ParentMatch::mask,
                                   .raceColumn = "`raceMask`",
                                   .classColumn = "`classMask`",
                                   .columns = {"raceMask", "classMask", "spell", "note"},
                                   .order = {"raceMask", "classMask", "spell", "note"}}) {}

PlayerCreateInfoCastSpellEntity PlayerCreateInfoCastSpellRepository::createPlayerCreateInfoCastSpell(
    std::int64_t race, std::int64_t class_) const {
  return {.raceMask = maskOf(race), .classMask = maskOf(class_), .spell = 0, .note = std::nullopt};
}

std::optional<PlayerCreateInfoCastSpellEntity> PlayerCreateInfoCastSpellRepository::getPlayerCreateInfoCastSpell(
    const PlayerCreateInfoCastSpellKey& key) const {
  auto query = quib().table("playercreateinfo_cast_spell");
  query.where("raceMask", key.raceMask)
      .where("classMask", key.classMask)
      .where("spell", key.spell)
      .whereRaw("binary `note` <=> binary ?", {quib::toValue(key.note)})
      .limit(1);
  const auto rows = query.get();
  if (rows.empty()) return std::nullopt;
  return PlayerCreateInfoCastSpellEntity::fromJson(rows.front());
}

PlayerCreateInfoCastSpellKey PlayerCreateInfoCastSpellRepository::storePlayerCreateInfoCastSpell(
    const PlayerCreateInfoCastSpellEntity& row, WriteContext& write) const {
  quib(write).table("playercreateinfo_cast_spell").insert({row.toJson()});
  return PlayerCreateInfoCastSpellKey::fromEntity(row);
}

void PlayerCreateInfoCastSpellRepository::updatePlayerCreateInfoCastSpell(
    const PlayerCreateInfoCastSpellKey& key, const PlayerCreateInfoCastSpellEntity& row, WriteContext& write) const {
  std::vector<quib::Value> bindings = castSpellValues(PlayerCreateInfoCastSpellKey::fromEntity(row));
  for (auto& value : castSpellValues(key)) bindings.push_back(std::move(value));
  const std::int64_t matched = quib().affectingStatement(
      std::string("update `playercreateinfo_cast_spell` set `raceMask` = ?, `classMask` = ?, `spell` = ?, "
                  "`note` = ? where ") +
          kCastSpellMatch + " limit 1",
      bindings, castSpellTarget(write));
  if (matched == 0) throw RecordNotFoundException();
}

void PlayerCreateInfoCastSpellRepository::destroyPlayerCreateInfoCastSpell(
    const PlayerCreateInfoCastSpellKey& key, WriteContext& write) const {
  const std::int64_t deleted = quib().affectingStatement(
      std::string("delete from `playercreateinfo_cast_spell` where ") + kCastSpellMatch + " limit 1",
      castSpellValues(key), castSpellTarget(write));
  if (deleted == 0) throw RecordNotFoundException();
}

}  // namespace zelk
