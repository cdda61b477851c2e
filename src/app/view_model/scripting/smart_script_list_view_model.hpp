// The smart-script list: the list machine over smart_scripts with the
// filters entry-or-guid and comment. A new one per list page (a factory).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "repository/scripting/smart_script_repository.hpp"
#include "view_model/generic/activity_name.hpp"
#include "view_model/generic/list_view_model.hpp"
#include "view_model/generic/view_model_instance.hpp"

namespace zelk {

struct SmartScriptListTraits {
  using Repository = SmartScriptRepository;
  using Key = SmartScriptKey;
  using Entity = SmartScriptEntity;
  using Brief = BriefSmartScriptEntity;
  using Filter = SmartScriptFilter;

  static constexpr const char* kModule = "smart_scripts";
  static constexpr const char* kActivityTitle = "脚本";
  static constexpr std::array<std::string_view, 2> kFilterFields{"entryOrGuid", "comment"};

  static std::int64_t count(const Repository& r, const Filter& f, AbsentClientTables* noted) { return r.countSmartScripts(f, noted); }
  static std::vector<Brief> page(const Repository& r, const Filter& f, std::int64_t page, AbsentClientTables* noted) {
    return r.getBriefSmartScripts(f, page, noted);
  }
  static std::optional<Entity> get(const Repository& r, const Key& key) { return r.getSmartScript(key); }
  static void destroy(const Repository& r, const Key& key, WriteContext& write) { r.destroySmartScript(key, write); }
  static Key copy(const Repository& r, const Key& key, WriteContext& write) { return r.copySmartScript(key, write); }
  // The comment, or the list's title and the key's columns ("脚本 5/0/2/0") when the row is gone or has none.
  static std::string entityName(const std::optional<Entity>& record, const Key& key) {
    return record && !record->comment.empty() ? record->comment : titledKeyName<SmartScriptListTraits>(key);
  }
};

class SmartScriptListViewModel : public ListViewModel<SmartScriptListTraits> {
 public:
  using ListViewModel::ListViewModel;

  StringFieldController& entryOrGuidController() { return filterController("entryOrGuid"); }
  StringFieldController& commentController() { return filterController("comment"); }
};

ZELK_VIEW_MODEL_INSTANCE(ListViewModel<SmartScriptListTraits>)

}  // namespace zelk
