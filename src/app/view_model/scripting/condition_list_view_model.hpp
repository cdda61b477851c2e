// The condition list: the list machine over conditions with the filters
// source type (or reference) and source entry. A new one per list page.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "repository/scripting/condition_repository.hpp"
#include "view_model/generic/list_view_model.hpp"
#include "view_model/generic/view_model_instance.hpp"

namespace zelk {

// Static hooks through which the generic list machine reaches the condition repository. They hold
// no state: each call gets the repository, and the write calls also get the caller's WriteContext.
struct ConditionListTraits {
  using Repository = ConditionRepository;
  using Key = ConditionKey;
  using Entity = ConditionEntity;
  using Brief = BriefConditionEntity;
  using Filter = ConditionFilter;

  static constexpr const char* kModule = "conditions";
  // These strings are also the lookup names used by the accessors of ConditionListViewModel, so a
  // rename has to be made in both places.
  static constexpr std::array<std::string_view, 2> kFilterFields{"sourceTypeOrReferenceId", "sourceEntry"};

  // Takes the same filter type as page(), so the total and the rows can describe the same
  // selection.
  static std::int64_t count(const Repository& r, const Filter& f, AbsentClientTables* noted) { return r.countConditions(f, noted); }
  static std::vector<Brief> page(const Repository& r, const Filter& f, std::int64_t page, AbsentClientTables* noted) {
    return r.getBriefConditions(f, page, noted);
  }
  static std::optional<Entity> get(const Repository& r, const Key& key) { return r.getCondition(key); }
  static void destroy(const Repository& r, const Key& key, WriteContext& write) { r.destroyCondition(key, write); }
  static Key copy(const Repository& r, const Key& key, WriteContext& write) { return r.copyCondition(key, write); }
  // The comment the list shows, else the source columns the list shows.
  static std::string entityName(const std::optional<Entity>& record, const Key& key) {
    // A missing record, a null comment and an empty comment all end as an empty string and so take
    // the key-based name. Key columns 22, 1, 100, 0, 0 give "条件 22/1/100/0/0". The condition type,
    // target and values are left out, so rows that differ only in those share a name.
    const std::string comment = record ? record->comment.value_or(std::string()) : std::string();
    if (!comment.empty()) return comment;
    return "条件 " + std::to_string(key.sourceTypeOrReferenceId) + "/" + std::to_string(key.sourceGroup) + "/" +
           std::to_string(key.sourceEntry) + "/" + std::to_string(key.sourceId) + "/" + std::to_string(key.elseGroup);
  }
};

// Adds just named access to the two filters; construction is inherited from the list machine.
class ConditionListViewModel : public ListViewModel<ConditionListTraits> {
 public:
  using ListViewModel::ListViewModel;

  StringFieldController& sourceTypeOrReferenceIdController() { return filterController("sourceTypeOrReferenceId"); }
  StringFieldController& sourceEntryController() { return filterController("sourceEntry"); }
};

ZELK_VIEW_MODEL_INSTANCE(ListViewModel<ConditionListTraits>)

}  // namespace zelk
