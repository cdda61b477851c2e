/*
 * Declares the table and the edit dialog for a creature's resistances and passes them to the
 * linked tab base. Cells are made from brief rows, while the dialog's fields are bound to
 * controllers of the view model. The constructor adds only the link and the view model it was
 * given, which may be null.
 */
#include "page/creature/creature_template_resistance_view.hpp"

#include "widget/magic_school_options.hpp"

namespace zelk {

namespace {

using Brief = BriefCreatureTemplateResistanceEntity;
using ViewModel = CreatureTemplateResistanceLinkedListViewModel;

// Builds a fresh declaration for each view, so no state is shared between tabs.
LinkedTabDeclaration<ViewModel> declaration() {
  LinkedTabDeclaration<ViewModel> d;
  d.columns = {
      {QStringLiteral("抗性类型"), std::nullopt, 1,
       [](const Brief& r) { return ZelkTableCell::ofText(CreatureTemplateResistanceView::schoolName(r.school)); }},
      {QStringLiteral("抗性值"), std::nullopt, 1,
       [](const Brief& r) { return ZelkTableCell::ofText(QString::number(r.resistance)); }},
      {QStringLiteral("验证版本"), 120.0, 1,
       [](const Brief& r) { return ZelkTableCell::ofText(QString::number(r.verifiedBuild)); }},
  };
  d.createDialog = {QStringLiteral("新增抗性"), QStringLiteral("新增一条抗性记录")};
  d.editDialog = {QStringLiteral("编辑抗性"), QStringLiteral("编辑选中的抗性记录")};
  // The lambda captures nothing and gets the view model as a parameter, so the declaration can be
  // built before the base has one. The controllers it binds belong to that view model, which must
  // outlive the fields.
  d.form = [](ViewModel& vm) -> std::vector<RowDialogRow> {
    return {
        {{numberField(QStringLiteral("生物ID"), QStringLiteral("CreatureID"), vm.creatureIDController()),
          selectField(QStringLiteral("抗性类型"), QStringLiteral("School"), vm.schoolController(),
                      resistanceSchoolOptions()),
          numberField(QStringLiteral("抗性值"), QStringLiteral("Resistance"), vm.resistanceController())}},
        {{numberField(QStringLiteral("验证版本"), QStringLiteral("VerifiedBuild"), vm.verifiedBuildController())}},
    };
  };
  return d;
}

}  // namespace

CreatureTemplateResistanceView::CreatureTemplateResistanceView(std::int64_t link, QWidget* parent,
                                                               std::unique_ptr<ViewModel> viewModel)
    : LinkedTabView(link, declaration(), parent, std::move(viewModel)) {}

// Also used by the table's first column, so a school outside the known range still shows its
// number: 7 reads "未知 (7)".
QString CreatureTemplateResistanceView::schoolName(std::int64_t school) { return magicSchoolName(school); }

}  // namespace zelk
