// Every key of the picker catalogue against the real server: its title,
// filters and columns, page 1 and the count, the id filter, the text filter,
// the cells of one row (each column showing its own field), and the failure
// text when its table is missing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "database/database.hpp"
#include "di/service_locator.hpp"
#include "picker_catalogue_cases.hpp"
#include "quib_mysql/mysql_driver.hpp"
#include "support/editor_config.hpp"
#include "support/test_database.hpp"
#include "widget/kit_support.hpp"
#include "widget/zelk_entity_picker_delegates.hpp"
#include "picker_catalogue_keys.hpp"
#include "widget/picker/signed_entity_sources.hpp"

namespace {

using namespace zelk;
using zelk::test::catalogueTables;
using zelk::test::kCatalogueRows;
using zelk::test::PickerKeyCase;

// Builds the mirror and world tables for each test, registers the repositories, and runs each
// picker key through the same checks by way of its type-erased callbacks. The values written by
// sqlValue must match what storedText predicts, because expected texts are derived from the row
// number and not read back from the server. Filter texts are passed by position, one per filter
// label, with the ID filter at index 0. Keys marked as fixture run over rows with no predicted
// values, so they are checked for consistency only. One test drops tables as it goes and relies on
// SetUp to rebuild them.
std::string sqlType(FieldKind kind) {
  switch (kind) {
    case FieldKind::Double:
    case FieldKind::NullableDouble:
      return "DOUBLE NULL";
    case FieldKind::Float:
    case FieldKind::NullableFloat:
      return "FLOAT NULL";
    case FieldKind::Text:
    case FieldKind::NullableText:
      return "TEXT NULL";
    default:
      return "BIGINT NULL";
  }
}

std::string sqlValue(const test::CatalogueTable& table, std::size_t column, int n) {
  const auto& c = table.columns[column];
  // Fixed columns win over the numbering. "ID" stands for the row number, which lets a join find
  // its partner; other entries are pasted in as SQL just as they are.
  if (auto it = table.fixed.find(c.name); it != table.fixed.end()) {
    return it->second == "ID" ? std::to_string(n) : it->second;
  }
  if (c.name == "ID") return std::to_string(n);
  // Values within a row always differ. Across rows, integers can coincide from column index 100
  // on: row 1 gives 200 there, as row 2 does at index 0.
  const std::string base = std::to_string(n * 100 + int(column));
  switch (c.kind) {
    case FieldKind::Double:
    case FieldKind::Float:
    case FieldKind::NullableDouble:
    case FieldKind::NullableFloat:
      return base + ".5";
    case FieldKind::Text:
    case FieldKind::NullableText:
      return "'t" + std::to_string(n) + "_" + std::to_string(column) + "'";
    default:
      return base;
  }
}

// Makes one empty text per filter label, which leaves the filters off; searches look up their
// texts by position, so the length must match.
QStringList emptyTexts(const PickerKeyCase& c) {
  QStringList texts;
  for (int i = 0; i < c.filterLabels.size(); ++i) texts << QString();
  return texts;
}

// Sets one filter and leaves the rest off. The index must lie within the key's filter labels, as
// the list is not extended.
QStringList withText(const PickerKeyCase& c, int index, const QString& text) {
  auto texts = emptyTexts(c);
  texts[index] = text;
  return texts;
}

// Mirror tables already carry their database, so they pass unchanged; a world table such as
// creature_template gets the scratch database in front, both quoted.
std::string qualified(const std::string& scratch, const std::string& table) {
  return table.rfind("zelk.", 0) == 0 ? table : "`" + scratch + "`.`" + table + "`";
}

class PickerCatalogueDbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scratch_ = std::make_unique<test::ScratchDatabase>(test::catalogueWorldTables());
    auto& admin = scratch_->admin();
    admin.exec("CREATE DATABASE IF NOT EXISTS zelk DEFAULT CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci");
    for (const auto& table : catalogueTables()) createTable(table);
    test::fillCatalogueWorldTables(admin, "`" + scratch_->name() + "`.");
    // Plants one known text in row 7 of each searched column. It has to follow the filling, since
    // it updates existing rows, and keys that share a column merely repeat the same update.
    for (const auto& c : test::pickerKeyCases()) {
      if (c.textFilter) {
        admin.exec("UPDATE " + qualified(scratch_->name(), c.textTable) + " SET `" + c.textColumn +
                   "` = '暴风城之门' WHERE `ID` = 7");
      }
    }
    test::restrictCatalogueRows(admin);
    // The locator is global, so registrations from an earlier test are cleared before the new ones
    // are made.
    ServiceLocator::instance().reset();
    for (const auto& c : test::pickerKeyCases()) c.registerRepository();
    di::lazy<QuestSortRepository>(ServiceLocator::instance());
    Database::instance().connect(std::make_shared<quib::MysqlDriver>(test::editorConfig(scratch_->name())), nullptr);
  }

  void TearDown() override {
    Database::instance().disconnect();
    ServiceLocator::instance().reset();
    // These tables sit in the shared zelk database and are dropped by name. IF EXISTS matters
    // because a test may already have removed some.
    for (const auto& table : catalogueTables()) scratch_->admin().exec("DROP TABLE IF EXISTS " + table.table);
  }

  void createTable(const test::CatalogueTable& table) {
    std::string ddl = "CREATE TABLE " + table.table + " (";
    // A key column cannot be NULL (MariaDB makes it NOT NULL silently, MySQL refuses).
    for (const auto& c : table.columns) {
      const bool key = c.name == "ID";
      // Every type text ends in "NULL", and its last four characters are swapped: "BIGINT NULL"
      // becomes "BIGINT NOT NULL". A type text with another ending would be cut in the wrong
      // place.
      ddl += "`" + c.name + "` " + (key ? sqlType(c.kind).replace(sqlType(c.kind).size() - 4, 4, "NOT NULL") : sqlType(c.kind)) + ", ";
    }
    // Names ID outright, so each catalogue table must have a column of that name.
    ddl += "PRIMARY KEY (`ID`)) DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci";
    auto& admin = scratch_->admin();
    admin.exec("DROP TABLE IF EXISTS " + table.table);
    admin.exec(ddl);
    // Has no column list, so the values must follow the order of the CREATE statement; both loops
    // walk table.columns for that reason.
    std::string insert = "INSERT INTO " + table.table + " VALUES ";
    for (int n = 1; n <= kCatalogueRows; ++n) {
      insert += n > 1 ? ", (" : "(";
      for (std::size_t i = 0; i < table.columns.size(); ++i) insert += (i ? ", " : "") + sqlValue(table, i, n);
      insert += ")";
    }
    admin.exec(insert);
  }

  std::unique_ptr<test::ScratchDatabase> scratch_;
};

