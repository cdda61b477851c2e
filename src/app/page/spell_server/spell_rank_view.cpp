/*
 * Declares the table and dialog for the rank chain around a spell and forwards them to the generic
 * linked tab. The table reads names already carried by the brief row, while the dialog picks
 * spells through the entity picker.
 */
#include "page/spell_server/spell_rank_view.hpp"

#include "entity/spell_server/spell_server_options.hpp"
#include "page/spell_server/spell_server_cells.hpp"
#include "widget/zelk_entity_picker_delegates.hpp"

namespace zelk {

namespace {

LinkedTabDeclaration<SpellRankLinkedListViewModel> rankDeclaration() {
  using Brief = BriefSpellRankEntity;
  LinkedTabDeclaration<SpellRankLinkedListViewModel> d;
  // Both spell cells go through spellNameCell, which joins name and subtext: "Fireball" and "Rank
  // 2" give "Fireball - Rank 2" after the id. With an empty name the subtext is dropped too.
  d.columns = {
      {QStringLiteral("起始技能"), std::nullopt, 1,
       [](const Brief& r) { return spellNameCell(r.firstSpellId, r.firstSpellName, r.firstSpellSubtext); }},
      {QStringLiteral("技能"), std::nullopt, 1, [](const Brief& r) { return spellNameCell(r.spellId, r.spellName, r.spellSubtext); }},
      {QStringLiteral("排行"), 120.0, 1, [](const Brief& r) { return spellServerNumberCell(r.rank); }},
  };
  d.createDialog = {QStringLiteral("新增技能排行"), QStringLiteral("新增一条技能排行记录")};
  d.editDialog = {QStringLiteral("编辑技能排行"), QStringLiteral("编辑选中的技能排行记录")};
  // The first spell and the ranked spell use the same picker delegate but separate controllers, so
  // choosing one does not set the other.
  d.form = [](SpellRankLinkedListViewModel& vm) -> std::vector<RowDialogRow> {
    return {{{pickerField(QStringLiteral("起始技能"), QStringLiteral("first_spell_id"), vm.firstSpellIdController(),
                          ZelkEntityPickerDelegates::spell()),
              pickerField(QStringLiteral("技能"), QStringLiteral("spell_id"), vm.spellIdController(),
                          ZelkEntityPickerDelegates::spell()),
              numberField(QStringLiteral("排行"), QStringLiteral("rank"), vm.rankController())}}};
  };
  return d;
}

}  // namespace

SpellRankView::SpellRankView(std::int64_t spellId, QWidget* parent, std::unique_ptr<SpellRankLinkedListViewModel> viewModel)
    : LinkedTabView(spellId, rankDeclaration(), parent, std::move(viewModel)) {}

}  // namespace zelk
