// The spell repository against the real server: the list with its icon join
// and filters (ID texts, names matched literally in Chinese and English), the
// paging, and every write with its exception texts and the re-key of a store.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dbc_table_db_support.hpp"
#include "infrastructure/errors/zelk_exception.hpp"
#include "repository/spell/spell_repository.hpp"
#include "support/fresh_write.hpp"

namespace zelk::test {
namespace {

// Runs SpellRepository against a live database, starting every fixture test from the same four
// spells and one icon row. spell() builds the records, SetUp() stores them through the repository
// itself, and find() checks a filtered list against its count. Raw SQL through admin_ creates
// states that the tests do not build through the repository, such as 96 extra rows or the highest
// possible key. The write test is one sequence in which later keys depend on the earlier steps, so
// its statements cannot be reordered freely.
SpellEntity spell(std::int64_t id, std::string en, std::string zh, std::int64_t icon = 0) {
  SpellEntity s{};
  s.id = id;
  s.nameLangEnUS = std::move(en);
  s.nameLangZhCN = std::move(zh);
  s.spellIconID = icon;
  s.nameSubtextLangEnUS = "Rank 1";
  s.descriptionLangZhCN = "造成伤害";
  return s;
}

std::vector<std::int64_t> ids(const std::vector<BriefSpellEntity>& rows) {
  std::vector<std::int64_t> out;
  for (const auto& r : rows) out.push_back(r.id);
  return out;
}

// Returns the exception's text so that a test can compare the exact message. A call that throws
// nothing gives "no failure", which makes the comparison fail visibly rather than pass.
template <class F>
std::string spellFailure(F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "no failure";
}

class SpellRepositoryDbTest : public DbcTableDbTest {
 protected:
  void SetUp() override {
    DbcTableDbTest::SetUp();
    // A fatal assertion inside a helper leaves just that helper. This wrapper makes SetUp() stop
    // too, so no rows are added to tables that were not emptied.
    ASSERT_NO_FATAL_FAILURE(emptyTables({"dbc_spell", "dbc_spell_icon"}));
    // Backslashes are escaped twice: C++ turns four into two, and the SQL string literal turns
    // those two into the one expected in the path.
    admin_.exec("insert into zelk.dbc_spell_icon (`ID`, `TextureFilename`) values (1, 'Interface\\\\Icons\\\\Fire')");
    // The names are decoys for the search "50%_". If % acted as a wildcard, "505_off" would match
    // as well; if _ did, "50%Aoff" would. Spell 45 points at icon 7, which does not exist, to
    // exercise the join without a partner.
    for (const auto& s : {spell(42, "Fireball", "火球术", 1), spell(43, "50%_off", ""), spell(44, "505_off", "a\\b"),
                          spell(45, "x", "50%Aoff", 7)}) {
      // The returned key must equal the requested one, since a taken key would be replaced by
      // another.
      EXPECT_EQ(repo_.storeSpell(s, test::freshWrite()), s.id);
    }
  }

  std::vector<std::int64_t> find(std::string id, std::string name) {
    const SpellFilter filter{.id = std::move(id), .name = std::move(name)};
    const auto rows = repo_.getBriefSpells(filter, 1);
    // Row count and total agree because the fixture's rows fit on the first page; a find()
    // matching more than 50 rows would fail here.
    EXPECT_EQ(repo_.countSpells(filter), static_cast<std::int64_t>(rows.size()));
    return ids(rows);
  }

