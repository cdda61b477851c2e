/*
 * Declares the talents editor's list and detail pages for the shared page templates. Small helpers
 * produce the numbered fields, which differ only in their slot, and the sections lay these out in
 * rows. The finished sections hold no view model, so a single copy serves all detail views; the
 * view maker combines it with the view model and key of each page.
 */
#include "page/dbc_achievement/talent_pages.hpp"

#include <string>

#include "page/dbc_item/dbc_item_cells.hpp"
#include "widget/zelk_entity_picker_delegates.hpp"

namespace zelk {

using namespace dbc_item;

namespace {

using Row = BriefTalentEntity;
using Page = DbcDetailPage<TalentDetailViewModel>;
using D = ZelkEntityPickerDelegates;

Page::Texts texts() { return {.title = t("天赋详情"), .tabLabel = t("天赋")}; }

Page::MakeView makeView() {
  return [](TalentDetailViewModel& vm, std::optional<std::int64_t> key, QWidget* parent) {
    return dbcFormView(vm, key, talentSections(), t("天赋数据已保存"), parent);
  };
}

// Rank 1 … 9 over SpellRank0 … SpellRank8.
FormField spellRank(int rank) {
  // The number is kept from 0 for the field and column names, while the label adds one: rank 0
  // reads "第 1 级法术" and edits "spellRank0".
  const QString n = QString::number(rank);
  return form::picker(t("第 %1 级法术").arg(rank + 1), "spellRank" + std::to_string(rank), t("SpellRank") + n,
                      entityPickerOf(D::spell()));
}
// Slot 0 gives the label "前置天赋 1" over "prereqTalent0". The slot is not checked, so the caller has
// to stay within the fields the form knows.
FormField prereqTalent(int slot) {
  return form::picker(t("前置天赋 %1").arg(slot + 1), "prereqTalent" + std::to_string(slot),
                      t("PrereqTalent") + QString::number(slot), entityPickerOf(D::talent()));
}
// The companion of prereqTalent for the same slot. It is a plain input, as a rank is a number and
// not a record to pick.
FormField prereqRank(int slot) {
  return form::input(t("前置等级 %1").arg(slot + 1), "prereqRank" + std::to_string(slot),
                     t("PrereqRank") + QString::number(slot));
}

}  // namespace

// A talent's flags are offered as a choice between 0 and 1, not as a set of bits.
const SelectOptionsPtr& talentSpellBookOptions() {
  static const auto o = selectOptions({{0, t("不直接加入法术书")}, {1, t("直接加入法术书")}});
  return o;
}

// Built once, on the first call, and shared from then on. Nothing that belongs to one page, such
// as its key, may be captured in here, or later pages would see the first page's.
const std::vector<FormSectionSpec>& talentSections() {
  // The rows are written out by hand: nine ranks fall into 4, 4 and 1, and each required talent
  // stands next to its own rank, two pairs to the first row and the third pair below.
  static const std::vector<FormSectionSpec> sections = {
      {t("基础信息"),
       {{form::input(t("编号"), "id", t("ID")),
         form::picker(t("天赋页"), "tabId", t("TabID"), entityPickerOf(D::talentTab())),
         form::input(t("层"), "tierId", t("TierID")), form::input(t("列"), "columnIndex", t("ColumnIndex"))},
        {form::select(t("加入法术书"), "flags", t("Flags"), talentSpellBookOptions()),
         form::picker(t("必需法术"), "requiredSpellId", t("RequiredSpellID"), entityPickerOf(D::spell()))}}},
      {t("法术等级"),
       {{spellRank(0), spellRank(1), spellRank(2), spellRank(3)},
        {spellRank(4), spellRank(5), spellRank(6), spellRank(7)},
        {spellRank(8)}}},
      {t("前置条件"),
       {{prereqTalent(0), prereqRank(0), prereqTalent(1), prereqRank(1)}, {prereqTalent(2), prereqRank(2)}}},
      {t("分类掩码"),
       {{form::input(t("分类低 32 位"), "categoryMask0", t("CategoryMask0")),
         form::input(t("分类高 32 位"), "categoryMask1", t("CategoryMask1"))}}},
  };
  return sections;
}

// Only the first rank's spell has a column, although the spell filter's label names all nine
// ranks, so a row found by a later rank may not show the number searched for.
TalentListPage::Decl TalentListPage::declaration() {
  return {
      .heading = t("天赋列表"),
      .filters = {{t("编号（ID）"), "id"}, {t("法术编号（SpellRank0..8）"), "spell"}},
      .columns = {{t("编号"), 120, 1, [](const Row& r) { return numberCell(r.id); }},
                  {t("天赋页"), 120, 1, [](const Row& r) { return numberCell(r.tabId); }},
                  {t("层"), 120, 1, [](const Row& r) { return numberCell(r.tierId); }},
                  {t("列"), 120, 1, [](const Row& r) { return numberCell(r.columnIndex); }},
                  {t("第 1 级法术"), std::nullopt, 1, [](const Row& r) { return numberCell(r.spellRank0); }}},
      .keyOf = [](const Row& r) { return r.id; },
      .openDetail = openDetailRoute(RouterMenu::talent, RouteName::TalentDetailRoute),
  };
}

TalentListPage::TalentListPage(QWidget* parent) : DbcListPage(declaration(), parent) {}
// Moves the view model into the base, which owns it from then on.
TalentListPage::TalentListPage(std::unique_ptr<TalentListViewModel> viewModel, QWidget* parent)
    : DbcListPage(declaration(), std::move(viewModel), parent) {}

TalentDetailPage::TalentDetailPage(std::optional<std::int64_t> talentKey, QWidget* parent)
    : DbcDetailPage(texts(), makeView(), talentKey, parent) {}
// As above, but with the caller's view model, which is moved into the base together with the
// unchanged key.
TalentDetailPage::TalentDetailPage(std::optional<std::int64_t> talentKey,
                                   std::unique_ptr<TalentDetailViewModel> viewModel, QWidget* parent)
    : DbcDetailPage(texts(), makeView(), talentKey, std::move(viewModel), parent) {}

}  // namespace zelk
