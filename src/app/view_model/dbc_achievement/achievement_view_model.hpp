// The achievements editor's declaration and its two view models (a new one per
// page). Entries name the achievement by its zhCN title (its title and ID
// when that is empty), under "dbc_achievement", list, form and translations alike.
// Three localised texts (title, description, reward): the form edits their
// zhCN slots and takes the other 15 of each from its languages dialog. The
// three flags words have no input: they are saved as loaded.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "repository/dbc_achievement/achievement_repository.hpp"
#include "view_model/dbc/dbc_editor.hpp"
#include "view_model/generic/view_model_instance.hpp"

namespace zelk {

struct AchievementEditor {
  using Repository = AchievementRepository;
  static constexpr const char* kModule = "dbc_achievement";
  static constexpr const char* kActivityTitle = "成就";
  static constexpr std::array<std::string_view, 2> kFilterFields{"id", "title"};
  static std::string listName(const AchievementEntity& e) { return e.titleLangZhCN; }
  // Nothing selected is both factions.
  static std::vector<FieldOverride> controls() { return {selectField("faction", -1), flagField("flags")}; }
};

class AchievementListViewModel final : public DbcListViewModel<AchievementEditor> {
 public:
  using DbcListViewModel::DbcListViewModel;
  StringFieldController& titleController() { return filterController("title"); }
};

class AchievementDetailViewModel final : public DbcDetailViewModel<AchievementEditor> {
 public:
  using DbcDetailViewModel::DbcDetailViewModel;

  SelectFieldController<qint64>& factionController() { return form().selectController("faction"); }
  FlagFieldController& flagsController() { return form().flagController("flags"); }
  StringFieldController& titleLangZhCNController() { return form().stringController("titleLangZhCN"); }
  StringFieldController& descriptionLangZhCNController() { return form().stringController("descriptionLangZhCN"); }
  StringFieldController& rewardLangZhCNController() { return form().stringController("rewardLangZhCN"); }

  // The 16 texts a languages dialog stored go into that text's 16 inputs (a
  // slot the values lack gets the empty text); the 15 it stored count as
  // saved, the zhCN text is for "保存" to write. The record follows from the
  // whole form unless a number input does not read. Nothing is written.
  void applyTitleLocales(const std::vector<DbcLocaleFieldValue>& values) { applyLocales("titleLang", values); }
  void applyDescriptionLocales(const std::vector<DbcLocaleFieldValue>& values) {
    applyLocales("descriptionLang", values);
  }
  void applyRewardLocales(const std::vector<DbcLocaleFieldValue>& values) { applyLocales("rewardLang", values); }

 private:
  void applyLocales(std::string_view prefix, const std::vector<DbcLocaleFieldValue>& values);
};

ZELK_VIEW_MODEL_INSTANCE(ListViewModel<DbcListTraits<AchievementEditor>>)
ZELK_VIEW_MODEL_INSTANCE(DbcListViewModel<AchievementEditor>)
ZELK_VIEW_MODEL_INSTANCE(DetailViewModel<DbcDetailTraits<AchievementEditor>>)
ZELK_VIEW_MODEL_INSTANCE(DbcDetailViewModel<AchievementEditor>)

}  // namespace zelk
