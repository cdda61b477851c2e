/*
 * Describes a vendor's goods as table columns, dialog titles and form rows, which the constructor
 * hands to LinkedTabView. Column callbacks turn the raw values of a row into text, with words or
 * signs in place of some zeros, while the form binds its fields to the controllers of the view
 * model it is given.
 */
#include "page/creature/npc_vendor_view.hpp"

#include "constant/item_quality.hpp"
#include "widget/editor/reference_text.hpp"
#include "widget/zelk_entity_picker_delegates.hpp"

namespace zelk {

namespace {

using Brief = BriefNpcVendorEntity;
using ViewModel = NpcVendorLinkedListViewModel;

ZelkTableCell number(std::int64_t value) { return ZelkTableCell::ofText(QString::number(value)); }
// "-" stands for 0 (no restock, no extended cost).
ZelkTableCell numberOrDash(std::int64_t value, const QString& unit = {}) {
  // The unit is joined to the number before the choice is made, so it never follows the dash: 30
  // with "s" gives "30s", and 0 gives "-".
  return ZelkTableCell::ofText(value == 0 ? QStringLiteral("-") : QString::number(value) + unit);
}

LinkedTabDeclaration<ViewModel> declaration() {
  LinkedTabDeclaration<ViewModel> d;
  d.inlineError = false;
  // A maxcount of 0 means no limit and is shown as a word, since a bare "0" would read as sold
  // out. The slot stays a plain number, because 0 has no special meaning in that column.
  d.columns = {
      {QStringLiteral("插槽"), 120.0, 1, [](const Brief& r) { return number(r.slot); }},
      {QStringLiteral("物品名称"), std::nullopt, 1,
       [](const Brief& r) {
         return ZelkTableCell::ofText(referenceText(r.item, r.displayName()),
                                      NpcVendorView::qualityColor(r.itemQuality));
       }},
      {QStringLiteral("最大数量"), 120.0, 1,
       [](const Brief& r) { return r.maxcount == 0 ? ZelkTableCell::ofText(QStringLiteral("无限")) : number(r.maxcount); }},
      {QStringLiteral("补货时间"), 120.0, 1, [](const Brief& r) { return numberOrDash(r.incrtime, QStringLiteral("s")); }},
      {QStringLiteral("扩展价格"), 120.0, 1, [](const Brief& r) { return numberOrDash(r.extendedCost); }},
  };
  d.createDialog = {QStringLiteral("新增商品"), QStringLiteral("新增一条商品记录")};
  d.editDialog = {QStringLiteral("编辑商品"), QStringLiteral("编辑选中的商品记录")};
  // The form edits the stored numbers, so an unlimited stock is entered as 0 there, not as the
  // word the table shows.
  d.form = [](ViewModel& vm) -> std::vector<RowDialogRow> {
    return {
        {{numberField(QStringLiteral("商人 ID"), QStringLiteral("entry"), vm.entryController()),
          numberField(QStringLiteral("插槽"), QStringLiteral("slot"), vm.slotController()),
          pickerField(QStringLiteral("物品"), QStringLiteral("item"), vm.itemController(),
                      ZelkEntityPickerDelegates::itemTemplate())}},
        {{numberField(QStringLiteral("最大数量"), QStringLiteral("maxcount"), vm.maxcountController()),
          numberField(QStringLiteral("补货时间"), QStringLiteral("incrtime"), vm.incrtimeController()),
          pickerField(QStringLiteral("扩展价格"), QStringLiteral("ExtendedCost"), vm.extendedCostController(),
                      ZelkEntityPickerDelegates::itemExtendedCost())}},
        {{numberField(QStringLiteral("验证版本"), QStringLiteral("VerifiedBuild"), vm.verifiedBuildController())}},
    };
  };
  return d;
}

}  // namespace

NpcVendorView::NpcVendorView(std::int64_t link, QWidget* parent, std::unique_ptr<ViewModel> viewModel)
    : LinkedTabView(link, declaration(), parent, std::move(viewModel)) {}

QColor NpcVendorView::qualityColor(std::int64_t quality) {
  // The range is tested on the 64-bit value before the cast to int. Tested afterwards, a value
  // such as 4294967297 could shrink to 1 and pass as a listed quality.
  if (quality < 0 || quality > 7) return QColor(Qt::white);
  return getItemQualityColor(int(quality));
}

}  // namespace zelk
