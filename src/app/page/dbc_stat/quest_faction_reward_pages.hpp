// The quest faction rewards editor's pages: the list (任务声望列表, no copy;
// "新增" off while the page shows both fixed rows 1 and 2) and the detail
// page with its one form (任务声望).
#pragma once

#include <QProperty>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "view_model/dbc_stat/quest_faction_reward_view_model.hpp"
#include "widget/editor/dbc_editor_page.hpp"

namespace zelk {

const std::vector<FormSectionSpec>& questFactionRewardSections();
// The rows hold both fixed records: nothing is left for "新增".
bool holdsBothFixedRewards(const std::vector<BriefQuestFactionRewardEntity>& rows);

class QuestFactionRewardListPage final : public DbcListPage<QuestFactionRewardListViewModel> {
 public:
  explicit QuestFactionRewardListPage(QWidget* parent = nullptr);
  explicit QuestFactionRewardListPage(std::unique_ptr<QuestFactionRewardListViewModel> viewModel,
                                      QWidget* parent = nullptr);
  static Decl declaration();

 private:
  void followRows();
  QPropertyNotifier rowsNotifier_;
};

class QuestFactionRewardDetailPage final : public DbcDetailPage<QuestFactionRewardDetailViewModel> {
 public:
  explicit QuestFactionRewardDetailPage(std::optional<std::int64_t> questFactionRewardKey, QWidget* parent = nullptr);
  QuestFactionRewardDetailPage(std::optional<std::int64_t> questFactionRewardKey,
                               std::unique_ptr<QuestFactionRewardDetailViewModel> viewModel,
                               QWidget* parent = nullptr);
};

}  // namespace zelk
