// The currency types editor's declaration and its two view models (a new one
// per page). The list searches by ID and item name and offers no copy.
#pragma once

#include <array>
#include <string_view>

#include "repository/dbc_item/currency_type_repository.hpp"
#include "view_model/dbc/dbc_editor.hpp"
#include "view_model/generic/view_model_instance.hpp"

namespace zelk {

struct CurrencyTypeEditor {
  using Repository = CurrencyTypeRepository;
  static constexpr const char* kModule = "dbc_currency_types";
  static constexpr const char* kActivityTitle = "货币";
  static constexpr std::array<std::string_view, 2> kFilterFields{"id", "name"};
  static constexpr bool kCopyable = false;
};

class CurrencyTypeListViewModel final : public DbcListViewModel<CurrencyTypeEditor> {
 public:
  using DbcListViewModel::DbcListViewModel;
};

class CurrencyTypeDetailViewModel final : public DbcDetailViewModel<CurrencyTypeEditor> {
 public:
  using DbcDetailViewModel::DbcDetailViewModel;
};

ZELK_VIEW_MODEL_INSTANCE(ListViewModel<DbcListTraits<CurrencyTypeEditor>>)
ZELK_VIEW_MODEL_INSTANCE(DbcListViewModel<CurrencyTypeEditor>)
ZELK_VIEW_MODEL_INSTANCE(DetailViewModel<DbcDetailTraits<CurrencyTypeEditor>>)
ZELK_VIEW_MODEL_INSTANCE(DbcDetailViewModel<CurrencyTypeEditor>)

}  // namespace zelk
