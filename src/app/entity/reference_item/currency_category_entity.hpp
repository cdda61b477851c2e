// Records of zelk.dbc_currency_category, the client's currency categories:
// the full row, the picker's list row and its filter. Read-only values built from result rows.
#pragma once

#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

#define ZELK_CURRENCY_CATEGORY_FIELDS(F) \
  F(id, "ID", Int, 0)                          \
  F(flags, "Flags", Int, 0)                    \
  ZELK_LOCALE_FIELDS(F, nameLang, "Name_lang") \
  F(nameLangFlags, "Name_lang_Flags", Int, 0)

#define ZELK_BRIEF_CURRENCY_CATEGORY_FIELDS(F) \
  F(id, "ID", Int, 0)                         \
  F(flags, "Flags", Int, 0)                   \
  F(nameLangZhCN, "Name_lang_zhCN", Text, "")

#define ZELK_CURRENCY_CATEGORY_FILTER_FIELDS(F) F(id, Text) F(name, Text)

namespace zelk {

struct CurrencyCategoryEntity {
  ZELK_RECORD_FIELDS(CurrencyCategoryEntity, ZELK_CURRENCY_CATEGORY_FIELDS)
};

struct BriefCurrencyCategoryEntity {
  ZELK_LIST_ROW_FIELDS(BriefCurrencyCategoryEntity, ZELK_BRIEF_CURRENCY_CATEGORY_FIELDS)
};

struct CurrencyCategoryFilter {
  ZELK_FILTER_FIELDS(CurrencyCategoryFilter, ZELK_CURRENCY_CATEGORY_FILTER_FIELDS)
};

}  // namespace zelk

#undef ZELK_CURRENCY_CATEGORY_FIELDS
#undef ZELK_BRIEF_CURRENCY_CATEGORY_FIELDS
#undef ZELK_CURRENCY_CATEGORY_FILTER_FIELDS
