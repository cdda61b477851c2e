// Every copy path against the server: the list copies, the tab copies, the gossip option copy and the DBC
// record copies, each of a row whose text holds bytes that are not UTF-8 (read as U+FFFD). The copy holds
// the source row's stored bytes in every column but the ones the copy gives a new value (its number), and
// the source row is left as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "app_dbc_table/dbc_table_db_support.hpp"
#include "repository/creature/creature_equip_template_repository.hpp"
#include "repository/creature/creature_quest_item_repository.hpp"
#include "repository/creature/creature_template_repository.hpp"
#include "repository/creature/creature_template_resistance_repository.hpp"
#include "repository/creature/creature_template_spell_repository.hpp"
#include "repository/dbc_achievement/achievement_repository.hpp"
#include "repository/dbc_achievement/area_table_repository.hpp"
#include "repository/game_object/game_object_quest_item_repository.hpp"
#include "repository/game_object/game_object_template_repository.hpp"
#include "repository/item/item_template_repository.hpp"
#include "repository/loot/loot_template_repositories.hpp"
#include "repository/quest/quest_template_repository.hpp"
#include "repository/scripting/condition_repository.hpp"
#include "repository/scripting/smart_script_repository.hpp"
#include "repository/spell/spell_repository.hpp"
#include "repository/spell_server/spell_group_repository.hpp"
#include "repository/spell_server/spell_linked_spell_repository.hpp"
#include "repository/text/gossip_menu_option_repository.hpp"
#include "repository/text/gossip_menu_repository.hpp"
#include "repository/text/page_text_repository.hpp"
#include "support/fresh_write.hpp"

