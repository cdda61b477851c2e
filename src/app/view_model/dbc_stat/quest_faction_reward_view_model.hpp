// The quest faction rewards editor's declaration and its two view models (a
// new one per page). The table holds the fixed rows 1 and 2: a new record
// takes the free one, and the list offers no copy.
#pragma once

#include <array>
#include <string_view>

#include "repository/dbc_quest_stat/quest_faction_reward_repository.hpp"
#include "view_model/dbc/dbc_editor.hpp"
#include "view_model/generic/view_model_instance.hpp"

namespace zelk {

struct QuestFactionRewardEditor {
  using Repository = QuestFactionRewardRepository;
  static constexpr const char* kModule = "dbc_quest_faction_reward";
  static constexpr const char* kActivityTitle = "任务声望";
  static constexpr std::array<std::string_view, 1> kFilterFields{"id"};
  static constexpr bool kCopyable = false;
};

class QuestFactionRewardListViewModel final : public DbcListViewModel<QuestFactionRewardEditor> {
 public:
  using DbcListViewModel::DbcListViewModel;
};

class QuestFactionRewardDetailViewModel final : public DbcDetailViewModel<QuestFactionRewardEditor> {
 public:
  using DbcDetailViewModel::DbcDetailViewModel;
};

ZELK_VIEW_MODEL_INSTANCE(ListViewModel<DbcListTraits<QuestFactionRewardEditor>>)
ZELK_VIEW_MODEL_INSTANCE(DbcListViewModel<QuestFactionRewardEditor>)
ZELK_VIEW_MODEL_INSTANCE(DetailViewModel<DbcDetailTraits<QuestFactionRewardEditor>>)
ZELK_VIEW_MODEL_INSTANCE(DbcDetailViewModel<QuestFactionRewardEditor>)

}  // namespace zelk
