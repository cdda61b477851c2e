// Shared set-up of the talent and emote text editor tests: the DBC item
// editors' harness (offscreen application, the real DBC import, the bus)
// with this subsystem's services, records built by column name, and the
// view models over the shared repositories.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app_dbc_item_editor/dbc_item_editor_support.hpp"
// Before the generic list view model, whose filter lookup it declares.
#include "entity/zelk_filter.hpp"
#include "view_model/dbc/dbc_editor.hpp"

namespace zelk::test {

using ColumnValues = std::map<std::string, std::variant<std::int64_t, std::string>>;

// One DBC record of the table's schema: the given columns, 0 or "" elsewhere.
inline gravik::DbcRecordValues dbcRecord(const std::string& table, const ColumnValues& values) {
  gravik::DbcRecordValues record;
  for (const auto& field : definitionOf(table).schema.fields) {
    const auto it = values.find(field.name);
    if (it != values.end()) {
      std::visit([&](const auto& v) { record.emplace_back(v); }, it->second);
    } else if (field.type == gravik::FieldType::string) {
      record.emplace_back(std::string());
    } else {
      record.emplace_back(std::int64_t{0});
    }
  }
  return record;
}

template <class Editor>
class TalentEditorTestBase : public DbcItemEditorTest {
 protected:
  using Repository = typename Editor::Repository;
  using Entity = typename Repository::EntityType;

  void SetUp() override {
    DbcItemEditorTest::SetUp();
    auto& locator = ServiceLocator::instance();
    registerDbcAchievementServices(locator, di::Group::Repositories);
    registerDbcAchievementServices(locator, di::Group::InteractionViewModels);
  }

  std::shared_ptr<Repository> repository() { return ServiceLocator::instance().getShared<Repository>(); }
  std::optional<Entity> get(std::int64_t id) { return DbcRepositoryAccess<Repository>::get(*repository(), id); }
  template <class VM>
  std::unique_ptr<VM> make() {
    return std::make_unique<VM>(repository(), bus);
  }
  template <class VM>
  static std::vector<std::int64_t> ids(const VM& vm) {
    std::vector<std::int64_t> out;
    for (const auto& row : vm.items.value()) out.push_back(row.id);
    return out;
  }
  // The last activity entry as "module|action|name".
  std::string lastLog() {
    drainEvents();
    if (recorder.entries.empty()) return "";
    const auto& e = recorder.entries.back();
    return e.module + "|" + activityActionTypeName(e.actionType) + "|" + e.entityName;
  }
};

}  // namespace zelk::test
