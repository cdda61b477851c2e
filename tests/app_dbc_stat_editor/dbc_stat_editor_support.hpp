// Shared set-up of the DBC stat and quest category editor tests: the DBC
// item editors' fixture (offscreen application, the real DBC import, the
// connected Database, the bus) with this subsystem's services, records
// built in the files' field order, and the view models over the locator's
// repository.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app_dbc_item_editor/dbc_item_editor_support.hpp"
#include "entity/dbc_locale.hpp"
#include "entity/zelk_filter.hpp"
#include "view_model/dbc/dbc_editor.hpp"
#include "widget/locale/zelk_locale_picker.hpp"

namespace zelk::test {

class DbcStatEditorTest : public DbcItemEditorTest {
 protected:
  void SetUp() override {
    DbcItemEditorTest::SetUp();
    auto& locator = ServiceLocator::instance();
    registerDbcStatServices(locator, di::Group::Repositories);
    registerDbcStatServices(locator, di::Group::InteractionViewModels);
  }

  // importRecords, where a table given no records is created and left empty.
  void load(const std::map<std::string, std::vector<gravik::DbcRecordValues>>& files) {
    auto filled = files;
    std::vector<std::string> emptied;
    for (auto& [table, records] : filled) {
      if (!records.empty()) continue;
      records = syntheticRecords(definitionOf(table).schema, 1);
      emptied.push_back(table);
    }
    importRecords(filled);
    for (const auto& table : emptied) admin_.exec("delete from zelk." + table);
  }

  template <class Repository>
  std::shared_ptr<Repository> repository() {
    return ServiceLocator::instance().getShared<Repository>();
  }
  template <class VM>
  std::unique_ptr<VM> make() {
    return std::make_unique<VM>(repository<typename VM::Repository>(), bus);
  }
  template <class ListVM>
  static std::vector<std::int64_t> ids(const ListVM& vm) {
    std::vector<std::int64_t> out;
    for (const auto& row : vm.items.value()) out.push_back(row.id);
    return out;
  }
  // "module|entity name" of the newest activity entry, "" without one.
  std::string lastLog() {
    drainEvents();
    if (recorder.entries.empty()) return "";
    return recorder.entries.back().module + "|" + recorder.entries.back().entityName;
  }
  template <class VM>
  static std::string idText(VM& vm) {
    return vm.idController().editingController().text().toStdString();
  }
};

// The languages picker among a form's inputs (it has no meta-object of its own).
inline ZelkLocalePicker* localePickerIn(QWidget* form) {
  for (QWidget* child : form->findChildren<QWidget*>()) {
    if (auto* picker = dynamic_cast<ZelkLocalePicker*>(child)) return picker;
  }
  return nullptr;
}

// A record of an ID, 16 locale texts ("<code> name", the zhCN one given) and flags.
inline gravik::DbcRecordValues localeRecord(std::int64_t id, const std::string& zhCN, std::int64_t flags) {
  gravik::DbcRecordValues values;
  values.emplace_back(id);
  for (DbcLocale locale : dbcLocaleValues()) {
    values.emplace_back(locale == DbcLocale::zhCN ? zhCN : dbcLocaleCode(locale).toStdString() + " name");
  }
  values.emplace_back(flags);
  return values;
}

// A record of integers only, in field order.
inline gravik::DbcRecordValues intRecord(const std::vector<std::int64_t>& fields) {
  gravik::DbcRecordValues values;
  for (std::int64_t field : fields) values.emplace_back(field);
  return values;
}

}  // namespace zelk::test
