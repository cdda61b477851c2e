// The talents editor's declaration and its two view models (a new one per
// page). The log names a talent by its ID: the list by the bare number, the
// detail page as "天赋 12". "加入法术书" is a select whose stored value is
// kept when no option has it.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "repository/dbc_achievement/talent_repository.hpp"
#include "view_model/dbc/dbc_editor.hpp"
#include "view_model/generic/view_model_instance.hpp"

namespace zelk {

struct TalentEditor {
  using Repository = TalentRepository;
  static constexpr const char* kModule = "dbc_talent";
  static constexpr const char* kActivityTitle = "天赋";
  static constexpr std::array<std::string_view, 2> kFilterFields{"id", "spell"};
  static std::vector<FieldOverride> controls() { return {selectField("flags")}; }
};

class TalentListViewModel final : public DbcListViewModel<TalentEditor> {
 public:
  using DbcListViewModel::DbcListViewModel;
  StringFieldController& spellController() { return filterController("spell"); }
};

class TalentDetailViewModel final : public DbcDetailViewModel<TalentEditor> {
 public:
  using DbcDetailViewModel::DbcDetailViewModel;
  SelectFieldController<qint64>& flagsController() { return form().selectController("flags"); }
};

ZELK_VIEW_MODEL_INSTANCE(ListViewModel<DbcListTraits<TalentEditor>>)
ZELK_VIEW_MODEL_INSTANCE(DbcListViewModel<TalentEditor>)
ZELK_VIEW_MODEL_INSTANCE(DetailViewModel<DbcDetailTraits<TalentEditor>>)
ZELK_VIEW_MODEL_INSTANCE(DbcDetailViewModel<TalentEditor>)

}  // namespace zelk
