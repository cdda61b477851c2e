// An editable table's repository: get, store, update and destroy by key
// (TableRepository) plus the list's count and page over a LookupSpec value
// that declares the select list, the filter conditions, the zhCN locale join
// and the order. A table's repository derives from it and only names the reads:
//   class CreatureTemplateRepository
//       : public TableListRepository<CreatureTemplateEntity, std::int64_t, BriefCreatureTemplateEntity,
//                                    CreatureTemplateFilter> {
//    public:
//     CreatureTemplateRepository()
//         : TableListRepository({.table = "creature_template", .keyColumn = "entry"}, kCreatureList) {}
//     ZELK_TABLE_OPERATIONS(getCreatureTemplate, storeCreatureTemplate, updateCreatureTemplate,
//                           destroyCreatureTemplate)
//     ZELK_LOOKUP_COUNT(countCreatureTemplates)
//     ZELK_LOOKUP_PAGE(getBriefCreatureTemplates)
//   };
// Synchronous; runs on the caller's (worker) thread.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "repository/lookup_query.hpp"
#include "repository/lookup_repository.hpp"
#include "repository/lookup_spec.hpp"
#include "repository/table_repository.hpp"

namespace zelk {

template <class Entity, class Key, class Brief, class Filter>
class TableListRepository : public TableRepository<Entity, Key> {
 public:
  using BriefType = Brief;
  using FilterType = Filter;
  using Extra = LookupExtra;

  const LookupSpec<Filter>& listSpec() const { return listSpec_; }

  // The generic reads (public, for the generic picker); extra adds a
  // repository's own condition.
  // `noted` (none: nobody asks) takes the client tables the read went without.
  std::int64_t countRows(const std::optional<Filter>& filter = std::nullopt, const Extra& extra = nullptr,
                         AbsentClientTables* noted = nullptr) const {
    return countListRows(*this, listSpec_, filter, extra, noted);
  }

  std::vector<Brief> pageRows(const std::optional<Filter>& filter, std::int64_t page, const Extra& extra = nullptr,
                              AbsentClientTables* noted = nullptr) const {
    return pageListRows<Brief>(*this, listSpec_, filter, page, extra, noted);
  }

 protected:
  TableListRepository(TableSpec table, LookupSpec<Filter> list)
      : TableRepository<Entity, Key>(table), listSpec_(std::move(list)) {
    checkLookupSpec(listSpec_);
  }

 private:
  LookupSpec<Filter> listSpec_;
};

}  // namespace zelk