TEST_F(PickerCatalogueDbTest, EveryKeyHasItsShapeAndListsPagesAndCounts) {
  for (const auto& c : test::pickerKeyCases()) {
    SCOPED_TRACE(c.key);
    const auto shape = c.shape();
    EXPECT_EQ(shape.title, c.title);
    EXPECT_EQ(shape.failureText, c.failureText);
    EXPECT_EQ(shape.filterLabels, c.filterLabels);
    EXPECT_EQ(shape.columnLabels, c.columnLabels);
    EXPECT_EQ(shape.columnWidths, c.columnWidths);
    EXPECT_EQ(shape.emptyText, c.emptyText);
    EXPECT_TRUE(c.sameInstance());

    const auto texts = emptyTexts(c);
    const auto first = c.pageIds(1, texts);
    if (c.fixture) {
      const auto total = c.count(texts);
      EXPECT_GT(total, 0);
      // A page holds at most 50 rows, so page 1 shows the whole total or its first 50.
      EXPECT_EQ(first.size(), std::size_t(std::min<qint64>(50, total)));
      EXPECT_TRUE(std::is_sorted(first.begin(), first.end()));
      continue;
    }
    EXPECT_EQ(c.count(texts), c.listed);
    EXPECT_EQ(first.size(), std::size_t(std::min(50, c.listed)));
    EXPECT_TRUE(std::is_sorted(first.begin(), first.end()));
    const auto second = c.pageIds(2, texts);
    // With all 60 rows listed, page 2 holds the remaining 10. The subtraction requires a key to
    // list at least 50 rows, because a negative result would turn into a huge size.
    EXPECT_EQ(second.size(), std::size_t(c.listed - 50));
    // Both ends are compared because sorted pages alone could still overlap; the last ID of page 1
    // must lie below the first of page 2.
    if (!first.empty() && !second.empty()) { EXPECT_LT(first.back(), second.front()); }
  }
}

