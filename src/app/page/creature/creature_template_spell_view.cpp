/*
 * Declares the table and the edit dialog for a creature's spells and passes them to the linked tab
 * base. The table shows the slot index with a text made from the spell's id and name, while the
 * dialog edits the same row through the view model's controllers.
 */
#include "page/creature/creature_template_spell_view.hpp"

#include "widget/editor/reference_text.hpp"
#include "widget/zelk_entity_picker_delegates.hpp"

namespace zelk {

namespace {

using Brief = BriefCreatureTemplateSpellEntity;
using ViewModel = CreatureTemplateSpellLinkedListViewModel;

LinkedTabDeclaration<ViewModel> declaration() {
  LinkedTabDeclaration<ViewModel> d;
  d.columns = {
      {QStringLiteral("索引"), 120.0, 1, [](const Brief& r) { return ZelkTableCell::ofText(QString::number(r.index)); }},
      {QStringLiteral("技能名称"), std::nullopt, 1,
       [](const Brief& r) {
         // displayName is asked only when the row has a spell name. Otherwise an empty name goes
         // to referenceText with the id, so whatever displayName would return for a nameless spell
         // never reaches the cell.
         return ZelkTableCell::ofText(referenceText(r.spell, r.spellName.empty() ? std::string() : r.displayName()));
       }},
      {QStringLiteral("验证版本"), 120.0, 1,
       [](const Brief& r) { return ZelkTableCell::ofText(QString::number(r.verifiedBuild)); }},
  };
  d.createDialog = {QStringLiteral("新增技能"), QStringLiteral("新增一条技能记录")};
  d.editDialog = {QStringLiteral("编辑技能"), QStringLiteral("编辑选中的技能记录")};
  // The view model arrives as an argument, not a capture, because this declaration is made before
  // the base constructor runs. The spell is chosen through a picker, the other three fields are
  // typed as numbers.
  d.form = [](ViewModel& vm) -> std::vector<RowDialogRow> {
    return {
        {{numberField(QStringLiteral("生物ID"), QStringLiteral("CreatureID"), vm.creatureIDController()),
          numberField(QStringLiteral("索引"), QStringLiteral("Index"), vm.indexController()),
          pickerField(QStringLiteral("技能"), QStringLiteral("Spell"), vm.spellController(),
                      ZelkEntityPickerDelegates::spell())}},
        {{numberField(QStringLiteral("验证版本"), QStringLiteral("VerifiedBuild"), vm.verifiedBuildController())}},
    };
  };
  return d;
}

}  // namespace

CreatureTemplateSpellView::CreatureTemplateSpellView(std::int64_t link, QWidget* parent, std::unique_ptr<ViewModel> viewModel)
    : LinkedTabView(link, declaration(), parent, std::move(viewModel)) {}

}  // namespace zelk
