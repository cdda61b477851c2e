// The item list: the list machine over item_template with the filters entry,
// name and description. A new one per list page (a factory).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "repository/item/item_template_repository.hpp"
#include "view_model/generic/list_view_model.hpp"
#include "view_model/generic/view_model_instance.hpp"

namespace zelk {

struct ItemTemplateListTraits {
  using Repository = ItemTemplateRepository;
  using Key = std::int64_t;
  using Entity = ItemTemplateEntity;
  using Brief = BriefItemTemplateEntity;
  using Filter = ItemTemplateFilter;

  static constexpr const char* kModule = "item_template";
  static constexpr std::array<std::string_view, 3> kFilterFields{"entry", "name", "description"};
  // The filter that finds one row by its key (a detail save is logged as the list shows the row).
  static constexpr std::string_view kKeyFilterField = "entry";

  static std::int64_t count(const Repository& r, const Filter& f, AbsentClientTables* noted) { return r.countItemTemplates(f, noted); }
  static std::vector<Brief> page(const Repository& r, const Filter& f, std::int64_t page, AbsentClientTables* noted) {
    return r.getBriefItemTemplates(f, page, noted);
  }
  static std::optional<Entity> get(const Repository& r, const Key& entry) { return r.getItemTemplate(entry); }
  static void destroy(const Repository& r, const Key& entry, WriteContext& write) {
    r.destroyItemTemplate(entry, write);
  }
  static Key copy(const Repository& r, const Key& entry, WriteContext& write) {
    return r.copyItemTemplate(entry, write);
  }
  // The name, or the entry when the item is missing or has no name.
  static std::string entityName(const std::optional<Entity>& item, const Key& entry) {
    return item && !item->name.empty() ? item->name : std::to_string(entry);
  }
};

class ItemTemplateListViewModel : public ListViewModel<ItemTemplateListTraits> {
 public:
  using ListViewModel::ListViewModel;

  StringFieldController& entryController() { return filterController("entry"); }
  StringFieldController& nameController() { return filterController("name"); }
  StringFieldController& descriptionController() { return filterController("description"); }
};

ZELK_VIEW_MODEL_INSTANCE(ListViewModel<ItemTemplateListTraits>)

}  // namespace zelk