TEST_F(PickerCatalogueDbTest, EveryKeyFiltersByIdAndShowsEachColumnsOwnField) {
  for (const auto& c : test::pickerKeyCases()) {
    SCOPED_TRACE(c.key);
    if (c.fixture) {
      const auto first = c.pageIds(1, emptyTexts(c));
      ASSERT_FALSE(first.empty());
      const auto key = first.front();
      // The blanks around the number check that the ID filter trims its text.
      const auto byKey = withText(c, 0, QStringLiteral(" %1 ").arg(key));
      const auto ids = c.pageIds(1, byKey);
      ASSERT_FALSE(ids.empty());
      // Several rows may share the ID in these tables, so the result is not required to be a
      // single row.
      for (auto id : ids) EXPECT_EQ(id, key);
      // A full page may have been cut off at 50, in which case its size says nothing about the
      // count.
      if (ids.size() < 50) { EXPECT_EQ(c.count(byKey), qint64(ids.size())); }
      // cells returns an empty list when the ID is not on page 1, so the size also proves that the
      // row was found.
      EXPECT_EQ(c.cells(byKey, key).size(), c.columnLabels.size());
      continue;
    }
    const auto byId = withText(c, 0, QStringLiteral(" 17 "));
    EXPECT_EQ(c.pageIds(1, byId), std::vector<qint64>{17});
    EXPECT_EQ(c.count(byId), 1);
    // No row has key 0, which a text that is no number stands for.
    EXPECT_TRUE(c.pageIds(1, withText(c, 0, QStringLiteral("abc"))).empty());
    EXPECT_EQ(c.count(withText(c, 0, QStringLiteral("abc"))), 0);
    // As each column of row 17 holds its own value, a column bound to the wrong field shows a
    // different text here.
    EXPECT_EQ(c.cells(byId, 17), c.expectedCells(17));
  }
}

TEST_F(PickerCatalogueDbTest, EveryTextFilterMatchesItsTextLiterally) {
  // Counts the keys that were really tested; without it the loop could skip them all and still
  // pass.
  int searched = 0;
  for (const auto& c : test::pickerKeyCases()) {
    if (!c.textFilter) continue;
    ++searched;
    SCOPED_TRACE(c.key);
    EXPECT_EQ(c.pageIds(1, withText(c, *c.textFilter, QStringLiteral("暴风城"))), std::vector<qint64>{7});
    EXPECT_EQ(c.count(withText(c, *c.textFilter, QStringLiteral("暴风城"))), 1);
    // As an unescaped LIKE wildcard, "%" would match every row that has a text. Taken literally it
    // matches none.
    EXPECT_TRUE(c.pageIds(1, withText(c, *c.textFilter, QStringLiteral("%"))).empty());
    // Filters must combine with AND: the text fits row 7 and the ID asks for row 8, so neither may
    // appear.
    auto both = withText(c, *c.textFilter, QStringLiteral("城"));
    both[0] = QStringLiteral("8");
    EXPECT_TRUE(c.pageIds(1, both).empty());
  }
  EXPECT_GT(searched, 0);
}

