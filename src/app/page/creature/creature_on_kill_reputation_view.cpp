/*
 * Describes the kill reputation form as one section of five rows of two fields, which the linked
 * detail base shows and saves. From the second row on, the left field belongs to the first faction
 * and the right one to the second, so each row sets the same property for both.
 */
#include "page/creature/creature_on_kill_reputation_view.hpp"

#include "widget/zelk_entity_picker_delegates.hpp"

namespace zelk {

namespace {

std::vector<FormSectionSpec> sections() {
  // Shared by the team switch and both group award fields, which hold 0 or 1.
  const auto yesNo = selectOptions({{0, QStringLiteral("否")}, {1, QStringLiteral("是")}});
  // The number is the value behind the label, rising from hated (0) to exalted (7). Choosing 崇敬
  // gives 6, so a label must keep its number even if the list is reordered.
  const auto standings = selectOptions({{0, QStringLiteral("仇恨")},
                                        {1, QStringLiteral("敌对")},
                                        {2, QStringLiteral("冷淡")},
                                        {3, QStringLiteral("中立")},
                                        {4, QStringLiteral("友善")},
                                        {5, QStringLiteral("尊敬")},
                                        {6, QStringLiteral("崇敬")},
                                        {7, QStringLiteral("崇拜")}});
  // Both faction fields use this one picker, so they offer the same factions.
  const auto faction = entityPickerOf(ZelkEntityPickerDelegates::dbcFaction());
  // The creature's key is spelled creature_id here, unlike the other names in this form, which
  // follow the RewOnKillRepFaction1 style.
  return {{QStringLiteral("击杀声望"),
           {{form::input(QStringLiteral("编号"), "creatureID", QStringLiteral("creature_id")),
             form::select(QStringLiteral("区分阵营"), "teamDependent", QStringLiteral("TeamDependent"), yesNo)},
            {form::picker(QStringLiteral("阵营1"), "rewOnKillRepFaction1", QStringLiteral("RewOnKillRepFaction1"), faction),
             form::picker(QStringLiteral("阵营2"), "rewOnKillRepFaction2", QStringLiteral("RewOnKillRepFaction2"),
                          faction)},
            {form::input(QStringLiteral("声望值1"), "rewOnKillRepValue1", QStringLiteral("RewOnKillRepValue1")),
             form::input(QStringLiteral("声望值2"), "rewOnKillRepValue2", QStringLiteral("RewOnKillRepValue2"))},
            {form::select(QStringLiteral("最高声望1"), "maxStanding1", QStringLiteral("MaxStanding1"), standings),
             form::select(QStringLiteral("最高声望2"), "maxStanding2", QStringLiteral("MaxStanding2"), standings)},
            {form::select(QStringLiteral("包括声望组1"), "isTeamAward1", QStringLiteral("IsTeamAward1"), yesNo),
             form::select(QStringLiteral("包括声望组2"), "isTeamAward2", QStringLiteral("IsTeamAward2"), yesNo)}}}};
}

}  // namespace

// The second string is the message that says the data was saved.
CreatureOnKillReputationView::CreatureOnKillReputationView(
    std::int64_t link, QWidget* parent, std::unique_ptr<CreatureOnKillReputationLinkedDetailViewModel> viewModel)
    : LinkedDetailTabView(link, {sections(), QStringLiteral("击杀声望数据已保存")}, parent, std::move(viewModel)) {}

}  // namespace zelk
