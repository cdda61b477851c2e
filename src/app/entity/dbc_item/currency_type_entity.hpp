// Records of zelk.dbc_currency_types, the client's currencies (the item that
// stands for one, its category and bit index): the full row, the list row with
// the item's name and zhCN name from the world database, and the list filter.
#pragma once

#include <string>

#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

#define ZELK_CURRENCY_TYPE_FIELDS(F)     \
  F(id, "ID", Int, 0)                    \
  F(itemId, "ItemID", Int, 0)            \
  F(categoryId, "CategoryID", Int, 0)    \
  F(bitIndex, "BitIndex", Int, 0)

#define ZELK_BRIEF_CURRENCY_TYPE_FIELDS(F)     \
  ZELK_CURRENCY_TYPE_FIELDS(F)                 \
  F(itemName, "itemName", Text, "")            \
  F(localeItemName, "localeItemName", Text, "")

#define ZELK_CURRENCY_TYPE_FILTER_FIELDS(F) F(id, Text) F(name, Text)

namespace zelk {

struct CurrencyTypeEntity {
  ZELK_RECORD_FIELDS(CurrencyTypeEntity, ZELK_CURRENCY_TYPE_FIELDS)
};

struct BriefCurrencyTypeEntity {
  ZELK_LIST_ROW_FIELDS(BriefCurrencyTypeEntity, ZELK_BRIEF_CURRENCY_TYPE_FIELDS)

  // The zhCN item name when there is one, else the item's own (maybe empty).
  const std::string& displayName() const { return localeItemName.empty() ? itemName : localeItemName; }
};

// The ID box is read as a number; the name box searches the item's names.
struct CurrencyTypeFilter {
  ZELK_FILTER_FIELDS(CurrencyTypeFilter, ZELK_CURRENCY_TYPE_FILTER_FIELDS)
};

}  // namespace zelk

#undef ZELK_CURRENCY_TYPE_FIELDS
#undef ZELK_BRIEF_CURRENCY_TYPE_FIELDS
#undef ZELK_CURRENCY_TYPE_FILTER_FIELDS
