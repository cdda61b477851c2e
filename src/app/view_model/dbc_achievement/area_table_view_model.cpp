/*
 * Checks an area before it is saved and spreads the names from the languages dialog over the
 * detail page. The check takes the parent first, then the exploration bit, and throws at the first
 * failure, so a record with both wrong reports only the parent.
 */
#include "view_model/dbc_achievement/area_table_view_model.hpp"

#include <variant>

#include "infrastructure/errors/error_kinds.hpp"
#include "infrastructure/errors/refused_column_value.hpp"
#include "infrastructure/errors/zelk_exception.hpp"

namespace zelk {

namespace {

void setText(AreaTableEntity& record, std::string_view field, std::string value) {
  for (const auto& info : AreaTableEntity::schema()) {
    // The name is matched at run time: an unknown one changes nothing, and a field that is not a
    // std::string makes std::get throw.
    if (info.name == field) record.*std::get<std::string AreaTableEntity::*>(info.member) = std::move(value);
  }
}

}  // namespace

void AreaTableFormRepository::checkBeforeSave(const AreaTableEntity& record,
                                              std::optional<std::int64_t> storedKey) const {
  // A stored area may name itself as its parent.
  if (record.parentAreaId > 0 && !getAreaTable(record.parentAreaId)) {
    const std::string parent = std::to_string(record.parentAreaId);
    throw MissingReferenceException("parent area " + parent + " does not exist", "ParentAreaID",
                                    "父级区域 " + parent + " 不存在：请选择已有的区域，或填 0 表示没有父级区域");
  }
  // Area 12 stored with bit 40 can be saved with 40 again, since its own key 12 is left out; a new
  // area asking for 40 has no key to leave out and is refused.
  if (record.areaBit != 0 && !isAreaBitAvailable(record.areaBit, storedKey)) {
    const std::string bit = std::to_string(record.areaBit);
    throw TakenColumnValueException("exploration bit index " + bit + " is already used by another area", "AreaBit",
                                    "探索位索引 " + bit +
                                        " 已被另一个区域使用：每个区域的探索位不能相同，请换一个未被使用的值（0 "
                                        "表示没有探索位）");
  }
}

void AreaTableDetailViewModel::applyAreaNameLocales(const std::vector<DbcLocaleFieldValue>& values) {
  if (!record.value()) throw StateError("no area record to take the names");
  AreaTableEntity next = *record.value();
  for (DbcLocale locale : dbcLocaleValues()) {
    const QString text = dbcLocaleValueOf(values, dbcLocaleCode(locale));
    setText(next, dbcLocaleFieldName(AreaTableEditor::kLocalePrefix, locale), text.toStdString());
  }
  takeLocales(AreaTableEditor::kLocalePrefix, values);
  // Assigned last, so a throw from takeLocales leaves the record with its old names.
  record = next;
}

}  // namespace zelk
