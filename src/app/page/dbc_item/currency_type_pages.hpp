// The currency types editor's pages: the list (货币列表) and the detail page with
// its one form (货币).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "view_model/dbc_item/currency_type_view_model.hpp"
#include "widget/editor/dbc_editor_page.hpp"

namespace zelk {

// Returns one shared list, the same object on every call.
const std::vector<FormSectionSpec>& currencyTypeSections();

class CurrencyTypeListPage final : public DbcListPage<CurrencyTypeListViewModel> {
 public:
  // The default parent makes this the default constructor too; explicit keeps a bare widget
  // pointer from turning into a page.
  explicit CurrencyTypeListPage(QWidget* parent = nullptr);
  explicit CurrencyTypeListPage(std::unique_ptr<CurrencyTypeListViewModel> viewModel, QWidget* parent = nullptr);
  // Needs no page object, so the filters and columns can be read without building any widgets.
  static Decl declaration();
};

class CurrencyTypeDetailPage final : public DbcDetailPage<CurrencyTypeDetailViewModel> {
 public:
  explicit CurrencyTypeDetailPage(std::optional<std::int64_t> currencyTypeKey, QWidget* parent = nullptr);
  // The key has no default, so a caller with no record has to pass an empty optional openly.
  CurrencyTypeDetailPage(std::optional<std::int64_t> currencyTypeKey, std::unique_ptr<CurrencyTypeDetailViewModel> viewModel,
                         QWidget* parent = nullptr);
};

}  // namespace zelk
