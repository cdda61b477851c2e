#include "repository/player_create/player_create_info_repository.hpp"

#include "infrastructure/errors/error_kinds.hpp"
#include "infrastructure/util/field_value_util.hpp"

namespace zelk {

namespace {

constexpr const char* kTable = "playercreateinfo";

void applyFilter(quib::QueryBuilder& query, const PlayerCreateInfoFilter& filter) {
  if (auto race = playerCreateFilterNumber(filter.race, "种族")) query.where("`race`", *race);
  if (auto class_ = playerCreateFilterNumber(filter.class_, "职业")) query.where("`class`", *class_);
}

}  // namespace

std::optional<std::int64_t> playerCreateFilterNumber(const std::string& text, const char* label) {
  if (text.empty()) return std::nullopt;
  const auto fail = [&] {
    throw PlayerCreateInputException(std::string(label) + "筛选必须是整数：" + text);
  };
  if (trimText(text).empty()) fail();
  try {
    return parseIntField(text);
  } catch (const FormatException&) {
    fail();
  }
  return std::nullopt;
}

PlayerCreateInfoRepository::PlayerCreateInfoRepository() : TableRepository({.table = kTable}) {}

std::int64_t PlayerCreateInfoRepository::countPlayerCreateInfos(const PlayerCreateInfoFilter& filter) const {
  auto query = quib().table(kTable);
  applyFilter(query, filter);
  return query.count();
}

std::vector<BriefPlayerCreateInfoEntity> PlayerCreateInfoRepository::getBriefPlayerCreateInfos(
    const PlayerCreateInfoFilter& filter, std::int64_t page) const {
  auto query = quib().table(kTable);
  query.select({"`race`", "`class`", "`map`", "`zone`", "`position_x`", "`position_y`", "`position_z`",
                "`orientation`"});
  applyFilter(query, filter);
  query.orderBy("`race`").orderBy("`class`").limit(pageSize).offset(pageOffset(page));
  return recordsFromRows<BriefPlayerCreateInfoEntity>(query.get());
}

}  // namespace zelk
