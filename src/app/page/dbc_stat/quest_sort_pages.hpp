// The quest sorts editor's pages: the list (任务排序列表) and the detail page
// with its one form (任务排序).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "view_model/dbc_stat/quest_sort_view_model.hpp"
#include "widget/editor/dbc_editor_page.hpp"

namespace zelk {

class QuestSortListPage final : public DbcListPage<QuestSortListViewModel> {
 public:
  explicit QuestSortListPage(QWidget* parent = nullptr);
  explicit QuestSortListPage(std::unique_ptr<QuestSortListViewModel> viewModel, QWidget* parent = nullptr);
  static Decl declaration();
};

class QuestSortDetailPage final : public DbcDetailPage<QuestSortDetailViewModel> {
 public:
  explicit QuestSortDetailPage(std::optional<std::int64_t> questSortKey, QWidget* parent = nullptr);
  QuestSortDetailPage(std::optional<std::int64_t> questSortKey, std::unique_ptr<QuestSortDetailViewModel> viewModel,
                      QWidget* parent = nullptr);
};

}  // namespace zelk