  SpellRepository repo_;
};

TEST_F(SpellRepositoryDbTest, ListsWithTheIconPathAndFiltersByIdAndName) {
  EXPECT_EQ(repo_.countSpells(), 4);
  const auto rows = repo_.getBriefSpells(std::nullopt, 1);
  ASSERT_EQ(ids(rows), (std::vector<std::int64_t>{42, 43, 44, 45}));
  EXPECT_EQ(rows[0].textureFilename, "Interface\\Icons\\Fire");
  EXPECT_EQ(rows[0].displayName(), "火球术");
  EXPECT_EQ(rows[0].displaySubtext(), "Rank 1");
  EXPECT_EQ(rows[0].displayDescription(), "造成伤害");
  EXPECT_EQ(rows[1].displayName(), "50%_off");
  EXPECT_EQ(rows[3].textureFilename, "");  // icon 7 has no row

  struct Case {
    std::string id, name;
    std::vector<std::int64_t> found;
  };
  // An ID text is trimmed and may be hexadecimal: 0x2A is 2 * 16 + 10 = 42. An empty text means no
  // filter, yet blanks, letters or a number too large for 64 bits match nothing instead of listing
  // everything. Both boxes must hold at once: "off" occurs in 43, 44 and 45, and the ID 43 narrows
  // that to one.
  for (const auto& c : std::vector<Case>{{" 42 ", "", {42}},
                                         {"0x2A", "", {42}},
                                         {"abc", "", {}},
                                         {"  ", "", {}},
                                         {"99999999999999999999", "", {}},
                                         {"", "50%_", {43}},
                                         {"", "\\", {44}},
                                         {"", "火球", {42}},
                                         {"", "fireBALL", {42}},
                                         {"43", "off", {43}},
                                         {"44", "Fire", {}}}) {
    SCOPED_TRACE(c.id + " / " + c.name);
    EXPECT_EQ(find(c.id, c.name), c.found);
  }
}

TEST_F(SpellRepositoryDbTest, PagesByFifty) {
  std::string values;
  // Builds "(100), (101), ..." up to 195, which is 96 rows; with the fixture's four the table
  // holds exactly two pages of 50.
  for (int id = 100; id < 196; ++id) values += (values.empty() ? "(" : ", (") + std::to_string(id) + ")";
  admin_.exec("insert into zelk.dbc_spell (`ID`) values " + values);
  EXPECT_EQ(repo_.countSpells(SpellFilter{}), 100);
  EXPECT_EQ(repo_.getBriefSpells(std::nullopt, 1).size(), 50u);
  const auto second = repo_.getBriefSpells(SpellFilter{}, 2);
  ASSERT_EQ(second.size(), 50u);
  // Page one holds 42 to 45 and then 46 of the new rows, 100 to 145, so page two begins at 146.
  EXPECT_EQ(second.front().id, 146);
  EXPECT_TRUE(repo_.getBriefSpells(std::nullopt, 3).empty());
}

TEST_F(SpellRepositoryDbTest, WritesByKeyWithTheirTexts) {
  auto fireball = *repo_.getSpell(42);
  EXPECT_EQ(fireball, spell(42, "Fireball", "火球术", 1));
  EXPECT_FALSE(repo_.getSpell(41));

  // A taken key is stored under the next one, and that key is returned.
  EXPECT_EQ(repo_.storeSpell(spell(42, "Again", ""), test::freshWrite()), 46);
  // Keys 43 to 45 are taken as well, so the new key is one past the highest: 45 + 1 = 46.
  EXPECT_EQ(repo_.getSpell(46)->nameLangEnUS, "Again");
  EXPECT_EQ(repo_.getSpell(42)->nameLangEnUS, "Fireball");
  EXPECT_EQ(spellFailure([&] { repo_.storeSpell(spell(0, "zero", ""), test::freshWrite()); }), "primary key must be assigned before store");

  // The smallest signed 32-bit value, to show that it survives the round trip through the column.
  fireball.manaCost = -2147483648LL;
  repo_.updateSpell(42, fireball, test::freshWrite());
  EXPECT_EQ(repo_.getSpell(42)->manaCost, -2147483648LL);
  repo_.updateSpell(42, fireball, test::freshWrite());  // unchanged still matches its row
  // The first argument selects the stored row and the record's id is its new key. Here row 43
  // would become 42, which is taken.
  EXPECT_EQ(spellFailure([&] { repo_.updateSpell(43, fireball, test::freshWrite()); }), "duplicate key in zelk.dbc_spell");
  EXPECT_EQ(spellFailure([&] { repo_.updateSpell(999, spell(999, "", ""), test::freshWrite()); }), "zelk.dbc_spell record not found");
  repo_.updateSpell(42, copyWith(fireball, [](auto& s) { s.id = 50; }), test::freshWrite());  // moves the row
  EXPECT_FALSE(repo_.getSpell(42));

  // After the move 50 is the highest key, so the copy gets 51 and differs from its source in the
  // key alone.
  const auto copied = repo_.copySpell(50, test::freshWrite());
  EXPECT_EQ(copied, 51);
  EXPECT_EQ(*repo_.getSpell(copied), copyWith(fireball, [](auto& s) { s.id = 51; }));
  EXPECT_EQ(spellFailure([&] { repo_.copySpell(999, test::freshWrite()); }), "record not found");

  EXPECT_EQ(repo_.createSpell(), SpellEntity{.id = 52});
  repo_.destroySpell(51, test::freshWrite());
  EXPECT_FALSE(repo_.getSpell(51));
  EXPECT_EQ(spellFailure([&] { repo_.destroySpell(51, test::freshWrite()); }), "zelk.dbc_spell record not found");

  admin_.exec("delete from zelk.dbc_spell");
  EXPECT_EQ(repo_.createSpell().id, 1);
  // 2147483647 is the largest signed 32-bit integer, so no next key is left to propose.
  admin_.exec("insert into zelk.dbc_spell (`ID`) values (2147483647)");
  EXPECT_EQ(spellFailure([&] { repo_.createSpell(); }), "primary key exhausted: zelk.dbc_spell.ID");
  EXPECT_EQ(repo_.dbcLocaleTableName(), "zelk.dbc_spell");
}

// A plain TEST without the fixture, so nothing here opens a connection.
TEST(SpellRepositoryUnconnected, FailsBeforeAnySql) {
  // The Database instance is shared by the whole process, and an earlier test may have left it
  // connected.
  Database::instance().disconnect();
  EXPECT_THROW(SpellRepository().countSpells(), DatabaseNotConnectedException);
  EXPECT_THROW(SpellRepository().getSpell(1), DatabaseNotConnectedException);
}

}  // namespace
}  // namespace zelk::test
