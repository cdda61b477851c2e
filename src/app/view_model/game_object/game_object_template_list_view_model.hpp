// The game object list: the list machine over gameobject_template with the
// filters entry and name. A new one per list page (a factory).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "repository/game_object/game_object_template_repository.hpp"
#include "view_model/generic/list_view_model.hpp"
#include "view_model/generic/view_model_instance.hpp"

namespace zelk {

struct GameObjectTemplateListTraits {
  using Repository = GameObjectTemplateRepository;
  using Key = std::int64_t;
  using Entity = GameObjectTemplateEntity;
  using Brief = BriefGameObjectTemplateEntity;
  using Filter = GameObjectTemplateFilter;

  static constexpr const char* kModule = "gameobject_template";
  static constexpr std::array<std::string_view, 2> kFilterFields{"entry", "name"};
  // The filter that finds one row by its key (a detail save is logged as the list shows the row).
  static constexpr std::string_view kKeyFilterField = "entry";

  static std::int64_t count(const Repository& r, const Filter& f, AbsentClientTables* noted) { return r.countGameObjectTemplates(f, noted); }
  static std::vector<Brief> page(const Repository& r, const Filter& f, std::int64_t page, AbsentClientTables* noted) {
    return r.getBriefGameObjectTemplates(f, page, noted);
  }
  static std::optional<Entity> get(const Repository& r, const Key& entry) { return r.getGameObjectTemplate(entry); }
  static void destroy(const Repository& r, const Key& entry, WriteContext& write) {
    r.destroyGameObjectTemplate(entry, write);
  }
  static Key copy(const Repository& r, const Key& entry, WriteContext& write) {
    return r.copyGameObjectTemplate(entry, write);
  }
  // The name, or the entry when the row is missing or has no name.
  static std::string entityName(const std::optional<Entity>& record, const Key& entry) {
    return record && !record->name.empty() ? record->name : std::to_string(entry);
  }
};

class GameObjectTemplateListViewModel : public ListViewModel<GameObjectTemplateListTraits> {
 public:
  using ListViewModel::ListViewModel;

  StringFieldController& entryController() { return filterController("entry"); }
  StringFieldController& nameController() { return filterController("name"); }
};

ZELK_VIEW_MODEL_INSTANCE(ListViewModel<GameObjectTemplateListTraits>)

}  // namespace zelk
