// The repository of every loot table, written once: get, store, update and destroy by the table's key
// (a taken key fails with DuplicateKeyException; nothing is re-keyed), the new row of a loot id, and the
// list reads over the loot rows with the looted item's name, zhCN name (while locales are on), quality
// and icon joined in: the rows of one loot id (a tab), the rows of every loot id for the loot-id pickers,
// and the reference loot list with its item name filter. Each table's repository
// (loot_template_repositories.hpp) is a declaration over it that names the operations after the table.
// Stateless; runs on the caller's (worker) thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "entity/loot/loot_template_entity.hpp"
#include "repository/lookup_query.hpp"
#include "repository/lookup_spec.hpp"
#include "repository/table_repository.hpp"

namespace zelk {

enum class LootListShape {
  Standard,  // the list row of nine tables, under the alias lt
  Spell,     // spell loot's own list row (all ten columns), under the alias slt
};

// The list of a loot table, ordered by Item (a tab: the rows of one loot id) or by Entry then Item, with the id filter on Entry, and for the reference loot list also the item name
// filter.
LookupSpec<LootTemplateFilter> lootListSpec(std::string_view table, LootListShape shape, bool byEntry, bool nameFilter);

template <class Entity, class Brief, class Key>
class LootTemplateRepository : public TableRepository<Entity, Key> {
 public:
  using BriefType = Brief;
  using FilterType = LootTemplateFilter;

  // The name the tab lists a row of `item` by: the item's zhCN name while locales are on and it has
  // one, else its own; empty for an item that is not there. Read before a row is written, so its
  // activity entry is named as the row will be listed.
  std::string listedItemName(std::int64_t item) const {
    auto query = this->quib().table("item_template as it");
    std::vector<std::string> columns{"it.name as itemName"};
    if (this->localeEnabled()) {
      query.leftJoin("item_template_locale as itl", [](quib::JoinClause& on) {
        on.on("it.entry", "itl.ID");
        on.where("itl.locale", std::string(kListLocale));
      });
      columns.push_back("itl.Name as localeName");
    }
    query.select(std::move(columns));
    query.where("it.entry", item);
    query.limit(1);
    const auto rows = query.get();
    if (rows.empty()) return {};
    const auto text = [&](std::string_view column) {
      const quib::Value* value = rows.front().find(column);
      const auto* s = value ? std::get_if<std::string>(value) : nullptr;
      return s ? *s : std::string();
    };
    const std::string locale = text("localeName");
    return locale.empty() ? text("itemName") : locale;
  }

 protected:
  // nameFilter: the list of every loot id also searches the item name (the reference loot list).
  explicit LootTemplateRepository(std::string_view table, LootListShape shape = LootListShape::Standard,
                                  bool nameFilter = false)
      : TableRepository<Entity, Key>(TableSpec{.table = table}),
        tabSpec_(lootListSpec(table, shape, false, false)),
        allSpec_(lootListSpec(table, shape, true, nameFilter)),
        entryColumn_(std::string(tabSpec_.alias) + ".Entry") {
    checkLookupSpec(tabSpec_);
    checkLookupSpec(allSpec_);
  }

  // The record defaults (Chance 100.0, LootMode, MinCount and MaxCount 1, the rest 0 or empty) under the
  // loot id; nothing is read or written.
  static Entity newRow(std::int64_t lootId) {
    Entity row;
    row.entry = lootId;
    return row;
  }

  // The rows whose Entry is the loot id, ordered by Item.
  std::int64_t countOfLootId(std::int64_t lootId, AbsentClientTables* noted = nullptr) const {
    return countListRows<FilterType>(*this, tabSpec_, std::nullopt,
                                     [&](quib::QueryBuilder& query) { query.where("Entry", lootId); }, noted);
  }
  std::vector<Brief> pageOfLootId(std::int64_t lootId, std::int64_t page, AbsentClientTables* noted = nullptr) const {
    return pageListRows<Brief, FilterType>(*this, tabSpec_, std::nullopt, page,
                                           [&](quib::QueryBuilder& query) { query.where(entryColumn_, lootId); }, noted);
  }

  // The rows of every loot id (or of the filter's entry), ordered by Entry then Item.
  std::int64_t countAll(const FilterType& filter, AbsentClientTables* noted = nullptr) const { return countListRows(*this, allSpec_, {filter}, nullptr, noted); }
  std::vector<Brief> pageAll(const FilterType& filter, std::int64_t page, AbsentClientTables* noted = nullptr) const {
    return pageListRows<Brief>(*this, allSpec_, std::optional<FilterType>(filter), page, nullptr, noted);
  }

 private:
  LookupSpec<FilterType> tabSpec_;
  LookupSpec<FilterType> allSpec_;
  std::string entryColumn_;
};

}  // namespace zelk

// A loot tab's operations under its table's names, e.g. ZELK_LOOT_TAB_OPERATIONS(CreatureLootTemplate)
// gives getCreatureLootTemplate … destroyCreatureLootTemplate, countCreatureLootTemplates (loot id),
// getBriefCreatureLootTemplates (loot id, page) and createCreatureLootTemplate (loot id).
#define ZELK_LOOT_TAB_OPERATIONS(Word)                                                     \
  ZELK_TABLE_OPERATIONS(get##Word, store##Word, update##Word, destroy##Word)               \
  std::int64_t count##Word##s(std::int64_t lootId, AbsentClientTables* noted = nullptr) const { return countOfLootId(lootId, noted); } \
  std::vector<BriefType> getBrief##Word##s(std::int64_t lootId, std::int64_t page, AbsentClientTables* noted = nullptr) const { \
    return pageOfLootId(lootId, page, noted);                                                     \
  }                                                                                        \
  EntityType create##Word(std::int64_t lootId) const { return newRow(lootId); }

// The reads of a loot-id picker: the filter's entry text, the name text unused.
#define ZELK_LOOT_PICKER_READS                                                                         \
  std::int64_t countLootTemplateRows(const FilterType& filter, AbsentClientTables* noted = nullptr) const { return countAll(filter, noted); }      \
  std::vector<BriefType> getBriefLootTemplateRows(const FilterType& filter, std::int64_t page, AbsentClientTables* noted = nullptr) const { \
    return pageAll(filter, page, noted);                                                                      \
  }
