// The quest sorts editor's declaration and its two view models (a new one per
// page). Entries name a sort by its zhCN name, else its title and key, under
// "dbc_quest_sort", list, form and translations alike. The form edits the zhCN name and takes the other 15 from the locale dialog.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "repository/dbc_quest_stat/quest_sort_repository.hpp"
#include "view_model/dbc/dbc_editor.hpp"
#include "view_model/generic/view_model_instance.hpp"

namespace zelk {

struct QuestSortEditor {
  using Repository = QuestSortRepository;
  static constexpr const char* kModule = "dbc_quest_sort";
  static constexpr const char* kActivityTitle = "任务排序";
  static constexpr const char* kLocalePrefix = "sortNameLang";
  static constexpr std::array<std::string_view, 2> kFilterFields{"id", "name"};
  static std::string listName(const QuestSortEntity& e) { return e.sortNameLangZhCN; }
};

class QuestSortListViewModel final : public DbcListViewModel<QuestSortEditor> {
 public:
  using DbcListViewModel::DbcListViewModel;
};

class QuestSortDetailViewModel final : public DbcDetailViewModel<QuestSortEditor> {
 public:
  using DbcDetailViewModel::DbcDetailViewModel;
  StringFieldController& nameController() { return form().stringController("sortNameLangZhCN"); }
  IntFieldController& sortNameLangFlagsController() { return form().intController("sortNameLangFlags"); }
  void applySortNameLocales(const std::vector<DbcLocaleFieldValue>& values) { applyNameLocales(values); }
};

ZELK_VIEW_MODEL_INSTANCE(ListViewModel<DbcListTraits<QuestSortEditor>>)
ZELK_VIEW_MODEL_INSTANCE(DbcListViewModel<QuestSortEditor>)
ZELK_VIEW_MODEL_INSTANCE(DetailViewModel<DbcDetailTraits<QuestSortEditor>>)
ZELK_VIEW_MODEL_INSTANCE(DbcDetailViewModel<QuestSortEditor>)

}  // namespace zelk
