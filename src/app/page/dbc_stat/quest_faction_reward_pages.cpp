/*
 * Describes the quest faction reward pages as data, which the base page templates turn into a list
 * and a form. Loops generate the ten amount columns and inputs, so names and labels follow from
 * the index. The list page also watches its rows and withdraws the add action while ids 1 and 2
 * are both among them. The detail page gets its form through makeView, which puts the save gate
 * around it.
 */
#include "page/dbc_stat/quest_faction_reward_pages.hpp"

#include <QPushButton>

#include <algorithm>
#include <array>
#include <string>

#include "page/dbc_item/dbc_item_cells.hpp"
#include "page/dbc_stat/save_gate.hpp"

namespace zelk {

using namespace dbc_item;

namespace {

using Row = BriefQuestFactionRewardEntity;
using Page = DbcDetailPage<QuestFactionRewardDetailViewModel>;

Page::Texts texts() { return {.title = t("任务声望详情"), .tabLabel = t("任务声望")}; }

// The gate goes around the finished form because it switches that form's save button. Its
// callbacks hold the view model by reference, so the view model must outlive the view.
Page::MakeView makeView() {
  return [](QuestFactionRewardDetailViewModel& vm, std::optional<std::int64_t> key, QWidget* parent) {
    return withSaveGate(dbcFormView(vm, key, questFactionRewardSections(), t("任务声望数据已保存"), parent), vm);
  };
}

// Turns ten separate members into something a loop can index: 3 gives difficulty3. The index must
// be 0 to 9, since operator[] on std::array does not check it.
std::int64_t amountOf(const Row& r, int index) {
  const std::array<std::int64_t, 10> amounts{r.difficulty0, r.difficulty1, r.difficulty2, r.difficulty3,
                                             r.difficulty4, r.difficulty5, r.difficulty6, r.difficulty7,
                                             r.difficulty8, r.difficulty9};
  return amounts[std::size_t(index)];
}

}  // namespace

// Built on the first call and shared by reference afterwards; nothing in it depends on a view
// model or a key.
const std::vector<FormSectionSpec>& questFactionRewardSections() {
  static const std::vector<FormSectionSpec> sections = [] {
    std::vector<std::vector<FormField>> amounts;
    for (int index = 0; index < 10; ++index) {
      // Opens a row at 0, 4 and 8, so the ten inputs stand in rows of four, four and two. Index 0
      // must open one, or back() would be called on an empty vector.
      if (index % 4 == 0) amounts.emplace_back();
      const QString n = QString::number(index);
      amounts.back().push_back(form::input(t("难度 ") + n + t(" 声望值"), "difficulty" + std::to_string(index),
                                           QStringLiteral("Difficulty") + n));
    }
    return std::vector<FormSectionSpec>{{t("基本信息"), {{form::input(t("编号"), "id", t("ID"))}}},
                                        {t("声望奖励值"), std::move(amounts)}};
  }();
  return sections;
}

// Order and further rows do not matter: ids 2, 1 give true, ids 1, 3 give false, and an empty list
// gives false.
bool holdsBothFixedRewards(const std::vector<Row>& rows) {
  const auto holds = [&](std::int64_t id) {
    return std::any_of(rows.begin(), rows.end(), [id](const Row& r) { return r.id == id; });
  };
  return holds(1) && holds(2);
}

QuestFactionRewardListPage::Decl QuestFactionRewardListPage::declaration() {
  std::vector<ZelkTableColumn<Row>> columns{{t("编号"), 120, 1, [](const Row& r) { return numberCell(r.id); }}};
  for (int index = 0; index < 10; ++index) {
    // The index is captured by value because the cell function outlives the loop; a reference
    // would dangle.
    columns.push_back({t("索引 ") + QString::number(index) + t(" 声望值"), std::nullopt, 1,
                       [index](const Row& r) { return numberCell(amountOf(r, index)); }});
  }
  return {
      .heading = t("任务声望列表"),
      .filters = {{t("编号（ID）"), "id"}},
      .columns = std::move(columns),
      .keyOf = [](const Row& r) { return r.id; },
      .openDetail = openDetailRoute(RouterMenu::questFactionReward, RouteName::QuestFactionRewardDetailRoute),
  };
}

// followRows needs viewModel(), so it runs in the body, after the base has been constructed.
QuestFactionRewardListPage::QuestFactionRewardListPage(QWidget* parent) : DbcListPage(declaration(), parent) {
  followRows();
}
QuestFactionRewardListPage::QuestFactionRewardListPage(std::unique_ptr<QuestFactionRewardListViewModel> viewModel,
                                                       QWidget* parent)
    : DbcListPage(declaration(), std::move(viewModel), parent) {
  followRows();
}

void QuestFactionRewardListPage::followRows() {
  const auto update = [this] { setAddOffered(!holdsBothFixedRewards(viewModel().items.value())); };
  // The notifier must be kept in the member, as a QPropertyNotifier ends its subscription when
  // destroyed. It reports later changes only, hence the direct call that follows to set the first
  // state.
  rowsNotifier_ = viewModel().items.addNotifier(update);
  update();
}

QuestFactionRewardDetailPage::QuestFactionRewardDetailPage(std::optional<std::int64_t> questFactionRewardKey,
                                                           QWidget* parent)
    : DbcDetailPage(texts(), makeView(), questFactionRewardKey, parent) {}
QuestFactionRewardDetailPage::QuestFactionRewardDetailPage(
    std::optional<std::int64_t> questFactionRewardKey, std::unique_ptr<QuestFactionRewardDetailViewModel> viewModel,
    QWidget* parent)
    : DbcDetailPage(texts(), makeView(), questFactionRewardKey, std::move(viewModel), parent) {}

}  // namespace zelk