namespace zelk::test {
namespace {

// The separator goes in only once out holds text, so {"x", "y"} with " AND " gives "x AND y" and
// an empty list gives "". Empty parts at the front leave no separator behind.
std::string joined(const std::vector<std::string>& parts, const std::string& separator) {
  std::string out;
  for (const auto& part : parts) out += (out.empty() ? "" : separator) + part;
  return out;
}

// Turns one key cell into decimal text. Both 64-bit integer alternatives are taken; another
// alternative fails the test and yields "", which then matches no real key.
std::string valueText(const quib::Value& value) {
  return std::visit(
      [](const auto& x) -> std::string {
        using T = std::decay_t<decltype(x)>;
        // The choice has to be made at compile time: std::visit instantiates this lambda for every
        // alternative, and std::to_string does not compile for one that is not a number.
        if constexpr (std::is_same_v<T, std::int64_t> || std::is_same_v<T, std::uint64_t>) {
          return std::to_string(x);
        } else {
          // ADD_FAILURE records the failure and carries on, so it can stand in a function that
          // returns a value; the ASSERT_ macros need one that returns void.
          ADD_FAILURE() << "a key column that is not an integer";
          return "";
        }
      },
      value);
}

// "`a` = 'x' AND `b` = 'y'" over the key columns and their values.
std::string whereOf(const std::vector<std::string>& columns, const std::vector<std::string>& values) {
  // Columns and values are paired by position, and values is indexed unchecked, so it needs an
  // entry for each column in the same order. Nothing is escaped: the values are expected to be the
  // digits of integer keys.
  std::vector<std::string> parts;
  for (std::size_t i = 0; i < columns.size(); ++i) parts.push_back("`" + columns[i] + "` = '" + values[i] + "'");
  return joined(parts, " AND ");
}

// Flattens a repository's key to text, so that keys of different types fit the one signature of
// CopyCase::copy. keyFrom() is the way back.
template <class Key>
std::vector<std::string> keyValues(const Key& key) {
  if constexpr (std::is_integral_v<Key>) {
    return {std::to_string(key)};
  } else {
    std::vector<std::string> out;
    // The column name is dropped here, so the order of toJson() has to be that of keyColumns();
    // whereOf() would otherwise set a value against the wrong column.
    for (const auto& [column, value] : key.toJson()) out.push_back(valueText(value));
    return out;
  }
}

using KeyText = std::vector<std::string>;

// Rebuilds the typed key from the texts firstKey() read: a plain integer key from the first text
// alone, a compound key by way of its JSON form. at() throws on a missing value instead of reading
// past the end.
template <class Key>
Key keyFrom(const std::vector<std::string>& columns, const KeyText& values) {
  if constexpr (std::is_integral_v<Key>) {
    return std::stoll(values.at(0));
  } else {
    RowMap json;
    for (std::size_t i = 0; i < columns.size(); ++i) {
      // Every value goes in as a signed 64-bit integer, so a key text that is not a number, such
      // as the "NULL" of firstKey(), makes std::stoll throw.
      json.emplace_back(columns[i], quib::Value{std::int64_t{std::stoll(values.at(i))}});
    }
    return Key::fromJson(json);
  }
}

// One copy path described without its repository type, so that cases of many repositories fit one
// vector and one loop can run them all.
struct CopyCase {
  std::string name;
  std::string table;                 // bare; a dbc_ table lives in the zelk schema
  // The text after SET in an UPDATE, literals included. When it is empty the row is copied with
  // the content it already has.
  std::string set;                   // assignments made to the source row first
  std::vector<std::string> hexOf;    // texts whose stored bytes are also checked by value
  // These columns are left out of the comparison of source and copy; a column missing here that
  // the copy does renumber shows up as a difference.
  std::vector<std::string> changed;  // the columns the copy gives a new value
  // An SQL condition put after WHERE; "1" is true for every row. A case narrows it when only some
  // rows suit as a source, as the page text case does with `NextPageID` = 0.
  std::string pick = "1";            // which rows may be the source (the first by key is taken)
  // Their order is also the order of the values in each KeyText of the case.
  std::vector<std::string> keyColumns;
  // Copies the row of the key given (its key columns' values) and answers the copy's key.
  std::function<KeyText(const KeyText&)> copy;
};

// Binds a repository type to a case. Repo is named by the caller, and its KeyType fixes the
// signature of copy, so the generic lambdas of copyCases() receive a const repository and a typed
// key while the test sees only texts.
template <class Repo>
CopyCase copyCase(std::string name, std::string table, std::string set, std::vector<std::string> hexOf,
                  std::vector<std::string> changed,
                  std::function<typename Repo::KeyType(const Repo&, const typename Repo::KeyType&)> copy,
                  std::string pick = "1") {
  using Key = typename Repo::KeyType;
  const std::vector<std::string> keys = Repo().keyColumns();
  // The key columns are stored in the case and captured by the lambda as well, since the case may
  // be moved or copied about. Each call makes its own Repo, converts the source texts to a key,
  // copies, and converts the new key back to texts.
  return {.name = std::move(name),
          .table = std::move(table),
          .set = std::move(set),
          .hexOf = std::move(hexOf),
          .changed = std::move(changed),
          .pick = std::move(pick),
          .keyColumns = keys,
          .copy = [keys, copy](const KeyText& source) { return keyValues(copy(Repo(), keyFrom<Key>(keys, source))); }};
}

// Helpers that read the tables with plain SQL over admin_ and not through the repositories under
// test, so what a repository makes of a text cannot colour the comparison.
class CopyKeepsStoredBytesTest : public DbcTableDbTest {
 protected:
  // Qualifies a bare name: dbc_spell becomes zelk.`dbc_spell`, while page_text is looked up in the
  // scratch schema of this test.
  std::string table(const std::string& name) const {
    return name.starts_with("dbc_") ? "zelk.`" + name + "`" : "`" + scratch_.name() + "`.`" + name + "`";
  }
  // The same choice of schema as table(), but unquoted, because information_schema compares it as
  // a string value and not as an identifier.
  std::string schemaOf(const std::string& name) const { return name.starts_with("dbc_") ? "zelk" : scratch_.name(); }
  // Names in ordinal order, which is the order SELECT * returns the cells in. The test relies on
  // this when it uses one index for names[i] and the cells of a row.
  std::vector<std::string> columns(const std::string& name) {
    std::vector<std::string> out;
    for (const auto& row :
         admin_.query("SELECT COLUMN_NAME FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = '" + schemaOf(name) +
                      "' AND TABLE_NAME = '" + name + "' ORDER BY ORDINAL_POSITION")) {
      out.push_back(row.at(0).value_or(""));
    }
    return out;
  }
  std::vector<Row> rowsWhere(const std::string& name, const std::string& where) {
    return admin_.query("SELECT * FROM " + table(name) + " WHERE " + where);
  }
  // Reads a text as the hex digits of its stored bytes, two for each byte. The digits are plain
  // ASCII, so no character conversion on the way to the client can alter what is compared.
  std::string hex(const std::string& name, const std::string& column, const std::string& where) {
    return admin_.scalar("SELECT HEX(`" + column + "`) FROM " + table(name) + " WHERE " + where).value_or("NULL");
  }
  // The fallback of -1 is a count no table can have.
  long long rows(const std::string& name) {
    return std::stoll(admin_.scalar("SELECT COUNT(*) FROM " + table(name)).value_or("-1"));
  }
  // The key of the first row by key among the pick.
  KeyText firstKey(const CopyCase& c) {
    std::vector<std::string> quoted;
    for (const auto& column : c.keyColumns) quoted.push_back("`" + column + "`");
    // Ordering by the whole key makes the choice repeatable: the same data gives the same source
    // row on each run.
    const auto first = admin_.query("SELECT " + joined(quoted, ", ") + " FROM " + table(c.table) + " WHERE " + c.pick +
                                    " ORDER BY " + joined(quoted, ", ") + " LIMIT 1");
    // An empty key tells the caller that no row met the pick; the test asserts on it before
    // building a WHERE from it.
    if (first.empty()) return {};
    KeyText out;
    for (const auto& value : first.front()) out.push_back(value.value_or("NULL"));
    return out;
  }
};

// The bytes ED A0 80 follow the three-byte pattern of UTF-8 but would give U+D800, a surrogate,
// which UTF-8 does not allow. The value is an SQL hex literal and goes into a SET text without
// quotes.
const std::string kSurrogate = "X'EDA080'";
// ED B0 80 would give U+DC00, likewise a surrogate. Having a second value lets a case fill two
// columns differently, so a copy that mixed them up would show.
const std::string kOtherSurrogate = "X'EDB080'";

// The table of copy paths. Where a key has several columns, only the one the copy renumbers is
// listed as changed, so the rest of the key is compared too; the area copy lists two, as its
// AreaBit also gets a new value.
std::vector<CopyCase> copyCases() {
  return {
      // list copies
      copyCase<CreatureTemplateRepository>(
          "creature list copy", "creature_template", "`name` = " + kSurrogate + ", `subname` = " + kOtherSurrogate,
          {"name", "subname"}, {"entry"}, [](auto& r, auto k) { return r.copyCreatureTemplate(k, test::freshWrite()); }),
      copyCase<ItemTemplateRepository>(
          "item list copy", "item_template", "`name` = " + kSurrogate + ", `description` = " + kOtherSurrogate,
          {"name", "description"}, {"entry"}, [](auto& r, auto k) { return r.copyItemTemplate(k, test::freshWrite()); }),
      copyCase<GameObjectTemplateRepository>("game object list copy", "gameobject_template", "`name` = " + kSurrogate,
                                             {"name"}, {"entry"},
                                             [](auto& r, auto k) { return r.copyGameObjectTemplate(k, test::freshWrite()); }),
      copyCase<QuestTemplateRepository>("quest list copy", "quest_template",
                                        "`LogTitle` = " + kSurrogate + ", `QuestDescription` = " + kOtherSurrogate,
                                        {"LogTitle", "QuestDescription"}, {"ID"},
                                        [](auto& r, auto k) { return r.copyQuestTemplate(k, test::freshWrite()); }),
      copyCase<PageTextRepository>(
          "page text list copy", "page_text", "`Text` = " + kSurrogate, {"Text"}, {"ID"},
          [](auto& r, auto k) { return r.copyPageText(k, test::freshWrite()); }, "`NextPageID` = 0"),
      copyCase<GossipMenuRepository>("gossip menu list copy", "gossip_menu", "", {}, {"MenuID"},
                                     [](auto& r, auto k) { return r.copyGossipMenu(k, test::freshWrite()); }),
      copyCase<SmartScriptRepository>("smart script list copy", "smart_scripts", "`comment` = " + kSurrogate,
                                      {"comment"}, {"id"}, [](auto& r, auto k) { return r.copySmartScript(k, test::freshWrite()); }),
      copyCase<ConditionRepository>(
          "condition list copy", "conditions", "`Comment` = " + kSurrogate + ", `ScriptName` = " + kOtherSurrogate,
          {"Comment", "ScriptName"}, {"ElseGroup"}, [](auto& r, auto k) { return r.copyCondition(k, test::freshWrite()); }),
      copyCase<ReferenceLootTemplateRepository>("reference loot list copy", "reference_loot_template",
                                                "`Comment` = " + kSurrogate, {"Comment"}, {"Entry"},
                                                [](auto& r, auto k) { return r.copyReferenceLootTemplate(k, test::freshWrite()); }),
      // tab copies
      copyCase<CreatureTemplateResistanceRepository>(
          "resistance tab copy", "creature_template_resistance", "`Resistance` = 77", {}, {"School"},
          [](auto& r, auto k) { return r.copyCreatureTemplateResistance(k, test::freshWrite()); }),
      copyCase<CreatureTemplateSpellRepository>("creature spell tab copy", "creature_template_spell", "", {}, {"Index"},
                                                [](auto& r, auto k) { return r.copyCreatureTemplateSpell(k, test::freshWrite()); }),
      copyCase<CreatureEquipTemplateRepository>("equipment tab copy", "creature_equip_template", "", {}, {"ID"},
                                                [](auto& r, auto k) { return r.copyCreatureEquipTemplate(k, test::freshWrite()); }),
      copyCase<CreatureQuestItemRepository>("creature quest item tab copy", "creature_questitem", "", {}, {"Idx"},
                                            [](auto& r, auto k) { return r.copyCreatureQuestItem(k, test::freshWrite()); }),
      copyCase<GameObjectQuestItemRepository>(
          "game object quest item tab copy", "gameobject_questitem", "", {}, {"Idx"},
          [](auto& r, auto k) { return r.copyGameObjectQuestItem(k, test::freshWrite()); }, "`Idx` = 0"),
      copyCase<SpellGroupRepository>("spell group tab copy", "spell_group", "`special_flag` = 4", {}, {"id"},
                                     [](auto& r, auto k) { return r.copySpellGroup(k, test::freshWrite()); }),
      copyCase<SpellLinkedSpellRepository>("linked spell tab copy", "spell_linked_spell", "`comment` = " + kSurrogate,
                                           {"comment"}, {"type"},
                                           [](auto& r, auto k) { return r.copySpellLinkedSpell(k, test::freshWrite()); }),
      // gossip option copy
      copyCase<GossipMenuOptionRepository>("gossip option copy", "gossip_menu_option",
                                           "`OptionText` = " + kSurrogate + ", `BoxText` = " + kOtherSurrogate,
                                           {"OptionText", "BoxText"}, {"OptionID"},
                                           [](auto& r, auto k) { return r.copyGossipMenuOption(k, test::freshWrite()); }),
      // DBC record copies
      copyCase<AchievementRepository>("achievement copy", "dbc_achievement",
                                      "`Title_lang_zhCN` = " + kSurrogate + ", `Description_lang_zhCN` = " +
                                          kOtherSurrogate + ", `Title_lang_enUS` = " + kOtherSurrogate,
                                      {"Title_lang_zhCN", "Description_lang_zhCN", "Title_lang_enUS"}, {"ID"},
                                      [](auto& r, auto k) { return r.copyAchievement(k, test::freshWrite()); }),
      copyCase<AreaTableRepository>("area copy", "dbc_area_table", "`AreaName_lang_zhCN` = " + kSurrogate,
                                    {"AreaName_lang_zhCN"}, {"ID", "AreaBit"},
                                    [](auto& r, auto k) { return r.copyAreaTable(k, test::freshWrite()); }),
      copyCase<SpellRepository>("spell list copy", "dbc_spell",
                                "`Name_lang_zhCN` = " + kSurrogate + ", `Description_lang_enUS` = " + kOtherSurrogate,
                                {"Name_lang_zhCN", "Description_lang_enUS"}, {"ID"},
                                [](auto& r, auto k) { return r.copySpell(k, test::freshWrite()); }),
  };
}

// For each case: pick a source row, plant the malformed bytes, record the row and the row count,
// copy, then compare source and copy with what was recorded.
TEST_F(CopyKeepsStoredBytesTest, EveryCopyKeepsTheStoredBytesOfWhatItDoesNotRenumber) {
  // MySQL refuses malformed UTF-8 in a utf8mb4 column, so no such bytes can be
  // stored there for a write to keep.
  if (test::onMysql()) GTEST_SKIP() << "MySQL stores no malformed UTF-8";
  const auto cases = copyCases();
  std::vector<std::string> dbcTables;
  for (const auto& c : cases) {
    // The two kinds of table are set up differently: world tables are copied into the scratch
    // schema one by one, while the dbc_ names are gathered and imported in one call after the
    // loop.
    if (c.table.starts_with("dbc_")) {
      dbcTables.push_back(c.table);
    } else {
      scratch_.copyWorldTable(c.table);
    }
  }
  // A fatal failure inside a called function ends only that function; this wrapper ends the test
  // as well, so no case runs on tables that were not imported.
  ASSERT_NO_FATAL_FAILURE(importTables(dbcTables, 3));

  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const KeyText sourceKey = firstKey(c);
    ASSERT_FALSE(sourceKey.empty()) << "no source row in " << c.table;
    const std::string source = whereOf(c.keyColumns, sourceKey);
    // This has to come before the row is read into before, which must hold the planted bytes. The
    // assignments must leave the key alone, or the source condition would no longer find the row.
    if (!c.set.empty()) admin_.exec("UPDATE " + table(c.table) + " SET " + c.set + " WHERE " + source);
    const auto names = columns(c.table);
    const auto before = rowsWhere(c.table, source);
    ASSERT_EQ(before.size(), 1u);
    // Taken just before the copy, so the check for count + 1 shows that exactly one row was added.
    const long long count = rows(c.table);

    KeyText copiedKey;
    // A copy that throws is recorded and the loop goes on to the next case. The ASSERT_ checks in
    // this loop, by contrast, end the whole test.
    try {
      copiedKey = c.copy(sourceKey);
    } catch (const std::exception& error) {
      ADD_FAILURE() << "the copy failed: " << error.what();
      continue;
    }
    const std::string copied = whereOf(c.keyColumns, copiedKey);
    EXPECT_NE(copiedKey, sourceKey);
    EXPECT_EQ(rows(c.table), count + 1);
    EXPECT_EQ(rowsWhere(c.table, source), before) << "the source row changed";
    const auto copies = rowsWhere(c.table, copied);
    // Fatal because copies[0] is read below; it also shows that the key the copy answered finds
    // exactly one row.
    ASSERT_EQ(copies.size(), 1u);

    std::vector<std::string> differences;
    for (std::size_t i = 0; i < names.size(); ++i) {
      // The match is exact, so a name in changed must be spelled, case included, as
      // information_schema returns it. For the area copy this skips ID and AreaBit and compares
      // all other columns.
      if (std::find(c.changed.begin(), c.changed.end(), names[i]) != c.changed.end()) continue;
      // The cells are optionals, so NULL and an empty text count as different.
      if (copies[0][i] != before[0][i]) {
        differences.push_back(names[i] + ": " + before[0][i].value_or("NULL") + " -> " + copies[0][i].value_or("NULL"));
      }
    }
    // All differing columns are gathered first and reported in one message, a line for each.
    EXPECT_TRUE(differences.empty()) << joined(differences, "\n");
    for (const auto& column : c.hexOf) {
      const std::string stored = hex(c.table, column, source);
      // Makes sure the UPDATE really stored the malformed bytes. Had the server altered them on
      // the way in, equal hex texts would prove nothing.
      EXPECT_TRUE(stored == "EDA080" || stored == "EDB080") << column << " of the source holds " << stored;
      // A copy written from the decoded text would hold U+FFFD, whose UTF-8 bytes are EFBFBD,
      // where the source holds EDA080 or EDB080.
      EXPECT_EQ(hex(c.table, column, copied), stored) << column;
    }
  }
}

}  // namespace
}  // namespace zelk::test