TEST_F(PickerCatalogueDbTest, EveryKeyReportsAMissingTableWithItsFailureText) {
  for (const auto& c : test::pickerKeyCases()) {
    SCOPED_TRACE(c.key);
    // Tables are not rebuilt within the loop, and IF EXISTS lets several keys name the same one.
    scratch_->admin().exec("DROP TABLE IF EXISTS " + qualified(scratch_->name(), c.table));
    std::exception_ptr error;
    try {
      c.pageIds(1, emptyTexts(c));
    } catch (...) {
      error = std::current_exception();
    }
    ASSERT_TRUE(error);
    // The dialog shows the key's failure text before this; it must name the table that is missing, a client
    // table by its DBC file with what to do.
    const std::string bare = c.table.substr(c.table.rfind('.') == std::string::npos ? 0 : c.table.rfind('.') + 1);
    const QString text = kit::errorText(error);
    // A mirror table is reported by its DBC file, so only the fixed start and end of the message
    // are compared, not the table name.
    if (c.table.starts_with("zelk.")) {
      EXPECT_TRUE(text.startsWith(QStringLiteral("缺少客户端数据表 ")) && text.endsWith(QStringLiteral("，请先导入 DBC")))
          << text.toStdString();
    } else {
      EXPECT_TRUE(text.contains(QString::fromStdString(bare))) << text.toStdString();
    }
    EXPECT_ANY_THROW(c.count(emptyTexts(c)));
  }
}

TEST_F(PickerCatalogueDbTest, SignedSourcesListTheirTablesWithTheRowsName) {
  // Holds the source by reference, so the accessors must return objects that outlive the array,
  // not temporaries.
  struct Case {
    const SignedEntitySource& source;
    QString title;
    QString failureText;
    std::string table;
    std::string nameColumn;  // empty: over the fixture's rows
  };
  const Case cases[] = {
      {SignedEntitySources::areaTable(), "区域", "搜索区域失败", "zelk.dbc_area_table", "AreaName_lang_zhCN"},
      {SignedEntitySources::questSort(), "任务排序", "搜索任务排序失败", "zelk.dbc_quest_sort", "SortName_lang_zhCN"},
      {SignedEntitySources::creature(), "生物模板", "搜索生物模板失败", "creature_template", ""},
      {SignedEntitySources::gameObject(), "游戏对象模板", "搜索游戏对象模板失败", "gameobject_template", ""},
  };
  EXPECT_EQ(&SignedEntitySources::questSort(), &SignedEntitySources::questSort());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title.toStdString());
    EXPECT_EQ(c.source.title, c.title);
    EXPECT_EQ(c.source.failureText, c.failureText);
    const auto first = c.source.search(1, {}, {}, nullptr);
    ASSERT_FALSE(first.empty());
    // Fixture tables have no known IDs, so the first listed one serves; in the mirror tables row
    // 17 exists and its name can be predicted.
    const qint64 key = c.nameColumn.empty() ? first.front().id : 17;
    const auto rows = c.source.search(1, QString::number(key), {}, nullptr);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.front().id, key);
    EXPECT_EQ(c.source.count(QString::number(key), {}, nullptr), 1);
    if (c.nameColumn.empty()) continue;
    EXPECT_EQ(rows.front().name, test::storedText(c.table, c.nameColumn, key));
    EXPECT_EQ(c.source.count({}, {}, nullptr), kCatalogueRows);
    // Row 23's name reads "t23_" plus the column index, which occurs in no other row of that
    // column, so exactly one hit is due. Rows 17 and 23 also avoid row 7, whose text SetUp may
    // have replaced.
    const auto named = c.source.search(1, {}, test::storedText(c.table, c.nameColumn, 23), nullptr);
    ASSERT_EQ(named.size(), 1u);
    EXPECT_EQ(named.front().id, 23);
  }
}

}  // namespace
