// Shared set-up of the DBC item editor tests: one QApplication on the
// offscreen platform (the page tests share the executable, so it comes
// first), the tables filled by the real DBC import of files built here, the
// application's Database connected, the services the pages and the locale
// editors fetch registered, and the DBC writer and reader round trip.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QFuture>

#include <algorithm>
#include <exception>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app_dbc_table/dbc_table_db_support.hpp"
#include "support/qt_wait.hpp"
#include "di/service_locator.hpp"
#include "entity/zelk_record.hpp"
#include "di/subsystem_registration.hpp"
#include "event/event_bus.hpp"
#include "gravik/dbc/loader.hpp"
#include "gravik/dbc/writer.hpp"

namespace zelk::test {

// Runs the loop until the future finished; the text of its failure or "".
template <class T>
std::string settle(QFuture<T> future) {
  EXPECT_TRUE(pumpUntil([&] { return future.isFinished(); })) << "future never finished";
  QCoreApplication::processEvents();
  try {
    future.waitForFinished();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

// Lets queued events (bus deliveries) arrive.
inline void drainEvents() {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

// Every EntityWrittenEvent posted on the bus, in arrival order.
class ActivityRecorder : public QObject {
 public:
  explicit ActivityRecorder(EventBus& bus) {
    bus.on<EntityWrittenEvent>(this, [this](const EntityWrittenEvent& event) { entries.push_back(event.entity); });
  }
  std::vector<ActivityLogEntity> entries;
};

inline void ensureWidgetApplication() {
  if (QCoreApplication::instance()) return;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static int argc = 1;
  static char name[] = "app_dbc_item_editor_tests";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
}

class DbcItemEditorTest : public DbcTableDbTest {
 protected:
  void SetUp() override {
    ensureWidgetApplication();
    DbcTableDbTest::SetUp();
    auto& locator = ServiceLocator::instance();
    registerDbcItemServices(locator, di::Group::Repositories);
    registerDbcItemServices(locator, di::Group::InteractionViewModels);
    locator.registerSingleton(bus);
  }

  // Imports exactly these records (one file per table) and connects.
  void importRecords(const std::map<std::string, std::vector<gravik::DbcRecordValues>>& files) {
    for (const auto& [table, records] : files) {
      const auto& definition = definitionOf(table);
      gravik::DbcWriter((dir_ / definition.fileName()).string(), definition.schema.format).write(records);
    }
    DbcSyncUtil sync;
    const auto result = run(sync);
    ASSERT_TRUE(result.success()) << (result.errors.empty() ? "" : result.errors[0].toString());
    Database::instance().connect(std::make_shared<quib::MysqlDriver>(editorConfig(scratch_.name())), nullptr);
  }

  std::string cell(const std::string& table, std::int64_t id, const std::string& column) {
    return admin_.scalar("select `" + column + "` from zelk." + table + " where ID = " + std::to_string(id))
        .value_or("NULL");
  }
  long long rows(const std::string& table) { return rowCount(table); }

  // The records as the DBC export writes them (each toJson map in the
  // schema's field order), read back by the DBC reader as column maps.
  template <class Entity>
  std::vector<RowMap> exportAndReadBack(const std::string& table, const std::vector<Entity>& records) {
    const auto& definition = definitionOf(table);
    const auto& schema = definition.schema;
    std::vector<gravik::DbcRecordValues> out;
    for (const auto& record : records) {
      const RowMap json = record.toJson();
      gravik::DbcRecordValues values;
      for (const auto& field : schema.fields) {
        const auto it = std::find_if(json.begin(), json.end(), [&](const auto& e) { return e.first == field.name; });
        EXPECT_NE(it, json.end()) << field.name;
        if (it == json.end()) return {};
        if (const auto* i = std::get_if<std::int64_t>(&it->second)) {
          values.emplace_back(*i);
        } else if (const auto* s = std::get_if<std::string>(&it->second)) {
          values.emplace_back(*s);
        } else {
          ADD_FAILURE() << "unexpected value kind in " << field.name;
          return {};
        }
      }
      out.push_back(std::move(values));
    }
    const std::string path = (dir_ / ("export-" + definition.fileName())).string();
    gravik::DbcWriter(path, schema.format).write(out);
    gravik::DbcLoader loader(path, schema.format);
    std::vector<RowMap> back;
    for (const auto& record : loader.records()) {
      RowMap row;
      for (const auto& field : schema.fields) {
        if (field.type == gravik::FieldType::string) {
          row.emplace_back(field.name, quib::Value{std::string(record.getString(field.index))});
        } else {
          row.emplace_back(field.name, quib::Value{std::int64_t{record.getInt(field.index)}});
        }
      }
      back.push_back(std::move(row));
    }
    return back;
  }

  std::shared_ptr<EventBus> bus = std::make_shared<EventBus>();
  ActivityRecorder recorder{*bus};
};

}  // namespace zelk::test
