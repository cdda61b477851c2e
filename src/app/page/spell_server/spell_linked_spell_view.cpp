/*
 * Declares how the generic linked tab lists and edits the spells linked to a spell. Brief rows
 * feed the three columns, and the dialog's four fields work on the view model's controllers; the
 * constructor only forwards the declaration.
 */
#include "page/spell_server/spell_linked_spell_view.hpp"

#include "entity/spell_server/spell_server_options.hpp"
#include "page/spell_server/spell_server_cells.hpp"
#include "widget/zelk_entity_picker_delegates.hpp"

namespace zelk {

namespace {

LinkedTabDeclaration<SpellLinkedSpellLinkedListViewModel> linkedSpellDeclaration() {
  using Brief = BriefSpellLinkedSpellEntity;
  LinkedTabDeclaration<SpellLinkedSpellLinkedListViewModel> d;
  // The trigger spell has no column; it is seen only in the dialog. The type shows the row's own
  // label, and the comment is converted from a UTF-8 std::string.
  d.columns = {
      {QStringLiteral("链接技能"), 100.0, 1, [](const Brief& r) { return spellServerNumberCell(r.spellEffect); }},
      {QStringLiteral("类型"), 100.0, 1, [](const Brief& r) { return spellServerTextCell(r.typeLabel()); }},
      {QStringLiteral("注解"), std::nullopt, 1, [](const Brief& r) { return spellServerTextCell(QString::fromStdString(r.comment)); }},
  };
  d.createDialog = {QStringLiteral("新增链接技能"), QStringLiteral("新增一条链接技能记录")};
  d.editDialog = {QStringLiteral("编辑链接技能"), QStringLiteral("编辑选中的链接技能记录")};
  // spellServerOptions copies the link types into a new shared list on each call, so the select
  // does not rely on the lifetime of the source list.
  d.form = [](SpellLinkedSpellLinkedListViewModel& vm) -> std::vector<RowDialogRow> {
    return {
        {{numberField(QStringLiteral("触发法术"), QStringLiteral("spell_trigger"), vm.spellTriggerController()),
          numberField(QStringLiteral("效果法术"), QStringLiteral("spell_effect"), vm.spellEffectController()),
          selectField(QStringLiteral("类型"), QStringLiteral("type"), vm.typeController(), spellServerOptions(spellLinkTypes()))}},
        {{stringField(QStringLiteral("注解"), QStringLiteral("comment"), vm.commentController())}},
    };
  };
  return d;
}

}  // namespace

SpellLinkedSpellView::SpellLinkedSpellView(std::int64_t spellId, QWidget* parent,
                                           std::unique_ptr<SpellLinkedSpellLinkedListViewModel> viewModel)
    : LinkedTabView(spellId, linkedSpellDeclaration(), parent, std::move(viewModel)) {}

}  // namespace zelk
