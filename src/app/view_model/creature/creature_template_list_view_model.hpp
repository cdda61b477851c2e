// The creature list: the list machine over creature_template with the
// filters entry, name and subname. A new one per list page (a factory).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "repository/creature/creature_template_repository.hpp"
#include "view_model/generic/list_view_model.hpp"
#include "view_model/generic/view_model_instance.hpp"

namespace zelk {

struct CreatureTemplateListTraits {
  using Repository = CreatureTemplateRepository;
  using Key = std::int64_t;
  using Entity = CreatureTemplateEntity;
  using Brief = BriefCreatureTemplateEntity;
  using Filter = CreatureTemplateFilter;

  static constexpr const char* kModule = "creature_template";
  static constexpr std::array<std::string_view, 3> kFilterFields{"entry", "name", "subName"};
  // The filter that finds one row by its key (a detail save is logged as the list shows the row).
  static constexpr std::string_view kKeyFilterField = "entry";

  static std::int64_t count(const Repository& r, const Filter& f, AbsentClientTables* noted) { return r.countCreatureTemplates(f, noted); }
  static std::vector<Brief> page(const Repository& r, const Filter& f, std::int64_t page, AbsentClientTables* noted) {
    return r.getBriefCreatureTemplates(f, page, noted);
  }
  static std::optional<Entity> get(const Repository& r, const Key& entry) { return r.getCreatureTemplate(entry); }
  static void destroy(const Repository& r, const Key& entry, WriteContext& write) {
    r.destroyCreatureTemplate(entry, write);
  }
  static Key copy(const Repository& r, const Key& entry, WriteContext& write) {
    return r.copyCreatureTemplate(entry, write);
  }
  // The name, or the entry when the row is missing or has no name.
  static std::string entityName(const std::optional<Entity>& record, const Key& entry) {
    return record && !record->name.empty() ? record->name : std::to_string(entry);
  }
};

class CreatureTemplateListViewModel : public ListViewModel<CreatureTemplateListTraits> {
 public:
  using ListViewModel::ListViewModel;

  StringFieldController& entryController() { return filterController("entry"); }
  StringFieldController& nameController() { return filterController("name"); }
  StringFieldController& subNameController() { return filterController("subName"); }
};

ZELK_VIEW_MODEL_INSTANCE(ListViewModel<CreatureTemplateListTraits>)

}  // namespace zelk
