#include "page/item/item_template_list_page.hpp"

#include "constant/item_class_names.hpp"
#include "constant/item_quality.hpp"
#include "di/service_locator.hpp"
#include "widget/picker/icon_text_cell.hpp"

namespace zelk {
namespace {

using Row = BriefItemTemplateEntity;

ZelkTableCell number(std::int64_t value) { return ZelkTableCell::ofText(QString::number(value)); }
// A value outside its name table shows "未知".
ZelkTableCell named(std::optional<std::string_view> name) {
  return ZelkTableCell::ofText(name ? QString::fromUtf8(name->data(), qsizetype(name->size())) : QStringLiteral("未知"));
}
QColor qualityColor(std::int64_t quality) {
  return getItemQualityColor(quality >= 0 && quality <= 7 ? static_cast<int>(quality) : -1);
}

}  // namespace

ListPageDecl<ItemTemplateListTraits> ItemTemplateListPage::declaration() {
  return {
      .heading = QStringLiteral("物品列表"),
      .filters = {{QStringLiteral("编号（entry）"), "entry"},
                  {QStringLiteral("名称（name）"), "name"},
                  {QStringLiteral("描述（description）"), "description"}},
      .columns = {{QStringLiteral("编号"), 120, 1, [](const Row& r) { return number(r.entry); }},
                  {QStringLiteral("名称"), std::nullopt, 1,
                   [](const Row& r) {
                     return iconTextCell(QString::fromStdString(r.inventoryIcon),
                                         QString::fromStdString(r.displayName()), qualityColor(r.quality));
                   }},
                  {QStringLiteral("类别"), 120, 1, [](const Row& r) { return named(itemClassName(r.classId)); }},
                  {QStringLiteral("子类别"), 120, 1,
                   [](const Row& r) { return named(itemSubclassName(r.classId, r.subclass)); }},
                  {QStringLiteral("佩戴位置"), 120, 1,
                   [](const Row& r) { return named(inventoryTypeName(r.inventoryType)); }},
                  {QStringLiteral("物品等级"), 120, 1, [](const Row& r) { return number(r.itemLevel); }},
                  {QStringLiteral("需求等级"), 120, 1, [](const Row& r) { return number(r.requiredLevel); }}},
      .keyOf = [](const Row& r) { return r.entry; },
      .openDetail = openDetailRoute(RouterMenu::itemTemplate, RouteName::ItemTemplateDetailRoute),
  };
}

ItemTemplateListPage::ItemTemplateListPage(QWidget* parent)
    : ItemTemplateListPage(ServiceLocator::instance().create<ItemTemplateListViewModel>(), parent) {}

ItemTemplateListPage::ItemTemplateListPage(std::unique_ptr<ItemTemplateListViewModel> viewModel, QWidget* parent)
    : ListPage(declaration(), std::move(viewModel), parent) {}

}  // namespace zelk
