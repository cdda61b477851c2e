// The list reads of an editable table over its declared spec, with the zhCN
// locale join: the statements with the locale switch on and off, and the
// rows and counts against the server (creature_template of the fixture),
// LIKE texts matched literally and count and pages agreeing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "database/database.hpp"
#include "di/service_locator.hpp"
#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"
#include "infrastructure/database/locale_query_settings.hpp"
#include "quib/recording_driver.hpp"
#include "quib_mysql/mysql_config.hpp"
#include "quib_mysql/mysql_driver.hpp"
#include "repository/table_list_repository.hpp"
#include "support/editor_config.hpp"
#include "support/test_database.hpp"

namespace {

using namespace zelk;
using quib::Value;

// Each entry gives the member, its column, its kind and its default. ZELK_RECORD and the longer
// list below are both fed from it, so a field added here reaches the record and the brief row
// alike, and creatureList() then needs the column too.
#define SAMPLE_CREATURE_FIELDS(F) \
  F(entry, "entry", Int, 0)       \
  F(name, "name", Text, "")       \
  F(subName, "subname", Text, "") \
  F(minLevel, "minlevel", Int, 1) \
  F(maxLevel, "maxlevel", Int, 1)
ZELK_RECORD(SampleCreatureEntity, SAMPLE_CREATURE_FIELDS);

// The two extra names equal the aliases selected in creatureList(). Their empty defaults are what
// a brief row shows when the statement did not select them.
#define SAMPLE_BRIEF_CREATURE_FIELDS(F)   \
  SAMPLE_CREATURE_FIELDS(F)               \
  F(localeName, "localeName", Text, "")   \
  F(localeSubName, "localeSubName", Text, "")
ZELK_LIST_ROW(BriefSampleCreatureEntity, SAMPLE_BRIEF_CREATURE_FIELDS);

// The number is filtered as text as well, since it is what a user types: " 7 " is bound as 7 and
// "0x10" as 16.
#define SAMPLE_CREATURE_FILTER_FIELDS(F) F(entry, Text) F(name, Text) F(subName, Text)
ZELK_FILTER(SampleCreatureFilter, SAMPLE_CREATURE_FILTER_FIELDS);

using Filter = SampleCreatureFilter;

// Each condition carries its column twice. The prefixed form serves statements that use the alias,
// the bare form serves a count on the plain table, which has no alias to refer to. The locale
// conditions add a third column that is searched while the join is present.
LookupSpec<Filter> creatureList() {
  return {
      .table = "creature_template",
      .alias = "ct",
      .briefColumns = {"ct.entry", "ct.name", "ct.subname", "ct.minlevel", "ct.maxlevel"},
      .conditions = {idCondition(&Filter::entry, "ct.entry", "entry"),
                     localeLikeCondition(&Filter::name, "ct.name", "ctl.Name", "name"),
                     localeLikeCondition(&Filter::subName, "ct.subname", "ctl.Title", "subname")},
      .pageOrder = "ct.entry",
      .localeJoin = LocaleJoin{.table = "creature_template_locale as ctl",
                               .on = {{"ct.entry", "ctl.entry"}},
                               .localeColumn = "ctl.locale"},
      .localeColumns = {"ctl.Name as localeName", "ctl.Title as localeSubName"},
  };
}

// The base takes two specs: the first drives the operations by key, the second the count and the
// pages.
class SampleCreatureRepository
    : public TableListRepository<SampleCreatureEntity, std::int64_t, BriefSampleCreatureEntity, Filter> {
 public:
  SampleCreatureRepository()
      : TableListRepository({.table = "creature_template", .keyColumn = "entry"}, creatureList()) {}
  ZELK_TABLE_OPERATIONS(getCreature, storeCreature, updateCreature, destroyCreature)
  ZELK_LOOKUP_COUNT(countCreatures)
  ZELK_LOOKUP_PAGE(getBriefCreatures)
};

// Registers the settings with the service locator for the lifetime of a fixture. The object is
// shared, so set() also reaches a repository that was built earlier, as both tests that flip the
// switch midway rely on.
class LocaleSwitch {
 public:
  LocaleSwitch() { ServiceLocator::instance().registerSingleton(settings_); }
  ~LocaleSwitch() { ServiceLocator::instance().reset(); }
  void set(bool on) { settings_->setEnabled(on); }

 private:
  // Initialised before the constructor body runs, so the registration there gets a live object.
  std::shared_ptr<LocaleQuerySettings> settings_ = std::make_shared<LocaleQuerySettings>();
};

// Expected bindings are compared as Value, so numbers are built from std::int64_t and texts from
// std::string.
Value i(std::int64_t v) { return Value{v}; }
Value s(const char* v) { return Value{std::string(v)}; }

// Needs no server: the recording driver stands in for the connection, and its log gives the text
// and bindings of what was sent.
class TableListSqlTest : public ::testing::Test {
 protected:
  void SetUp() override { Database::instance().connect(driver_, nullptr); }
  void TearDown() override { Database::instance().disconnect(); }

