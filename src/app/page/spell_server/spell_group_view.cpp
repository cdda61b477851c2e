/*
 * Declares the table and dialog through which the generic linked tab edits a spell's group rows;
 * the constructor only forwards that declaration with the spell id and the view model.
 */
#include "page/spell_server/spell_group_view.hpp"

#include "entity/spell_server/spell_server_options.hpp"
#include "page/spell_server/spell_server_cells.hpp"
#include "widget/zelk_entity_picker_delegates.hpp"

namespace zelk {

namespace {

LinkedTabDeclaration<SpellGroupLinkedListViewModel> groupDeclaration() {
  using Brief = BriefSpellGroupEntity;
  LinkedTabDeclaration<SpellGroupLinkedListViewModel> d;
  // Only the group number is listed, so two rows that differ just in their special flag look alike
  // until opened.
  d.columns = {{QStringLiteral("技能组"), std::nullopt, 1, [](const Brief& r) { return spellServerNumberCell(r.id); }}};
  d.createDialog = {QStringLiteral("新增技能组"), QStringLiteral("新增一条技能组记录")};
  d.editDialog = {QStringLiteral("编辑技能组"), QStringLiteral("编辑选中的技能组记录")};
  // All three fields write to controllers of the view model passed in, which must outlive them.
  d.form = [](SpellGroupLinkedListViewModel& vm) -> std::vector<RowDialogRow> {
    return {{{numberField(QStringLiteral("法术ID"), QStringLiteral("spell_id"), vm.spellIdController()),
              numberField(QStringLiteral("技能组"), QStringLiteral("id"), vm.idController()),
              numberField(QStringLiteral("特殊标志"), QStringLiteral("special_flag"), vm.specialFlagController())}}};
  };
  return d;
}

}  // namespace

SpellGroupView::SpellGroupView(std::int64_t spellId, QWidget* parent, std::unique_ptr<SpellGroupLinkedListViewModel> viewModel)
    : LinkedTabView(spellId, groupDeclaration(), parent, std::move(viewModel)) {}

}  // namespace zelk
