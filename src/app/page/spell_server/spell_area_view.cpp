/*
 * Describes a spell's area rows as data for the generic linked tab: the table columns, the dialog
 * titles and the dialog form. Column lambdas turn a brief row into cells, while the form lambda
 * binds its fields straight to the controllers of the view model it is given. The constructor
 * builds one declaration and passes it to the base with the spell id and the view model, adding no
 * behaviour of its own.
 */
#include "page/spell_server/spell_area_view.hpp"

#include "entity/spell_server/spell_server_options.hpp"
#include "page/spell_server/spell_server_cells.hpp"
#include "widget/zelk_entity_picker_delegates.hpp"

namespace zelk {

namespace {

LinkedTabDeclaration<SpellAreaLinkedListViewModel> areaDeclaration() {
  using Brief = BriefSpellAreaEntity;
  LinkedTabDeclaration<SpellAreaLinkedListViewModel> d;
  // The table shows six values; race mask, gender, autocast and the spell id appear in the dialog
  // alone. The two status columns show the label the brief row makes of its mask, not the raw
  // number.
  d.columns = {
      {QStringLiteral("区域"), 100.0, 1, [](const Brief& r) { return spellServerNumberCell(r.area); }},
      {QStringLiteral("开始任务"), 100.0, 1, [](const Brief& r) { return spellServerNumberCell(r.questStart); }},
      {QStringLiteral("结束任务"), 100.0, 1, [](const Brief& r) { return spellServerNumberCell(r.questEnd); }},
      {QStringLiteral("光环"), 100.0, 1, [](const Brief& r) { return spellServerNumberCell(r.auraSpell); }},
      {QStringLiteral("开始任务掩码"), 100.0, 1, [](const Brief& r) { return spellServerTextCell(r.questStartStatusLabel()); }},
      {QStringLiteral("结束任务掩码"), std::nullopt, 1, [](const Brief& r) { return spellServerTextCell(r.questEndStatusLabel()); }},
  };
  d.createDialog = {QStringLiteral("新增区域技能"), QStringLiteral("新增一条区域技能记录")};
  d.editDialog = {QStringLiteral("编辑区域技能"), QStringLiteral("编辑选中的区域技能记录")};
  // The lambda captures nothing and gets the view model on each call, so the declaration can
  // outlive this function. The fields keep references to the controllers, so the view model must
  // outlive the controls made from them.
  d.form = [](SpellAreaLinkedListViewModel& vm) -> std::vector<RowDialogRow> {
    // Both status masks choose from this one list. flagsField takes its items by value, so each
    // field holds its own copy and neither depends on this local reference.
    const auto& status = spellAreaQuestStatusFlags();
    return {
        {{numberField(QStringLiteral("法术ID"), QStringLiteral("spell"), vm.spellController()),
          pickerField(QStringLiteral("区域"), QStringLiteral("area"), vm.areaController(),
                      ZelkEntityPickerDelegates::areaTable()),
          pickerField(QStringLiteral("开始任务"), QStringLiteral("quest_start"), vm.questStartController(),
                      ZelkEntityPickerDelegates::questTemplate())}},
        {{pickerField(QStringLiteral("结束任务"), QStringLiteral("quest_end"), vm.questEndController(),
                      ZelkEntityPickerDelegates::questTemplate()),
          flagsField(QStringLiteral("开始任务掩码"), QStringLiteral("quest_start_status"),
                     vm.questStartStatusController(), status, QStringLiteral("开始任务状态")),
          flagsField(QStringLiteral("结束任务掩码"), QStringLiteral("quest_end_status"), vm.questEndStatusController(),
                     status, QStringLiteral("结束任务状态"))}},
        {{numberField(QStringLiteral("光环"), QStringLiteral("aura_spell"), vm.auraSpellController()),
          flagsField(QStringLiteral("种族掩码"), QStringLiteral("racemask"), vm.racemaskController(),
                     spellAreaRaceFlags(), QStringLiteral("种族掩码")),
          selectField(QStringLiteral("性别"), QStringLiteral("gender"), vm.genderController(),
                      spellServerOptions(spellAreaGenders()))}},
        {{selectField(QStringLiteral("自动施放"), QStringLiteral("autocast"), vm.autocastController(),
                      spellServerOptions(spellAreaAutocastChoices()))}},
    };
  };
  return d;
}

}  // namespace

SpellAreaView::SpellAreaView(std::int64_t spellId, QWidget* parent, std::unique_ptr<SpellAreaLinkedListViewModel> viewModel)
    : LinkedTabView(spellId, areaDeclaration(), parent, std::move(viewModel)) {}

}  // namespace zelk