  std::shared_ptr<quib::test::RecordingDriver> driver_ = std::make_shared<quib::test::RecordingDriver>();
  LocaleSwitch locale_;
};

TEST_F(TableListSqlTest, StatementsFollowTheLocaleSwitch) {
  SampleCreatureRepository creatures;
  // The part shared by the two page cases with locales on. The locale is tested in the join
  // condition and not in a where clause, which would drop the creatures that have no zhCN row. Its
  // placeholder comes first in the text, so zhCN is the first binding.
  const std::string pageOn =
      "select ct.entry, ct.name, ct.subname, ct.minlevel, ct.maxlevel, ctl.Name as localeName, ctl.Title as "
      "localeSubName from creature_template as ct left join creature_template_locale as ctl on ct.entry = ctl.entry "
      "and ctl.locale = ?";
  // The call is stored and runs later in the loop, after the switch has been set for its case.
  struct Case {
    const char* what;
    bool on;
    std::function<void()> call;
    std::string sql;
    std::vector<Value> bindings;
  };
  // Page 2 at 50 rows a page gives limit 50 and offset (2 - 1) * 50 = 50. In LIKE texts a
  // backslash goes before %, _ and the backslash itself, so 50%_off is bound as %50\%\_off%, once
  // for the base column and once for the locale column.
  const std::vector<Case> cases = {
      {"page, on, no filter: the join without a condition", true,
       [&] { creatures.getBriefCreatures(Filter{}, 2); },
       pageOn + " order by ct.entry asc limit ? offset ?",
       {s("zhCN"), i(50), i(50)}},
      {"page, on, name and title: base or locale column, zhCN bound first", true,
       [&] { creatures.getBriefCreatures(Filter{.entry = " 7 ", .name = "50%_off", .subName = "a\\b"}, 1); },
       pageOn + " where ct.entry = ? and (ct.name like ? or ctl.Name like ?) and (ct.subname like ? or ctl.Title "
                "like ?) order by ct.entry asc limit ? offset ?",
       {s("zhCN"), i(7), s("%50\\%\\_off%"), s("%50\\%\\_off%"), s("%a\\\\b%"), s("%a\\\\b%"), i(50), i(0)}},
      {"page, off: no join, no locale columns", false,
       [&] { creatures.getBriefCreatures(Filter{.name = "x"}, 1); },
       "select ct.entry, ct.name, ct.subname, ct.minlevel, ct.maxlevel from creature_template as ct where ct.name "
       "like ? order by ct.entry asc limit ? offset ?",
       {s("%x%"), i(50), i(0)}},
      {"count, on, name given: the aliased table with the join", true,
       [&] { creatures.countCreatures(Filter{.entry = "1", .name = "x"}); },
       "select COUNT(*) as aggregate from creature_template as ct left join creature_template_locale as ctl on "
       "ct.entry = ctl.entry and ctl.locale = ? where ct.entry = ? and (ct.name like ? or ctl.Name like ?)",
       {s("zhCN"), i(1), s("%x%"), s("%x%")}},
      {"count, on, only the entry: the plain table", true,
       [&] { creatures.countCreatures(Filter{.entry = "0x10"}); },
       "select COUNT(*) as aggregate from creature_template where entry = ?",
       {i(16)}},
      {"count, off, name and title: the plain table with unprefixed columns", false,
       [&] { creatures.countCreatures(Filter{.name = "x", .subName = "y"}); },
       "select COUNT(*) as aggregate from creature_template where name like ? and subname like ?",
       {s("%x%"), s("%y%")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    locale_.set(c.on);
    // Emptied for each case, so the size check below proves that the call sent exactly one
    // statement and that reading the first entry is valid.
    driver_->log.clear();
    c.call();
    ASSERT_EQ(driver_->log.size(), 1u);
    EXPECT_EQ(driver_->log[0].sql, c.sql);
    EXPECT_EQ(driver_->log[0].bindings, c.bindings);
  }
}

class TableListDbTest : public ::testing::Test {
 protected:
  // The scratch database must exist before the connection, whose configuration carries its name.
  void SetUp() override {
    scratch_ = std::make_unique<test::ScratchDatabase>(
        std::vector<std::string>{"creature_template", "creature_template_locale"});
    const std::string db = "`" + scratch_->name() + "`.";
    // The neighbours are traps for unescaped wildcards: as a raw pattern 50%_off would match
    // 900001, 900002 and 900003, and c_d would match cxd too. The four backslashes become two in
    // the SQL text and one in the stored name.
    scratch_->admin().exec("INSERT INTO " + db +
                           "creature_template (entry, name, subname) VALUES (900001, '50%_off', ''), "
                           "(900002, '50x_off', ''), (900003, '50%xoff', ''), (900004, 'a\\\\b', 'c_d'), "
                           "(900005, 'ab', 'cxd'), (900006, 'plain', '')");
    // The deDE name contains the very text searched for below, so 900005 would turn up if the join
    // ignored the locale.
    scratch_->admin().exec("INSERT INTO " + db +
                           "creature_template_locale (entry, locale, Name, Title) VALUES "
                           "(900006, 'zhCN', '暴风%城卫兵', '卫兵_长'), (900005, 'deDE', '暴风%城', '')");
    Database::instance().connect(std::make_shared<quib::MysqlDriver>(test::editorConfig(scratch_->name())), nullptr);
  }
  void TearDown() override { Database::instance().disconnect(); }

  // The entries of every page of the filter, with the count, for both to be compared.
  std::vector<std::int64_t> allPages(const SampleCreatureRepository& repo, const Filter& filter) {
    std::vector<std::int64_t> out;
    // Stops at the first page that is not full. A total that is a multiple of the page size costs
    // one more, empty page: 100 rows are read as 50, 50 and 0.
    for (std::int64_t page = 1;; ++page) {
      const auto rows = repo.getBriefCreatures(filter, page);
      for (const auto& row : rows) out.push_back(row.entry);
      if (rows.size() < static_cast<std::size_t>(RepositoryMixin::pageSize)) break;
    }
    return out;
  }

  // TearDown disconnects before the members are destroyed, so the connection is closed before the
  // scratch database object goes.
  std::unique_ptr<test::ScratchDatabase> scratch_;
  LocaleSwitch locale_;
};

TEST_F(TableListDbTest, LikeTextsMatchLiterallyAndCountAgreesWithThePages) {
  SampleCreatureRepository creatures;
  struct Case {
    Filter filter;
    std::vector<std::int64_t> entriesOff;
    std::vector<std::int64_t> entriesOn;
  };
  // The last two filters test the number parsing: an ideographic space before the digits is
  // ignored, and a value beyond the 64-bit range finds nothing and does not throw.
  const std::vector<Case> cases = {
      {Filter{.name = "50%_off"}, {900001}, {900001}},
      {Filter{.name = "a\\b"}, {900004}, {900004}},
      {Filter{.subName = "c_d"}, {900004}, {900004}},
      // Only the zhCN row is joined: the deDE name of 900005 is never searched.
      {Filter{.name = "暴风%城"}, {}, {900006}},
      {Filter{.subName = "卫兵_长"}, {}, {900006}},
      {Filter{.entry = "\u3000" "900006"}, {900006}, {900006}},
      {Filter{.entry = "99999999999999999999"}, {}, {}},
  };
  for (bool on : {false, true}) {
    locale_.set(on);
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(on ? "on: " : "off: ") + c.filter.name + c.filter.subName + c.filter.entry);
      const auto entries = allPages(creatures, c.filter);
      EXPECT_EQ(entries, on ? c.entriesOn : c.entriesOff);
      // Count and pages are separate statements, which may even read from different tables, so
      // their agreement has to be checked for every filter.
      EXPECT_EQ(creatures.countCreatures(c.filter), static_cast<std::int64_t>(entries.size()));
    }
    // The whole table: the count runs without the join and still agrees.
    EXPECT_EQ(creatures.countCreatures(Filter{}), static_cast<std::int64_t>(allPages(creatures, Filter{}).size()));
  }
}

// One repository object serves the whole test, so the switch has to take effect at the next call,
// not at construction.
TEST_F(TableListDbTest, LocaleColumnsComeOnlyWhileLocalesAreOn) {
  SampleCreatureRepository creatures;
  const Filter plain{.name = "plain"};
  locale_.set(true);
  auto rows = creatures.getBriefCreatures(plain, 1);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].localeName, "暴风%城卫兵");
  EXPECT_EQ(rows[0].localeSubName, "卫兵_长");
  // A creature without a zhCN row lists with empty locale texts.
  rows = creatures.getBriefCreatures(Filter{.entry = "900005"}, 1);
  // The row itself must still be there: the left join finds no zhCN partner for 900005, and the
  // missing name reads as an empty text.
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].localeName, "");
  locale_.set(false);
  rows = creatures.getBriefCreatures(plain, 1);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].localeName, "");
  // The table operations come with it.
  EXPECT_EQ(creatures.getCreature(900006)->name, "plain");
}

}  // namespace
