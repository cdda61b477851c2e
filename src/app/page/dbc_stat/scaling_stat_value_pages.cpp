/*
 * Describes the scaling stat value pages with two small helpers, one for form inputs and one for
 * list columns, so that each entry is one short call. The form covers the level, budgets, armour
 * and DPS values in four sections, while the list shows just the id, the level and six budgets.
 * The base page templates turn this data into widgets. makeView hands the shared sections to a new
 * form and adds the save gate.
 */
#include "page/dbc_stat/scaling_stat_value_pages.hpp"

#include "page/dbc_item/dbc_item_cells.hpp"
#include "page/dbc_stat/save_gate.hpp"

namespace zelk {

using namespace dbc_item;

namespace {

using Row = BriefScalingStatValueEntity;
using Page = DbcDetailPage<ScalingStatValueDetailViewModel>;

Page::Texts texts() { return {.title = t("缩放属性值详情"), .tabLabel = t("缩放属性值")}; }

// The lambda captures nothing; the view model, key and parent arrive when the page asks for its
// view. The view model is kept by reference in the gate's callbacks and must live longer than the
// view.
Page::MakeView makeView() {
  return [](ScalingStatValueDetailViewModel& vm, std::optional<std::int64_t> key, QWidget* parent) {
    return withSaveGate(dbcFormView(vm, key, scalingStatValueSections(), t("缩放属性值数据已保存"), parent), vm);
  };
}

// A number input whose placeholder is its column's name.
FormField number(const char* label, const char* field, const char* column) {
  // The label goes through t like other shown texts, but the column name is taken byte by byte as
  // Latin-1. Non-Latin text passed as the column would come out garbled.
  return form::input(t(label), field, QString::fromLatin1(column));
}

// Takes a pointer to a member, so one function serves each plain number column: &Row::charlevel
// makes a cell from r.charlevel. The member must be a std::int64_t; another type does not compile.
// The pointer is captured by value and stays valid after the call.
ZelkTableColumn<Row> column(const char* label, std::int64_t Row::*field) {
  return {t(label), std::nullopt, 1, [field](const Row& r) { return numberCell(r.*field); }};
}

}  // namespace

// Each inner brace group is one row of at most four inputs, so the nine armour values take rows of
// four, four and one. The second argument of number is the form's field name and must match the
// view model's form, while the other two are only shown. The list is built on the first call and
// then shared by reference.
const std::vector<FormSectionSpec>& scalingStatValueSections() {
  static const std::vector<FormSectionSpec> sections = {
      {t("基础信息"), {{number("编号", "id", "ID"), number("角色等级", "charlevel", "Charlevel")}}},
      {t("预算值"),
       {{number("肩部预算", "shoulderBudget", "ShoulderBudget"), number("饰品预算", "trinketBudget", "TrinketBudget"),
         number("单手武器预算", "weaponBudget1H", "WeaponBudget1H"), number("远程预算", "rangedBudget", "RangedBudget")},
        {number("主要预算", "primaryBudget", "PrimaryBudget"), number("三级预算", "tertiaryBudget", "TertiaryBudget"),
         number("法术强度", "spellPower", "SpellPower")}}},
      {t("护甲值"),
       {{number("布甲肩部", "clothShoulderArmor", "ClothShoulderArmor"),
         number("皮甲肩部", "leatherShoulderArmor", "LeatherShoulderArmor"),
         number("锁甲肩部", "mailShoulderArmor", "MailShoulderArmor"),
         number("板甲肩部", "plateShoulderArmor", "PlateShoulderArmor")},
        {number("布甲披风", "clothCloakArmor", "ClothCloakArmor"),
         number("布甲胸甲", "clothChestArmor", "ClothChestArmor"),
         number("皮甲胸甲", "leatherChestArmor", "LeatherChestArmor"),
         number("锁甲胸甲", "mailChestArmor", "MailChestArmor")},
        {number("板甲胸甲", "plateChestArmor", "PlateChestArmor")}}},
      {t("DPS值"),
       {{number("单手DPS", "weaponDPS1H", "WeaponDPS1H"), number("双手DPS", "weaponDPS2H", "WeaponDPS2H"),
         number("法系单手DPS", "spellcasterDPS1H", "SpellcasterDPS1H"),
         number("法系双手DPS", "spellcasterDPS2H", "SpellcasterDPS2H")},
        {number("远程DPS", "rangedDPS", "RangedDPS"), number("魔杖DPS", "wandDPS", "WandDPS")}}},
  };
  return sections;
}

// The id column is written out because it passes 120 where the column helper passes std::nullopt.
// Armour and DPS values can be seen in the form alone. To add a column here, the brief row type
// needs a matching member.
ScalingStatValueListPage::Decl ScalingStatValueListPage::declaration() {
  return {
      .heading = t("缩放属性值列表"),
      .filters = {{t("编号（ID）"), "id"}, {t("角色等级"), "charlevel"}},
      .columns = {{t("编号"), 120, 1, [](const Row& r) { return numberCell(r.id); }},
                  column("角色等级", &Row::charlevel), column("主要预算", &Row::primaryBudget),
                  column("三级预算", &Row::tertiaryBudget), column("肩膀预算", &Row::shoulderBudget),
                  column("饰品预算", &Row::trinketBudget), column("单手武器预算", &Row::weaponBudget1H),
                  column("远程武器预算", &Row::rangedBudget)},
      .keyOf = [](const Row& r) { return r.id; },
      .openDetail = openDetailRoute(RouterMenu::scalingStatValue, RouteName::ScalingStatValueDetailRoute),
  };
}

// Both constructors use the same declaration; they differ only in whether the caller supplies the
// view model, whose ownership then moves to the base.
ScalingStatValueListPage::ScalingStatValueListPage(QWidget* parent) : DbcListPage(declaration(), parent) {}
ScalingStatValueListPage::ScalingStatValueListPage(std::unique_ptr<ScalingStatValueListViewModel> viewModel,
                                                   QWidget* parent)
    : DbcListPage(declaration(), std::move(viewModel), parent) {}

// The key is handed on unchanged, empty or not, and the base decides what to load.
ScalingStatValueDetailPage::ScalingStatValueDetailPage(std::optional<std::int64_t> scalingStatValueKey,
                                                       QWidget* parent)
    : DbcDetailPage(texts(), makeView(), scalingStatValueKey, parent) {}
ScalingStatValueDetailPage::ScalingStatValueDetailPage(std::optional<std::int64_t> scalingStatValueKey,
                                                       std::unique_ptr<ScalingStatValueDetailViewModel> viewModel,
                                                       QWidget* parent)
    : DbcDetailPage(texts(), makeView(), scalingStatValueKey, std::move(viewModel), parent) {}

}  // namespace zelk
