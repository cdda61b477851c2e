// The quest list: the list machine over quest_template with the filters ID
// and title. A new one per list page (a factory).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "repository/quest/quest_template_repository.hpp"
#include "view_model/generic/list_view_model.hpp"
#include "view_model/generic/view_model_instance.hpp"

namespace zelk {

struct QuestTemplateListTraits {
  using Repository = QuestTemplateRepository;
  using Key = std::int64_t;
  using Entity = QuestTemplateEntity;
  using Brief = BriefQuestTemplateEntity;
  using Filter = QuestTemplateFilter;

  static constexpr const char* kModule = "quest_template";
  static constexpr std::array<std::string_view, 2> kFilterFields{"id", "title"};
  // The filter that finds one row by its key (a detail save is logged as the list shows the row).
  static constexpr std::string_view kKeyFilterField = "id";

  static std::int64_t count(const Repository& r, const Filter& f, AbsentClientTables* noted) { return r.countQuestTemplates(f, noted); }
  static std::vector<Brief> page(const Repository& r, const Filter& f, std::int64_t page, AbsentClientTables* noted) {
    return r.getBriefQuestTemplates(f, page, noted);
  }
  static std::optional<Entity> get(const Repository& r, const Key& id) { return r.getQuestTemplate(id); }
  static void destroy(const Repository& r, const Key& id, WriteContext& write) { r.destroyQuestTemplate(id, write); }
  static Key copy(const Repository& r, const Key& id, WriteContext& write) { return r.copyQuestTemplate(id, write); }
  // The log title, or the ID when the row is missing or has none.
  static std::string entityName(const std::optional<Entity>& record, const Key& id) {
    if (record && record->logTitle && !record->logTitle->empty()) return *record->logTitle;
    return std::to_string(id);
  }
};

class QuestTemplateListViewModel : public ListViewModel<QuestTemplateListTraits> {
 public:
  using ListViewModel::ListViewModel;

  StringFieldController& idController() { return filterController("id"); }
  StringFieldController& titleController() { return filterController("title"); }
};

ZELK_VIEW_MODEL_INSTANCE(ListViewModel<QuestTemplateListTraits>)

}  // namespace zelk
