#include "page/item/item_enchantment_template_view.hpp"

#include <utility>

#include "widget/zelk_entity_picker_delegates.hpp"

namespace zelk {

namespace {

using Brief = BriefItemEnchantmentTemplateEntity;
using ViewModel = ItemEnchantmentTemplateLinkedListViewModel;

LinkedTabDeclaration<ViewModel> declaration() {
  LinkedTabDeclaration<ViewModel> d;
  d.columns = {
      {QStringLiteral("附魔ID"), 120.0, 1, [](const Brief& r) { return ZelkTableCell::ofText(QString::number(r.ench)); }},
      {QStringLiteral("名称"), std::nullopt, 1,
       [](const Brief& r) {
         return ZelkTableCell::ofText(r.name.empty() ? QStringLiteral("-") : QString::fromStdString(r.name));
       }},
      {QStringLiteral("几率"), 120.0, 1,
       [](const Brief& r) { return ZelkTableCell::ofText(ItemEnchantmentTemplateView::chanceText(r.chance)); }},
  };
  d.createDialog = {QStringLiteral("新增附魔"), QStringLiteral("新增一条附魔记录")};
  d.editDialog = {QStringLiteral("编辑附魔"), QStringLiteral("编辑选中的附魔记录")};
  d.form = [](ViewModel& vm) -> std::vector<RowDialogRow> {
    const auto link = vm.linkKey.value();
    const bool suffix = link && link->kind == ItemEnchantmentKind::randomSuffix;
    RowDialogField member =
        suffix ? pickerField(QStringLiteral("附魔ID"), QStringLiteral("Ench"), vm.enchController(),
                             ZelkEntityPickerDelegates::itemRandomSuffix())
               : pickerField(QStringLiteral("附魔ID"), QStringLiteral("Ench"), vm.enchController(),
                             ZelkEntityPickerDelegates::itemRandomProperties());
    return {{{numberField(QStringLiteral("附魔组ID"), QStringLiteral("Entry"), vm.entryController()), std::move(member),
              numberField(QStringLiteral("几率"), QStringLiteral("Chance"), vm.chanceController())}}};
  };
  return d;
}

}  // namespace

ItemEnchantmentTemplateView::ItemEnchantmentTemplateView(std::optional<ItemEnchantmentTemplateLinkKey> link,
                                                         QWidget* parent, std::unique_ptr<ViewModel> viewModel)
    : LinkedTabView(0, declaration(), parent, std::move(viewModel)), link_(link) {}

void ItemEnchantmentTemplateView::setLink(std::optional<ItemEnchantmentTemplateLinkKey> link) {
  if (link == link_) return;
  link_ = link;
  changeParentKey(++generation_);
}

void ItemEnchantmentTemplateView::linkTo(std::int64_t) {
  if (link_) {
    viewModel().setLinkKey(*link_);
  } else if (viewModel().linkKey.value()) {
    viewModel().clearLink();
  }
}

QString ItemEnchantmentTemplateView::chanceText(double chance) {
  return QString::fromStdString(formatDouble(chance)) + QStringLiteral("%");
}

}  // namespace zelk
