// The repository shape of a one-to-many tab, written once: the generated get,
// store, update and destroy by key (TableRepository) plus the reads of one
// parent's rows: their count (the bare table, the plain link column) and a
// page of list rows (the list's select, joins and order, the link column as
// the list names it), the values one column takes among a parent's rows (for
// "first free number" rules), the number after a parent's greatest and the
// copy of a row under the key columns of the parent's default row. A table's
// repository names these after its table; one whose page the list
// description cannot say declares its own pageOfLink.
// Synchronous; runs on the caller's (worker) thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "infrastructure/errors/zelk_exception.hpp"
#include "repository/lookup_query.hpp"
#include "repository/lookup_spec.hpp"
#include "repository/table_repository.hpp"

namespace zelk {

struct LinkedListSpec {
  // table, alias, select list, joins, locale join and order of the page.
  LookupSpec<NoFilter> list;
  std::string_view linkColumn;      // bare: "CreatureID"
  std::string_view pageLinkColumn;  // as the page names it: "cts.CreatureID"; empty: linkColumn
};

template <class Entity, class Key, class Brief>
class LinkedTableRepository : public TableRepository<Entity, Key> {
 public:
  using BriefType = Brief;
  using Base = TableRepository<Entity, Key>;
  // The generated operations by their generic names, for the tab machine.
  using Base::destroyRecord;
  using Base::getByKey;
  using Base::storeRecord;
  using Base::updateRecord;

  std::int64_t countOfLink(std::int64_t link, AbsentClientTables* noted = nullptr) const {
    return countListRows<NoFilter>(*this, spec_.list, std::nullopt,
                                   [&](quib::QueryBuilder& query) { query.where(linkColumn_, link); }, noted);
  }

  std::vector<Brief> pageOfLink(std::int64_t link, std::int64_t page, AbsentClientTables* noted = nullptr) const {
    return pageListRows<Brief, NoFilter>(*this, spec_.list, std::nullopt, page,
                                         [&](quib::QueryBuilder& query) { query.where(pageLinkColumn_, link); }, noted);
  }

 protected:
  LinkedTableRepository(TableSpec table, LinkedListSpec list)
      : TableRepository<Entity, Key>(table),
        spec_(std::move(list)),
        linkColumn_(spec_.linkColumn),
        pageLinkColumn_(spec_.pageLinkColumn.empty() ? spec_.linkColumn : spec_.pageLinkColumn) {
    checkLookupSpec(spec_.list);
    checkLookupColumn(linkColumn_);
    checkLookupColumn(pageLinkColumn_);
  }

  // The integer values of `column` (as selected: "School", "`Index`") among
  // the rows of a link, in no particular order.
  std::vector<std::int64_t> valuesOfLink(std::string_view column, std::int64_t link) const {
    checkLookupColumn(column);
    auto query = this->quib().table(this->quotedTable());
    query.select({std::string(column)}).where(linkColumn_, link);
    std::vector<std::int64_t> values;
    for (const auto& row : query.get()) {
      const quib::Value& value = row.values().at(0);
      values.push_back(quib::isNull(value) ? 0 : coerceInt(value, column));
    }
    return values;
  }

  // max(column) + 1 among the rows of a link, `first` when it has none.
  std::int64_t nextNumberOfLink(std::string_view column, std::int64_t link, std::int64_t first) const {
    return this->nextMaxPlusOne(std::string(this->tableSpec().table), std::string(column), first,
                                {{linkColumn_, quib::Value{link}}});
  }

  // Stores the source row again under the key columns other than the link
  // column taken from `defaults(link)` (the parent's default row), every other
  // column unchanged; returns the key stored. A missing source fails with
  // RecordNotFoundException "record not found" before anything is written.
  template <class Defaults>
  Key copyUnderDefaultKey(const Key& source, Defaults defaults, WriteContext& write) const {
    const std::optional<Entity> row = this->getByKey(source);
    if (!row) throw RecordNotFoundException();
    const CopyContext<Entity> copying(write, *row);
    RowMap json = row->toJson();
    std::int64_t link = 0;
    for (const auto& [name, value] : json) {
      if (name == linkColumn_) link = quib::isNull(value) ? 0 : coerceInt(value, name);
    }
    const RowMap fresh = defaults(link).toJson();
    for (auto& [name, value] : json) {
      if (name == linkColumn_ || !isKeyColumn(name)) continue;
      for (const auto& [freshName, freshValue] : fresh) {
        if (freshName == name) value = freshValue;
      }
    }
    return this->storeRecord(Entity::fromJson(json), copying.write());
  }

 private:
  bool isKeyColumn(const std::string& name) const {
    for (const auto& column : this->keyColumns()) {
      if (column == name) return true;
    }
    return false;
  }

  LinkedListSpec spec_;
  std::string linkColumn_;
  std::string pageLinkColumn_;
};

}  // namespace zelk

// A tab's reads under its table's names, e.g. ZELK_LINKED_TABLE_READS(CreatureTemplateSpell)
// gives countCreatureTemplateSpells (link) and getBriefCreatureTemplateSpells (link, page).
#define ZELK_LINKED_TABLE_READS(Word)                                                     \
  std::int64_t count##Word##s(std::int64_t link, AbsentClientTables* noted = nullptr) const { return this->countOfLink(link, noted); } \
  std::vector<BriefType> getBrief##Word##s(std::int64_t link, std::int64_t page, AbsentClientTables* noted = nullptr) const {   \
    return this->pageOfLink(link, page, noted);                                                   \
  }
