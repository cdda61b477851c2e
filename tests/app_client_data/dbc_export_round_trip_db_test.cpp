// The DBC export against the real database: every one of the 61 tables is
// filled by the import of a synthetic file whose values sit at the edges of
// their types, exported again through the registry over the application's
// repositories, and the new file must read back as the same records in the
// same ID order; a file of values a six-digit text form would change exports
// byte for byte. Edited rows export their edits; a failed swap leaves the old
// file in place.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <limits>

#include "app_dbc_table/dbc_table_db_support.hpp"
#include "di/di.hpp"
#include "di/service_locator.hpp"
#include "gravik/dbc/loader.hpp"
#include "infrastructure/dbc/dbc_export_util.hpp"
#include "infrastructure/dbc/dbc_failure_text.hpp"
#include "infrastructure/errors/error_kinds.hpp"
#include "support/qt_wait.hpp"
#include "support/real_cases.hpp"
#include "use_case/dbc/dbc_export_registry.hpp"
#include "use_case/dbc/export_dbc_use_case.hpp"

namespace zelk::test {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> bytesOf(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Field by field, by the schema's types; "" when both files hold the same
// records, the expected file's as the server stores them.
std::string difference(const DbcDefinition& definition, const fs::path& expected, const fs::path& actual) {
  const auto& schema = definition.schema;
  const gravik::DbcLoader a(expected.string(), schema.format);
  const gravik::DbcLoader b(actual.string(), schema.format);
  if (a.header().recordCount != b.header().recordCount) {
    return "record count " + std::to_string(a.header().recordCount) + " vs " + std::to_string(b.header().recordCount);
  }
  for (std::int64_t r = 0; r < a.header().recordCount; ++r) {
    const auto x = a.getRecord(r);
    const auto y = b.getRecord(r);
    for (const auto& field : schema.fields) {
      const auto i = field.index;
      bool same = true;
      switch (field.type) {
        case gravik::FieldType::string:
          same = x.getString(i) == y.getString(i);
          break;
        case gravik::FieldType::float_:
          // By bits (-0.0 == 0.0 would hide the sign), as the server keeps the expected value.
          same = bitsOf(storedBy(onMysql(), x.getFloat(i))) == bitsOf(y.getFloat(i));
          break;
        case gravik::FieldType::uint8:
          same = x.getUint8(i) == y.getUint8(i);
          break;
        case gravik::FieldType::unused:
        case gravik::FieldType::unusedByte:
        case gravik::FieldType::sort:
          break;
        default:
          same = x.getInt(i) == y.getInt(i);
      }
      if (!same) return "record " + std::to_string(r) + " field " + field.name;
    }
  }
  return "";
}

// Floats of seven to nine significant digits (the text protocol sends six),
// the ends of the float range, the exponent forms and -0.0, the ends of every
// integer width, and texts the import must escape. `asStored`: the value as the
// server keeps it (MariaDB stores -0.0 as 0).
gravik::DbcValue exactValue(const gravik::Field& field, int r, int records, bool asStored = false) {
  static const float floats[] = {75743.625f,     16777215.0f,  0.1f,           1.00000012f,     3.14159274f,
                                 -123456.789f,   8388607.5f,   3.40282347e38f, -3.40282347e38f, 1.17549435e-38f,
                                 -1.17549435e-38f, 2.5e-44f,   1234567.88f,    -9.99999975e-6f, -0.0f,
                                 1e-45f,         1e21f,        1e20f,          1e-7f,           1e-5f};
  static const std::int64_t ints[] = {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(),
                                      -1, 0, 1, 1 << 24};
  static const std::int64_t bytes[] = {0, 255, 1, 128, 127};
  const auto k = static_cast<std::size_t>(r + field.index);
  switch (field.type) {
    case gravik::FieldType::id:
      return std::int64_t{r + 1 == records ? std::numeric_limits<std::int32_t>::max() : r + 1};
    case gravik::FieldType::float_: {
      const auto value = static_cast<double>(floats[k % std::size(floats)]);
      return asStored ? storedBy(onMysql(), value) : value;
    }
    case gravik::FieldType::uint8:
      return bytes[k % std::size(bytes)];
    case gravik::FieldType::string:
      return awkwardStrings()[k % awkwardStrings().size()];
    case gravik::FieldType::boolean:
      return std::int64_t{static_cast<std::int64_t>(k % 2)};
    case gravik::FieldType::unused:
    case gravik::FieldType::unusedByte:
    case gravik::FieldType::sort:
      return std::int64_t{0};  // the export writes these as 0
    default:
      return ints[k % std::size(ints)];
  }
}

class ExportRoundTrip : public DbcTableDbTest {
 protected:
  void SetUp() override {
    DbcTableDbTest::SetUp();
    // The application's own registrations: every repository the registry resolves.
    DI::registerAll(locator_);
    sync_ = std::make_shared<DbcSyncUtil>();
  }
  void TearDown() override {
    useCase_.reset();
    locator_.reset();
    DbcTableDbTest::TearDown();
  }

  ExportDbcUseCase& useCase() {
    if (!useCase_) {
      useCase_ = std::make_unique<ExportDbcUseCase>(
          std::make_shared<DbcExportRegistry>(locator_), sync_);
    }
    return *useCase_;
  }

  DbcSyncResult exportTables(const std::vector<const DbcDefinition*>& definitions) {
    QFuture<DbcSyncResult> run = useCase().execute({definitions, out_.path().string(), {}});
    EXPECT_TRUE(pumpUntil([&] { return run.isFinished(); }, 120000));
    return run.result();
  }

  static std::vector<std::string> allTables() {
    std::vector<std::string> out;
    for (const auto& definition : dbcDefinitions()) out.push_back(definition.tableName);
    return out;
  }

  ServiceLocator locator_;
  std::shared_ptr<DbcSyncUtil> sync_;
  std::unique_ptr<ExportDbcUseCase> useCase_;
  TempDir out_{"dbc-export-out"};
};

TEST_F(ExportRoundTrip, EveryTableExportsTheRecordsItWasImportedFrom) {
  constexpr int kRecords = 7;
  // The currency type count reads the world's item table beside it.
  scratch_.copyWorldTable("item_template");
  ASSERT_NO_FATAL_FAILURE(importTables(allTables(), kRecords));

  QFuture<std::vector<DbcExportTable>> listed = useCase().loadTables();
  ASSERT_TRUE(pumpUntil([&] { return listed.isFinished(); }, 120000));
  const auto tables = listed.result();
  ASSERT_EQ(tables.size(), 61u);
  std::vector<const DbcDefinition*> definitions;
  for (const auto& table : tables) {
    SCOPED_TRACE(table.definition->tableName);
    EXPECT_FALSE(table.error) << dbcFailureText(table.error);
    EXPECT_EQ(table.recordCount, kRecords);
    definitions.push_back(table.definition);
  }

  const DbcSyncResult result = exportTables(definitions);
  for (const auto& error : result.errors) ADD_FAILURE() << error.toString();
  EXPECT_EQ(result.written, 61);
  EXPECT_EQ(result.skipped, 0);
  EXPECT_TRUE(result.success());
  for (const DbcDefinition* definition : definitions) {
    SCOPED_TRACE(definition->fileName());
    EXPECT_EQ(difference(*definition, dir_ / definition->fileName(), out_.path() / definition->fileName()), "");
  }
  // Nothing but the 61 files is left in the output directory.
  EXPECT_EQ(std::distance(fs::directory_iterator(out_.path()), fs::directory_iterator()), 61);
}

TEST_F(ExportRoundTrip, EveryFileExportsByteForByteAsItWasImported) {
  constexpr int kRecords = 14;
  scratch_.copyWorldTable("item_template");
  std::vector<const DbcDefinition*> definitions;
  const TempDir stored{"dbc-export-stored"};  // the files as the server keeps their values
  for (const auto& definition : dbcDefinitions()) {
    for (const bool asStored : {false, true}) {
      std::vector<gravik::DbcRecordValues> records;
      for (int r = 0; r < kRecords; ++r) {
        gravik::DbcRecordValues values;
        for (const auto& field : definition.schema.fields) values.push_back(exactValue(field, r, kRecords, asStored));
        records.push_back(std::move(values));
      }
      const fs::path to = (asStored ? stored.path() : dir_) / definition.fileName();
      gravik::DbcWriter(to.string(), definition.schema.format).write(records);
    }
    definitions.push_back(&definition);
  }
  DbcSyncUtil importing;
  const DbcSyncResult imported = run(importing);
  ASSERT_TRUE(imported.success()) << (imported.errors.empty() ? "" : imported.errors[0].toString());
  Database::instance().connect(std::make_shared<quib::MysqlDriver>(editorConfig(scratch_.name())), nullptr);

  const DbcSyncResult result = exportTables(definitions);
  for (const auto& error : result.errors) ADD_FAILURE() << error.toString();
  ASSERT_EQ(result.written, 61);
  for (const DbcDefinition* definition : definitions) {
    SCOPED_TRACE(definition->fileName());
    const fs::path source = stored.path() / definition->fileName();
    const fs::path exported = out_.path() / definition->fileName();
    EXPECT_EQ(difference(*definition, source, exported), "");
    EXPECT_TRUE(bytesOf(source) == bytesOf(exported));
  }
}

TEST_F(ExportRoundTrip, EditedRowsExportTheirEditsAndAFailedSwapKeepsTheOldFile) {
  ASSERT_NO_FATAL_FAILURE(importTables({"dbc_item_set", "dbc_lock"}, 4));
  admin_.exec("update zelk.dbc_item_set set `Name_lang_zhCN` = '改过的套装', `ItemID3` = 98765 where `ID` = 2");
  admin_.exec("delete from zelk.dbc_lock where `ID` = 3");
  const DbcDefinition& itemSet = definitionOf("dbc_item_set");
  const DbcDefinition& lock = definitionOf("dbc_lock");

  DbcSyncResult result = exportTables({&itemSet, &lock});
  ASSERT_TRUE(result.success()) << (result.errors.empty() ? "" : result.errors[0].toString());
  const fs::path itemSetFile = out_.path() / itemSet.fileName();
  {
    const gravik::DbcLoader loader(itemSetFile.string(), itemSet.schema.format);
    ASSERT_EQ(loader.header().recordCount, 4);
    const auto record = loader.getRecord(1);
    EXPECT_EQ(record.getInt(0), 2);
    int zhCN = -1;
    int item3 = -1;
    for (const auto& field : itemSet.schema.fields) {
      if (field.name == "Name_lang_zhCN") zhCN = field.index;
      if (field.name == "ItemID3") item3 = field.index;
    }
    ASSERT_GE(zhCN, 0);
    ASSERT_GE(item3, 0);
    EXPECT_EQ(record.getString(zhCN), "改过的套装");
    EXPECT_EQ(record.getInt(item3), 98765);
    const gravik::DbcLoader locks((out_.path() / lock.fileName()).string(), lock.schema.format);
    ASSERT_EQ(locks.header().recordCount, 3);
    EXPECT_EQ(locks.getRecord(2).getInt(0), 4);
  }

  // The new file cannot take the old one's place: the old one stays as it was.
  const auto before = bytesOf(itemSetFile);
  admin_.exec("update zelk.dbc_item_set set `ItemID3` = 1 where `ID` = 2");
  sync_->exportUtil().setRename([](const fs::path& from, const fs::path& to) {
    if (from.extension() == ".tmp") throw FileSystemException("cannot replace " + to.string());
    fs::rename(from, to);
  });
  result = exportTables({&itemSet});
  ASSERT_EQ(result.errors.size(), 1u);
  EXPECT_EQ(result.errors[0].stage, DbcSyncStage::committing);
  EXPECT_EQ(result.errors[0].fileName, "ItemSet.dbc");
  EXPECT_EQ(result.written, 0);
  EXPECT_EQ(bytesOf(itemSetFile), before);
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(out_.path())) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"ItemSet.dbc", "Lock.dbc"}));
}

}  // namespace
}  // namespace zelk::test
