// Shared set-up of the achievement and area table editor tests: the DBC
// editor harness (offscreen application, tables filled by the real DBC
// import of files built here) with this subsystem's services, and records
// written in the client file's own layout from a few named columns.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app_dbc_item_editor/dbc_item_editor_support.hpp"

namespace zelk::test {

using Columns = std::map<std::string, gravik::DbcValue>;

// One record of the table's client file: the named columns as given, every
// other field 0, 0.0 or the empty text by its type.
inline gravik::DbcRecordValues dbcRecord(const std::string& table, const Columns& columns) {
  gravik::DbcRecordValues values;
  for (const auto& field : definitionOf(table).schema.fields) {
    const auto it = columns.find(field.name);
    if (it != columns.end()) {
      values.push_back(it->second);
    } else if (field.type == gravik::FieldType::string) {
      values.emplace_back(std::string());
    } else if (field.type == gravik::FieldType::float_) {
      values.emplace_back(0.0);
    } else {
      values.emplace_back(std::int64_t{0});
    }
  }
  return values;
}

class DbcAchievementEditorTest : public DbcItemEditorTest {
 protected:
  void SetUp() override {
    DbcItemEditorTest::SetUp();
    auto& locator = ServiceLocator::instance();
    registerDbcAchievementServices(locator, di::Group::Repositories);
    registerDbcAchievementServices(locator, di::Group::InteractionViewModels);
  }

  std::string lastLog() {
    drainEvents();
    if (recorder.entries.empty()) return "";
    const auto& e = recorder.entries.back();
    const char* action = e.actionType == ActivityActionType::create   ? "create"
                         : e.actionType == ActivityActionType::update ? "update"
                         : e.actionType == ActivityActionType::copy   ? "copy"
                                                                      : "delete";
    return e.module + "|" + action + "|" + e.entityName;
  }
};

}  // namespace zelk::test
