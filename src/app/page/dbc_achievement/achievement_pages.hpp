// The achievements editor's pages: the list (成就列表) and the detail page
// with its one form (成就): the basics, the title, description and reward
// with their languages, and the category, points, flags, icon and criteria.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "view_model/dbc_achievement/achievement_view_model.hpp"
#include "widget/editor/dbc_editor_page.hpp"

namespace zelk {

// The faction select's options in the order it offers them.
const SelectOptionsPtr& achievementFactionOptions();
const std::vector<FlagItem>& achievementFlags();

class AchievementListPage final : public DbcListPage<AchievementListViewModel> {
 public:
  explicit AchievementListPage(QWidget* parent = nullptr);
  explicit AchievementListPage(std::unique_ptr<AchievementListViewModel> viewModel, QWidget* parent = nullptr);
  static Decl declaration();
};

class AchievementDetailPage final : public DbcDetailPage<AchievementDetailViewModel> {
 public:
  explicit AchievementDetailPage(std::optional<std::int64_t> achievementKey, QWidget* parent = nullptr);
  AchievementDetailPage(std::optional<std::int64_t> achievementKey,
                        std::unique_ptr<AchievementDetailViewModel> viewModel, QWidget* parent = nullptr);
};

}  // namespace zelk
