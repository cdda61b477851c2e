// The quest infos editor's pages: the list (任务信息列表) and the detail page
// with its one form (任务信息).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "view_model/dbc_stat/quest_info_view_model.hpp"
#include "widget/editor/dbc_editor_page.hpp"

namespace zelk {

class QuestInfoListPage final : public DbcListPage<QuestInfoListViewModel> {
 public:
  explicit QuestInfoListPage(QWidget* parent = nullptr);
  explicit QuestInfoListPage(std::unique_ptr<QuestInfoListViewModel> viewModel, QWidget* parent = nullptr);
  static Decl declaration();
};

class QuestInfoDetailPage final : public DbcDetailPage<QuestInfoDetailViewModel> {
 public:
  explicit QuestInfoDetailPage(std::optional<std::int64_t> questInfoKey, QWidget* parent = nullptr);
  QuestInfoDetailPage(std::optional<std::int64_t> questInfoKey, std::unique_ptr<QuestInfoDetailViewModel> viewModel,
                      QWidget* parent = nullptr);
};

}  // namespace zelk
