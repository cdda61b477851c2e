/*
 * Describes the equipment tab as data: table columns, dialog titles and an edit form, which the
 * linked tab base turns into a working view. Columns read finished rows, while form fields work on
 * the view model's controllers. Each weapon slot takes its item, name and quality by the same
 * number, so those three must be kept in step.
 */
#include "page/creature/creature_equip_template_view.hpp"

#include "constant/item_quality.hpp"
#include "page/creature/creature_satellite_cells.hpp"
#include "widget/editor/reference_text.hpp"
#include "widget/zelk_entity_picker_delegates.hpp"

namespace zelk {

namespace {

using Brief = BriefCreatureEquipTemplateEntity;
using ViewModel = CreatureEquipTemplateLinkedListViewModel;

// The item's id with its name beside it, so an item the world lacks still shows;
// an empty slot (0) stays empty.
ZelkTableCell weaponCell(std::int64_t item, const std::string& name, std::int64_t quality) {
  if (item == 0) return ZelkTableCell::ofText(QString());
  // The quality picks the text colour. An item without a name still goes through referenceText()
  // with its id, while item 0 has already returned a blank cell.
  return ZelkTableCell::ofText(referenceText(item, name), getItemQualityColor(int(quality)));
}

// Captures nothing in its lambdas, so the declaration can be kept and used after this function
// returns.
LinkedTabDeclaration<ViewModel> declaration() {
  LinkedTabDeclaration<ViewModel> d;
  // The creature's ID has no column here; only the form shows it.
  d.columns = {
      {QStringLiteral("ID"), 120.0, 1, [](const Brief& r) { return ZelkTableCell::ofText(QString::number(r.id)); }},
      {QStringLiteral("主手武器"), std::nullopt, 1,
       [](const Brief& r) { return weaponCell(r.itemID1, r.displayName1(), r.quality1); }},
      {QStringLiteral("副手武器"), std::nullopt, 1,
       [](const Brief& r) { return weaponCell(r.itemID2, r.displayName2(), r.quality2); }},
      {QStringLiteral("远程武器"), std::nullopt, 1,
       [](const Brief& r) { return weaponCell(r.itemID3, r.displayName3(), r.quality3); }},
      {QStringLiteral("验证版本"), 120.0, 1, [](const Brief& r) { return verifiedBuildCell(r.verifiedBuild); }},
  };
  d.createDialog = {QStringLiteral("新增装备模板"), QStringLiteral("新增一条装备模板记录")};
  d.editDialog = {QStringLiteral("编辑装备模板"), QStringLiteral("编辑选中的装备模板记录")};
  // Receives the view model on each call, so the fields bind to the controllers of the view that
  // asks for them.
  d.form = [](ViewModel& vm) -> std::vector<RowDialogRow> {
    // One picker delegate serves all three slots, so main hand, off hand and ranged offer the same
    // choice of items.
    const auto& weapons = ZelkEntityPickerDelegates::handEquippableDbcItem();
    return {
        {{numberField(QStringLiteral("生物ID"), QStringLiteral("CreatureID"), vm.creatureIDController()),
          numberField(QStringLiteral("模板ID"), QStringLiteral("ID"), vm.idController()),
          pickerField(QStringLiteral("主手武器"), QStringLiteral("ItemID1"), vm.itemID1Controller(), weapons)}},
        {{pickerField(QStringLiteral("副手武器"), QStringLiteral("ItemID2"), vm.itemID2Controller(), weapons),
          pickerField(QStringLiteral("远程武器"), QStringLiteral("ItemID3"), vm.itemID3Controller(), weapons),
          numberField(QStringLiteral("验证版本"), QStringLiteral("VerifiedBuild"), vm.verifiedBuildController())}},
    };
  };
  return d;
}

}  // namespace

CreatureEquipTemplateView::CreatureEquipTemplateView(std::int64_t link, QWidget* parent, std::unique_ptr<ViewModel> viewModel)
    : LinkedTabView(link, declaration(), parent, std::move(viewModel)) {}

}  // namespace zelk
