/*
 * Supplies the columns, dialog titles and form rows for a trainer's spell list, and turns a
 * creature entry into the trainer key that list hangs on. The constructor hands the result of
 * declaration() to LinkedTabView, and the form rows are made from whichever view model is passed
 * to the form callback. Linking takes two asynchronous steps: resolveParent() finds the trainer,
 * then setLinkKey() loads under that key, or clearLink() drops the link if there is none. A
 * failure of either future reaches the user as the same kind of toast.
 */
#include "page/creature/npc_trainer_view.hpp"

#include "widget/dialog/zelk_toast.hpp"
#include "widget/kit_support.hpp"
#include "widget/zelk_entity_picker_delegates.hpp"
#include "infrastructure/async/background_task.hpp"

namespace zelk {

namespace {

using Brief = BriefNpcTrainerEntity;
using ViewModel = NpcTrainerLinkedListViewModel;

ZelkTableCell number(std::int64_t value) { return ZelkTableCell::ofText(QString::number(value)); }

// The column callbacks take their text from the row they are given, and number() prints plain
// digits, so a cost or level of 0 shows as "0" here.
LinkedTabDeclaration<ViewModel> declaration() {
  LinkedTabDeclaration<ViewModel> d;
  d.columns = {
      {QStringLiteral("技能ID"), 120.0, 1, [](const Brief& r) { return number(r.spellId); }},
      {QStringLiteral("技能名称"), std::nullopt, 1,
       [](const Brief& r) { return ZelkTableCell::ofText(QString::fromStdString(r.displayName())); }},
      {QStringLiteral("金币花费"), 120.0, 1, [](const Brief& r) { return number(r.moneyCost); }},
      {QStringLiteral("技能线"), 120.0, 1, [](const Brief& r) { return number(r.reqSkillLine); }},
      {QStringLiteral("等级要求"), 120.0, 1, [](const Brief& r) { return number(r.reqLevel); }},
  };
  d.createDialog = {QStringLiteral("新增训练师技能"), QStringLiteral("新增一条训练师技能记录")};
  d.editDialog = {QStringLiteral("编辑训练师技能"), QStringLiteral("编辑选中的训练师技能记录")};
  // The rows bind to the controllers of the vm argument, so the lambda captures nothing and cannot
  // hold on to a view model that is gone.
  d.form = [](ViewModel& vm) -> std::vector<RowDialogRow> {
    const auto& spell = ZelkEntityPickerDelegates::spell();
    return {
        {{numberField(QStringLiteral("训练师ID"), QStringLiteral("TrainerId"), vm.trainerIdController()),
          pickerField(QStringLiteral("技能"), QStringLiteral("SpellId"), vm.spellIdController(), spell),
          numberField(QStringLiteral("金币花费"), QStringLiteral("MoneyCost"), vm.moneyCostController())}},
        {{pickerField(QStringLiteral("需要技能线"), QStringLiteral("ReqSkillLine"), vm.reqSkillLineController(),
                      ZelkEntityPickerDelegates::skillLine()),
          numberField(QStringLiteral("需要技能等级"), QStringLiteral("ReqSkillRank"), vm.reqSkillRankController()),
          pickerField(QStringLiteral("前置技能 1"), QStringLiteral("ReqAbility1"), vm.reqAbility1Controller(), spell)},
         QStringLiteral("需求条件")},
        {{pickerField(QStringLiteral("前置技能 2"), QStringLiteral("ReqAbility2"), vm.reqAbility2Controller(), spell),
          pickerField(QStringLiteral("前置技能 3"), QStringLiteral("ReqAbility3"), vm.reqAbility3Controller(), spell),
          numberField(QStringLiteral("需要等级"), QStringLiteral("ReqLevel"), vm.reqLevelController())}},
        {{numberField(QStringLiteral("验证版本"), QStringLiteral("VerifiedBuild"), vm.verifiedBuildController())}},
    };
  };
  return d;
}

}  // namespace

NpcTrainerView::NpcTrainerView(std::int64_t link, QWidget* parent, std::unique_ptr<ViewModel> viewModel)
    : LinkedTabView(link, declaration(), parent, std::move(viewModel)) {}

void NpcTrainerView::linkTo(std::int64_t creatureEntry) {
  // Captured by copy in both continuations, because this local no longer exists when they run.
  auto fail = [this](const std::exception_ptr& failure) {
    ZelkToaster::show(this, kit::errorText(failure), ZelkToastStyle::destructive);
  };
  viewModel()
      .resolveParent(creatureEntry)
      .then(QCoreApplication::instance(), guardedBy(this, [this, fail](QFuture<std::optional<std::int64_t>> done) {
              std::optional<std::int64_t> trainer;
              try {
                // result() rethrows an exception stored in the future, so it has to be called
                // inside the try.
                trainer = done.result();
              } catch (...) {
                return fail(std::current_exception());
              }
              // An empty optional is an ordinary answer, not an error: the link is dropped so that
              // the spells of a previously linked trainer do not stay.
              if (!trainer) return viewModel().clearLink();
              // This second future carries its own failure, which the try above cannot catch; it
              // needs the check in its own continuation to be reported.
              viewModel().setLinkKey(*trainer).then(QCoreApplication::instance(),
                                                    guardedBy(this, [fail](QFuture<void> linked) {
                                                      if (auto failure = failureOf(linked)) fail(failure);
                                                    }));
            }));
}

}  // namespace zelk
