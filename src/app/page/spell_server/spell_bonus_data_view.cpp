/*
 * Lays out the bonus row as a single titled section, the key and comment above the four
 * coefficients, and passes it with the text for a completed save to the generic detail tab.
 */
#include "page/spell_server/spell_bonus_data_view.hpp"

namespace zelk {

namespace {

std::vector<FormSectionSpec> sections() {
  // The second argument of each input is a plain string key, so a misspelt one still compiles;
  // change it together with the form it names.
  return {{QStringLiteral("法术加成"),
           {{form::input(QStringLiteral("编号"), "entry", QStringLiteral("entry")),
             form::input(QStringLiteral("备注"), "comments", QStringLiteral("comments"))},
            {form::input(QStringLiteral("法术强度"), "directBonus", QStringLiteral("direct_bonus")),
             form::input(QStringLiteral("法强（DOT）"), "dotBonus", QStringLiteral("dot_bonus")),
             form::input(QStringLiteral("攻击强度"), "apBonus", QStringLiteral("ap_bonus")),
             form::input(QStringLiteral("攻强（DOT）"), "apDotBonus", QStringLiteral("ap_dot_bonus"))}}}};
}

}  // namespace

SpellBonusDataView::SpellBonusDataView(std::int64_t spellId, QWidget* parent,
                                       std::unique_ptr<SpellBonusDataLinkedDetailViewModel> viewModel)
    : LinkedDetailTabView(spellId, {sections(), QStringLiteral("奖励系数已保存")}, parent, std::move(viewModel)) {}

}  // namespace zelk
