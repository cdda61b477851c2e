// The quest infos editor's declaration and its two view models (a new one per
// page). Entries name an info by its zhCN name, else its title and key, under
// "dbc_quest_info", list, form and translations alike. The form edits the zhCN name and takes the other 15 from the locale dialog.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "repository/dbc_quest_stat/quest_info_repository.hpp"
#include "view_model/dbc/dbc_editor.hpp"
#include "view_model/generic/view_model_instance.hpp"

namespace zelk {

struct QuestInfoEditor {
  using Repository = QuestInfoRepository;
  static constexpr const char* kModule = "dbc_quest_info";
  static constexpr const char* kActivityTitle = "任务信息";
  static constexpr const char* kLocalePrefix = "infoNameLang";
  static constexpr std::array<std::string_view, 2> kFilterFields{"id", "name"};
  static std::string listName(const QuestInfoEntity& e) { return e.infoNameLangZhCN; }
};

class QuestInfoListViewModel final : public DbcListViewModel<QuestInfoEditor> {
 public:
  using DbcListViewModel::DbcListViewModel;
};

class QuestInfoDetailViewModel final : public DbcDetailViewModel<QuestInfoEditor> {
 public:
  using DbcDetailViewModel::DbcDetailViewModel;
  StringFieldController& nameController() { return form().stringController("infoNameLangZhCN"); }
  IntFieldController& infoNameLangFlagsController() { return form().intController("infoNameLangFlags"); }
  void applyInfoNameLocales(const std::vector<DbcLocaleFieldValue>& values) { applyNameLocales(values); }
};

ZELK_VIEW_MODEL_INSTANCE(ListViewModel<DbcListTraits<QuestInfoEditor>>)
ZELK_VIEW_MODEL_INSTANCE(DbcListViewModel<QuestInfoEditor>)
ZELK_VIEW_MODEL_INSTANCE(DetailViewModel<DbcDetailTraits<QuestInfoEditor>>)
ZELK_VIEW_MODEL_INSTANCE(DbcDetailViewModel<QuestInfoEditor>)

}  // namespace zelk
