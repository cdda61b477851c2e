// The emote texts editor's declaration and its two view models (a new one per
// page). Entries name the row by its name, or its title and ID when the name
// is empty or the row is gone, the list's and the form's alike.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "repository/dbc_achievement/emote_text_repository.hpp"
#include "view_model/dbc/dbc_editor.hpp"
#include "view_model/generic/view_model_instance.hpp"

namespace zelk {

struct EmoteTextEditor {
  using Repository = EmoteTextRepository;
  static constexpr const char* kModule = "dbc_emotes_text";
  static constexpr const char* kActivityTitle = "表情文本";
  static constexpr std::array<std::string_view, 2> kFilterFields{"id", "name"};
  static std::string listName(const EmoteTextEntity& e) { return e.name; }
};

class EmoteTextListViewModel final : public DbcListViewModel<EmoteTextEditor> {
 public:
  using DbcListViewModel::DbcListViewModel;
};

class EmoteTextDetailViewModel final : public DbcDetailViewModel<EmoteTextEditor> {
 public:
  using DbcDetailViewModel::DbcDetailViewModel;
  StringFieldController& nameController() { return form().stringController("name"); }
};

ZELK_VIEW_MODEL_INSTANCE(ListViewModel<DbcListTraits<EmoteTextEditor>>)
ZELK_VIEW_MODEL_INSTANCE(DbcListViewModel<EmoteTextEditor>)
ZELK_VIEW_MODEL_INSTANCE(DetailViewModel<DbcDetailTraits<EmoteTextEditor>>)
ZELK_VIEW_MODEL_INSTANCE(DbcDetailViewModel<EmoteTextEditor>)

}  // namespace zelk
