/*
 * Declares the gem property editor as data and leaves the work to the shared DBC page templates.
 * The list page hands its base a declaration of filter, columns, row key and detail route; the
 * detail page hands over its texts and a function that makes the form from the sections. Both
 * sides read the same colour options, so a colour has one label in the table and in the select.
 */
#include "page/dbc_item/gem_property_pages.hpp"

#include "page/dbc_item/dbc_item_cells.hpp"
#include "widget/zelk_entity_picker_delegates.hpp"

namespace zelk {

using namespace dbc_item;

namespace {

using Row = BriefGemPropertyEntity;
using Page = DbcDetailPage<GemPropertyDetailViewModel>;

Page::Texts texts() { return {.title = t("宝石属性详情"), .tabLabel = t("宝石属性")}; }

// The lambda captures nothing and gets the view model, key and parent as arguments, so the base
// page can call it whenever it has them ready.
Page::MakeView makeView() {
  return [](GemPropertyDetailViewModel& vm, std::optional<std::int64_t> key, QWidget* parent) {
    return dbcFormView(vm, key, gemPropertySections(), t("宝石属性数据已保存"), parent);
  };
}

}  // namespace

// Red is 2, yellow 4 and blue 8, and a mixed colour is their sum: 6 = 2 + 4, 10 = 2 + 8, 14 = 2 +
// 4 + 8. 1 stands apart from the sums. A value outside the list, such as 3, gets unknownValueText
// in the list page's column.
const SelectOptionsPtr& gemColourOptions() {
  static const auto o = selectOptions({{1, t("多彩")},
                                       {2, t("红色")},
                                       {4, t("黄色")},
                                       {8, t("蓝色")},
                                       {6, t("橙色（红色 + 黄色）")},
                                       {10, t("紫色（红色 + 蓝色）")},
                                       {12, t("绿色（黄色 + 蓝色）")},
                                       {14, t("棱彩（红色 + 黄色 + 蓝色）")}});
  return o;
}

// Built on the first call and then shared by reference. The second string of a field, such as
// "enchantId", is the key that ties it to the form, so it can't be changed like a label.
const std::vector<FormSectionSpec>& gemPropertySections() {
  static const std::vector<FormSectionSpec> sections = {
      {t("基本信息"),
       {{form::input(t("编号"), "id", t("ID")),
         form::picker(t("法术物品附魔"), "enchantId", t("Enchant_ID"),
                      entityPickerOf(ZelkEntityPickerDelegates::spellItemEnchantment())),
         form::input(t("库存上限"), "maxCountInv", t("Maxcount_inv")),
         form::input(t("物品上限"), "maxCountItem", t("Maxcount_item"))},
        {form::select(t("宝石颜色"), "type", t("Type"), gemColourOptions())}}},
  };
  return sections;
}

GemPropertyListPage::Decl GemPropertyListPage::declaration() {
  return {
      .heading = t("宝石属性列表"),
      .filters = {{t("编号（ID）"), "id"}},
      .columns = {{t("编号"), 120, 1, [](const Row& r) { return numberCell(r.id); }},
                  {t("法术物品附魔"), std::nullopt, 1, [](const Row& r) { return numberCell(r.enchantId); }},
                  {t("客户端库存计数"), 120, 1, [](const Row& r) { return numberCell(r.maxCountInv); }},
                  {t("客户端物品计数"), 120, 1, [](const Row& r) { return numberCell(r.maxCountItem); }},
                  {t("宝石颜色"), std::nullopt, 1,
                   [](const Row& r) { return ZelkTableCell::ofText(optionLabel(gemColourOptions(), r.type)); }}},
      .keyOf = [](const Row& r) { return r.id; },
      .openDetail = openDetailRoute(RouterMenu::gemProperty, RouteName::GemPropertyDetailRoute),
  };
}

// declaration() is static, so it can run here, before the page object exists.
GemPropertyListPage::GemPropertyListPage(QWidget* parent) : DbcListPage(declaration(), parent) {}
GemPropertyListPage::GemPropertyListPage(std::unique_ptr<GemPropertyListViewModel> viewModel, QWidget* parent)
    : DbcListPage(declaration(), std::move(viewModel), parent) {}

GemPropertyDetailPage::GemPropertyDetailPage(std::optional<std::int64_t> gemPropertyKey, QWidget* parent)
    : DbcDetailPage(texts(), makeView(), gemPropertyKey, parent) {}
// Takes ownership of the given view model and moves it on to the base.
GemPropertyDetailPage::GemPropertyDetailPage(std::optional<std::int64_t> gemPropertyKey,
                                             std::unique_ptr<GemPropertyDetailViewModel> viewModel, QWidget* parent)
    : DbcDetailPage(texts(), makeView(), gemPropertyKey, std::move(viewModel), parent) {}

}  // namespace zelk
