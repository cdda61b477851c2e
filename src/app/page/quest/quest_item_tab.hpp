// The "任务物品" tab of the creature and game object detail pages, declared
// once: the quest items the owner yields, one per index, with the owner's
// entry under its own label and column.
#pragma once

#include <QString>

#include "constant/item_quality.hpp"
#include "widget/editor/reference_text.hpp"
#include "widget/editor/linked_tab_view.hpp"
#include "widget/zelk_entity_picker_delegates.hpp"

namespace zelk {

// The owner's accessor comes in as a pointer to a member function, so owners with differently
// named accessors share this template. The ViewModel must offer Brief, idxController(),
// itemIdController() and verifiedBuildController().
template <class ViewModel>
LinkedTabDeclaration<ViewModel> questItemTabDeclaration(const QString& ownerLabel, const QString& ownerColumn,
                                                        IntFieldController& (ViewModel::*ownerController)()) {
  using Brief = typename ViewModel::Brief;
  LinkedTabDeclaration<ViewModel> d;
  d.columns = {
      {QStringLiteral("索引"), 120.0, 1, [](const Brief& r) { return ZelkTableCell::ofText(QString::number(r.idx)); }},
      {QStringLiteral("物品名称"), std::nullopt, 1,
       [](const Brief& r) {
         // The quality is tested against 0 to 7 before it is narrowed to int, so an out-of-range
         // value cannot wrap into a valid one. Quality 7 is passed on as 7, while 8 becomes -1.
         return ZelkTableCell::ofText(referenceText(r.itemId, r.displayName()), getItemQualityColor(r.itemQuality >= 0 && r.itemQuality <= 7 ? int(r.itemQuality) : -1));
       }},
      {QStringLiteral("验证版本"), 120.0, 1,
       [](const Brief& r) {
         // A missing build gives an empty cell; a stored 0 still prints as "0".
         return ZelkTableCell::ofText(r.verifiedBuild ? QString::number(*r.verifiedBuild) : QString());
       }},
  };
  d.createDialog = {QStringLiteral("新增任务物品"), QStringLiteral("新增一条任务物品记录")};
  d.editDialog = {QStringLiteral("编辑任务物品"), QStringLiteral("编辑选中的任务物品记录")};
  // The labels and the accessor are captured by value because the form function is called after
  // this function and its reference parameters are gone.
  d.form = [ownerLabel, ownerColumn, ownerController](ViewModel& vm) -> std::vector<RowDialogRow> {
    return {
        {{numberField(ownerLabel, ownerColumn, (vm.*ownerController)()),
          numberField(QStringLiteral("索引"), QStringLiteral("Idx"), vm.idxController()),
          pickerField(QStringLiteral("物品"), QStringLiteral("ItemId"), vm.itemIdController(),
                      ZelkEntityPickerDelegates::itemTemplate())}},
        {{numberField(QStringLiteral("验证版本"), QStringLiteral("VerifiedBuild"), vm.verifiedBuildController())}},
    };
  };
  return d;
}

}  // namespace zelk
