/*
 * Declares the currency types editor's list and detail pages for the shared page templates. The
 * one-section form is built once and shared, since nothing in it depends on the page, and the view
 * maker joins it with a view model and key when a detail page asks for its view.
 */
#include "page/dbc_item/currency_type_pages.hpp"

#include "page/dbc_item/dbc_item_cells.hpp"
#include "widget/zelk_entity_picker_delegates.hpp"

namespace zelk {

using namespace dbc_item;

namespace {

using Row = BriefCurrencyTypeEntity;
using Page = DbcDetailPage<CurrencyTypeDetailViewModel>;
using D = ZelkEntityPickerDelegates;

Page::Texts texts() { return {.title = t("货币详情"), .tabLabel = t("货币")}; }

Page::MakeView makeView() {
  // The key may be empty; it is handed through without a check, so what an empty key means is
  // settled by the form view and the view model.
  return [](CurrencyTypeDetailViewModel& vm, std::optional<std::int64_t> key, QWidget* parent) {
    return dbcFormView(vm, key, currencyTypeSections(), t("货币数据已保存"), parent);
  };
}

}  // namespace

// The returned list lives until the program ends, so callers may keep the reference.
const std::vector<FormSectionSpec>& currencyTypeSections() {
  static const std::vector<FormSectionSpec> sections = {
      {t("基本信息"),
       {{form::input(t("编号"), "id", t("ID")),
         form::picker(t("货币物品"), "itemId", t("ItemID"), entityPickerOf(D::itemTemplate())),
         form::picker(t("货币分类"), "categoryId", t("CategoryID"), entityPickerOf(D::currencyCategory())),
         form::input(t("位索引"), "bitIndex", t("BitIndex"))}}},
  };
  return sections;
}

// The name column calls displayName() on the row, where the other columns read a field directly.
// The name filter is labelled as the item's name, and the form itself has no name field: it picks
// the item instead.
CurrencyTypeListPage::Decl CurrencyTypeListPage::declaration() {
  return {
      .heading = t("货币列表"),
      .filters = {{t("编号（ID）"), "id"}, {t("物品名称"), "name"}},
      .columns = {{t("编号"), 120, 1, [](const Row& r) { return numberCell(r.id); }},
                  {t("物品编号"), 120, 1, [](const Row& r) { return numberCell(r.itemId); }},
                  {t("名称"), std::nullopt, 1, [](const Row& r) { return textCell(r.displayName()); }},
                  {t("分类"), 120, 1, [](const Row& r) { return numberCell(r.categoryId); }},
                  {t("位索引"), 120, 1, [](const Row& r) { return numberCell(r.bitIndex); }}},
      .keyOf = [](const Row& r) { return r.id; },
      .openDetail = openDetailRoute(RouterMenu::currencyType, RouteName::CurrencyTypeDetailRoute),
  };
}

CurrencyTypeListPage::CurrencyTypeListPage(QWidget* parent) : DbcListPage(declaration(), parent) {}
// Both list constructors use the same declaration; this one also moves a ready view model into the
// base.
CurrencyTypeListPage::CurrencyTypeListPage(std::unique_ptr<CurrencyTypeListViewModel> viewModel, QWidget* parent)
    : DbcListPage(declaration(), std::move(viewModel), parent) {}

CurrencyTypeDetailPage::CurrencyTypeDetailPage(std::optional<std::int64_t> currencyTypeKey, QWidget* parent)
    : DbcDetailPage(texts(), makeView(), currencyTypeKey, parent) {}
// The view model comes from the caller and belongs to the base afterwards.
CurrencyTypeDetailPage::CurrencyTypeDetailPage(std::optional<std::int64_t> currencyTypeKey,
                                               std::unique_ptr<CurrencyTypeDetailViewModel> viewModel, QWidget* parent)
    : DbcDetailPage(texts(), makeView(), currencyTypeKey, std::move(viewModel), parent) {}

}  // namespace zelk
