// The import's LOAD DATA LOCAL path against the real server: the same table
// as the INSERT path for awkward values, and a clean fall-back to INSERT
// batches when the server refuses LOCAL.
#include <gtest/gtest.h>

#include <map>

#include "dbc_import_support.hpp"
#include "dbc_synthetic.hpp"
#include "infrastructure/dbc/dbc_import_worker.hpp"

namespace zelk::test {
namespace {

class QuietPort : public DbcImportWorkerPort {
 public:
  void sendControl() override {}
  void sendStatus(const std::string&, const std::string&, const std::optional<std::string>&) override {}
  void sendCount(const std::string&, int, int, long long, std::optional<long long>) override {}
  void sendResult(int w, int, const std::vector<DbcWorkerError>& e, bool) override {
    written = w;
    errors = e;
  }
  int written = -1;
  std::vector<DbcWorkerError> errors;
};

class LoadDataTest : public ImportTest {
 protected:
  // Runs the worker on this thread; returns the first error's text, empty when none.
  std::string importWith(bool localInfile, int expectedWritten) {
    DbcImportWorkerArguments a = workerArguments("1700000000000002", localInfile);
    QuietPort port;
    DbcImportControl control;
    runDbcImportWorker(a, port, control);
    EXPECT_EQ(port.written, expectedWritten);
    return port.errors.empty() ? "" : port.errors[0].message;
  }
  long long loadStatements() {
    return std::stoll(admin_.query("show global status like 'Com_load'").at(0).at(1).value_or("-1"));
  }
  std::string checksum(const std::string& table) {
    return admin_.query("checksum table zelk." + table).at(0).at(1).value_or("NULL");
  }
};

// Awkward strings in every string column, and the numbers that go wrong when
// written as text: floats that must read back as the same float (the ends of
// the range, denormals, seven to nine digits, -0.0), bit 31, the signed extremes.
std::vector<gravik::DbcRecordValues> awkwardRecords(const gravik::DbcSchema& schema) {
  auto records = syntheticRecords(schema, 24);
  std::vector<double> floats = {0.1, 1.14286, -1.14286, 1.0 / 3.0, 16777217.0, 1e-38};
  for (const RealCase& c : realCases()) {
    if (c.isFloat) floats.push_back(c.value);
  }
  const std::int64_t signedInts[] = {0x7fffffff, -0x80000000LL, -1, -2, 1, 0};
  const std::int64_t unsignedInts[] = {0xffffffffLL, 0x80000000LL, 0x7fffffff, 0xfffffffeLL, 1, 0};
  for (std::size_t r = 0; r < records.size(); ++r) {
    for (std::size_t k = 0; k < schema.fields.size(); ++k) {
      const auto& f = schema.fields[k];
      const std::size_t pick = (r + k) % 6;
      if (f.type == gravik::FieldType::float_) records[r][k] = floats[(r + k) % floats.size()];
      if (f.type == gravik::FieldType::int32) records[r][k] = signedInts[pick];
      if (f.type == gravik::FieldType::uint32) records[r][k] = unsignedInts[pick];
    }
  }
  return records;
}

TEST_F(LoadDataTest, FastPathFillsTheSameTableAsInsertBatches) {
  const char* tables[] = {"dbc_spell", "dbc_item", "dbc_talent", "dbc_spell_item_enchantment_condition"};
  for (const char* name : tables) {
    const auto& d = definitionOf(name);
    gravik::DbcWriter((dir_ / d.fileName()).string(), d.schema.format).write(awkwardRecords(d.schema));
  }
  ASSERT_EQ(importWith(false, 4), "");
  std::map<std::string, std::string> viaInsert;
  for (const char* name : tables) {
    viaInsert[name] = checksum(name);
    EXPECT_EQ(dbcTableDifferences(admin_, definitionOf(name), awkwardRecords(definitionOf(name).schema)), "")
        << "INSERT batches";
  }
  dropDbcTables(admin_);

  // MySQL turns local_infile off by default, MariaDB on: the fast path needs it on.
  const std::string before = admin_.scalar("select @@global.local_infile").value_or("1");
  admin_.exec("set global local_infile = 1");
  struct Restore {
    AdminConnection& admin;
    std::string value;
    ~Restore() { admin.exec("set global local_infile = " + value); }
  } restore{admin_, before};
  const long long loadsBefore = loadStatements();
  ASSERT_EQ(importWith(true, 4), "");
  EXPECT_EQ(loadStatements() - loadsBefore, 4);  // each file went through LOAD DATA
  for (const char* name : tables) {
    EXPECT_EQ(checksum(name), viaInsert[name]) << name;
    EXPECT_EQ(rowCount(name), 24) << name;
    EXPECT_EQ(dbcTableDifferences(admin_, definitionOf(name), awkwardRecords(definitionOf(name).schema)), "")
        << "LOAD DATA";
  }
  EXPECT_EQ(leftoverTables(), std::vector<std::string>{});
}

TEST_F(LoadDataTest, RefusedByTheServerFallsBackToInsertBatches) {
  const auto& spell = definitionOf("dbc_spell");
  writeSyntheticFile(dir_, spell, 3);
  ASSERT_EQ(importWith(true, 1), "");  // an old table to replace

  writeSyntheticFile(dir_, spell, 30, 1);
  writeSyntheticFile(dir_, definitionOf("dbc_map"), 5);
  const std::string expected = [&] {
    EXPECT_EQ(importWith(false, 2), "");
    return checksum("dbc_spell");
  }();
  writeSyntheticFile(dir_, spell, 3);
  ASSERT_EQ(importWith(true, 2), "");
  writeSyntheticFile(dir_, spell, 30, 1);

  const std::string before = admin_.scalar("select @@global.local_infile").value_or("1");
  admin_.exec("set global local_infile = 0");
  struct Restore {
    AdminConnection& admin;
    std::string value;
    ~Restore() { admin.exec("set global local_infile = " + value); }
  } restore{admin_, before};
  const long long loadsBefore = loadStatements();
  EXPECT_EQ(importWith(true, 2), "");
  EXPECT_EQ(checksum("dbc_spell"), expected);
  EXPECT_EQ(rowCount("dbc_spell"), 30);
  EXPECT_EQ(rowCount("dbc_map"), 5);
  // Refused once; the run's other file went straight to INSERT batches.
  EXPECT_LE(loadStatements() - loadsBefore, 1);
  EXPECT_EQ(leftoverTables(), std::vector<std::string>{});
}

}  // namespace
}  // namespace zelk::test
