// zelk_full_world: makes the full-size database of the form and list benches (bench/full_world.hpp). Copies
// every table of the world fixture into its own database, grows the large tables to about a game server's size
// with new keys from kFullWorldBase on, each new row a fixture row of that table with its keys (and the links
// between the tables) made anew, and imports synthetic client files of full size (49,839 spells) made by the
// project's DBC writer into zelk. Each table grows by one INSERT ... SELECT over a numbers table, so the server
// does the work: a few minutes at most, on MariaDB and MySQL alike.
//   zelk_full_world            makes it when it is missing or out of date
//   zelk_full_world --force    makes it again
#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "constant/dbc_definition.hpp"
#include "full_world.hpp"
#include "synthetic_dbc.hpp"
#include "gravik/dbc/writer.hpp"
#include "infrastructure/dbc/dbc_import_worker.hpp"
#include "quiet_import_port.hpp"
#include "support/temp_dir.hpp"
#include "support/test_database.hpp"

namespace {

namespace fs = std::filesystem;
using zelk::bench::kFullWorldBase;
using zelk::bench::kFullWorldDatabase;

// One table's growth: `rows` new rows; `set` gives a column's value as SQL over the fixture row `src` and the
// new row's number {i} (0, 1, ...); {b} is kFullWorldBase. Columns not named keep the fixture row's value.
struct Growth {
  // Spelled as in the fixture: grow() uses it both as a string in information_schema lookups and,
  // in backticks, as the table to read and fill.
  const char* table;
  // At most 300,000, the highest number in zelk_seq. A larger value would raise no error, the
  // insert would just stop at 300,000 rows.
  long rows;
  // The key must match the column's name letter for letter, case included, or grow() throws. A
  // value may use {i} inside arithmetic as it stands, since grow() puts it in with its own
  // parentheses.
  std::map<std::string, std::string> set;
};

// About the size of a full world database of the game server; the links: creature b+k drops loot b+k,
// pickpockets b+k (every third) and skins b+k (every fourth), talks by gossip menu 20000+k/3 (every third),
// runs five smart-script rows; item b+k, quest b+k, game object b+k.
const std::vector<Growth>& growths() {
  // The formulas have to agree between tables. Row i = 25 of creature_loot_template gets Entry
  // 100002 and Item 100025, and row 25 of conditions repeats both numbers, so the condition meets
  // its loot row. Pickpocket rows 3 to 5 all get Entry 100003, the creature whose own i % 3 is 0.
  // Items wrap at 40000 because item_template grows by 40,000 rows. Gossip menus do not start at
  // {b}: they take 20000 to 29999, so the fixture's menus must leave that range free.
  static const std::vector<Growth> all = {
      {"creature_template",
       30000,
       {{"entry", "{b} + {i}"},
        {"name", "concat(left(src.name, 80), ' ', {b} + {i})"},
        {"lootid", "{b} + {i}"},
        {"pickpocketloot", "if({i} % 3 = 0, {b} + {i}, 0)"},
        {"skinloot", "if({i} % 4 = 0, {b} + {i}, 0)"},
        {"gossip_menu_id", "if({i} % 3 = 0, 20000 + {i} div 3, 0)"},
        {"AIName", "'SmartAI'"}}},
      {"creature_template_locale",
       30000,
       {{"entry", "{b} + {i}"},
        {"locale", "'zhCN'"},
        {"Name", "concat('生物 ', {b} + {i})"},
        {"Title", "if({i} % 5 = 0, concat('称号 ', {i}), '')"}}},
      {"creature_template_model", 30000, {{"CreatureID", "{b} + {i}"}, {"Idx", "0"}}},
      {"creature_template_addon", 10000, {{"entry", "{b} + {i} * 3"}}},
      {"creature_loot_template",
       300000,
       {{"Entry", "{b} + {i} div 10"}, {"Item", "{b} + {i} % 40000"}, {"Reference", "0"}, {"GroupId", "0"}}},
      {"pickpocketing_loot_template", 30000, {{"Entry", "{b} + ({i} div 3) * 3"}, {"Item", "{b} + {i} % 40000"}}},
      {"skinning_loot_template", 30000, {{"Entry", "{b} + ({i} div 4) * 4"}, {"Item", "{b} + {i} % 40000"}}},
      {"creature_questitem",
       10000,
       {{"CreatureEntry", "{b} + ({i} div 2) * 6"}, {"Idx", "{i} % 2"}, {"ItemId", "{b} + {i}"}}},
      {"creature_queststarter", 10000, {{"id", "{b} + ({i} * 3) % 30000"}, {"quest", "{b} + {i}"}}},
      {"creature_questender", 10000, {{"id", "{b} + ({i} * 3 + 1) % 30000"}, {"quest", "{b} + {i}"}}},
      {"npc_vendor",
       40000,
       {{"entry", "{b} + ({i} div 20) * 15"}, {"item", "{b} + {i} % 40000"}, {"ExtendedCost", "0"},
        {"slot", "{i} % 20"}}},
      {"smart_scripts",
       150000,
       {{"entryorguid", "{b} + {i} div 5"}, {"source_type", "0"}, {"id", "{i} % 5"}, {"link", "0"}}},
      {"item_template",
       40000,
       {{"entry", "{b} + {i}"}, {"name", "concat(left(src.name, 200), ' ', {b} + {i})"}}},
      {"item_template_locale",
       40000,
       {{"ID", "{b} + {i}"}, {"locale", "'zhCN'"}, {"Name", "concat('物品 ', {b} + {i})"}}},
      {"item_loot_template", 20000, {{"Entry", "{b} + ({i} div 5) * 2"}, {"Item", "{b} + ({i} * 13) % 40000"}}},
      {"disenchant_loot_template", 5000, {{"Entry", "{b} + {i} div 5"}, {"Item", "{b} + ({i} * 7) % 40000"}}},
      {"reference_loot_template", 50000, {{"Entry", "{b} + {i} div 10"}, {"Item", "{b} + {i} % 40000"}}},
      {"quest_template",
       10000,
       {{"ID", "{b} + {i}"}, {"LogTitle", "concat(left(src.LogTitle, 200), ' ', {b} + {i})"}}},
      {"quest_template_locale",
       10000,
       {{"ID", "{b} + {i}"}, {"locale", "'zhCN'"}, {"Title", "concat('任务 ', {b} + {i})"}}},
      {"quest_template_addon", 10000, {{"ID", "{b} + {i}"}}},
      {"quest_offer_reward", 10000, {{"ID", "{b} + {i}"}}},
      {"quest_request_items", 10000, {{"ID", "{b} + {i}"}}},
      {"gameobject_template",
       20000,
       {{"entry", "{b} + {i}"}, {"name", "concat(left(src.name, 80), ' ', {b} + {i})"}}},
      {"gameobject_template_addon", 20000, {{"entry", "{b} + {i}"}}},
      {"gameobject_loot_template", 60000, {{"Entry", "{b} + {i} div 6"}, {"Item", "{b} + {i} % 40000"}}},
      {"gameobject_questitem",
       10000,
       {{"GameObjectEntry", "{b} + ({i} div 2) * 4"}, {"Idx", "{i} % 2"}, {"ItemId", "{b} + {i}"}}},
      {"gameobject_queststarter", 5000, {{"id", "{b} + ({i} * 4) % 20000"}, {"quest", "{b} + {i}"}}},
      {"gossip_menu", 10000, {{"MenuID", "20000 + {i}"}, {"TextID", "{b} + {i}"}}},
      {"npc_text", 10000, {{"ID", "{b} + {i}"}}},
      {"gossip_menu_option", 20000, {{"MenuID", "20000 + {i} div 2"}, {"OptionID", "{i} % 2"}}},
      // A condition on each of 25,000 creature loot rows.
      {"conditions",
       25000,
       {{"SourceTypeOrReferenceId", "1"},
        {"SourceGroup", "{b} + {i} div 10"},
        {"SourceEntry", "{b} + {i} % 40000"},
        {"SourceId", "0"},
        {"ElseGroup", "0"}}},
  };
  return all;
}

// The search goes on behind the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty: an empty text is found at every position and the loop
// would not end.
std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::string ident(const std::string& name) { return "`" + name + "`"; }

double seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Holds db_ already in backticks, ready to be joined into SQL, while the fixture's name stays
// bare, because it is needed both as an identifier and as a string in information_schema queries.
class Generator {
 public:
  explicit Generator(zelk::test::AdminConnection& admin) : admin_(admin), db_(ident(kFullWorldDatabase)) {}

  // Dropping the database first also drops the marker table zelk_full_world, which main() writes
  // last. A run that stops halfway therefore leaves no marker, and fullWorldReady() asks for a new
  // build.
  void worldTables() {
    const std::string& world = zelk::test::dbEnv().worldDatabase;
    admin_.exec("drop database if exists " + db_);
    admin_.exec("create database " + db_ + " default character set utf8mb4 collate utf8mb4_unicode_ci");
    admin_.exec("grant all privileges on " + db_ + ".* to '" + zelk::test::dbEnv().user + "'@'%'");
    // Views are left out, since CREATE TABLE ... LIKE takes only base tables.
    for (const auto& row : admin_.query("select table_name from information_schema.tables where table_schema = '" +
                                        world + "' and table_type = 'BASE TABLE' order by table_name")) {
      const std::string table = ident(row.at(0).value());
      // LIKE brings columns, defaults and indexes along but no foreign keys, so the tables can be
      // filled in name order whatever refers to what.
      admin_.exec("create table " + db_ + "." + table + " like " + ident(world) + "." + table);
      admin_.exec("insert into " + db_ + "." + table + " select * from " + ident(world) + "." + table);
    }
    // 1 .. 300,000 from a cross join of digits: both servers take it as it is.
    admin_.exec("create table " + db_ + ".zelk_digit (d int primary key)");
    admin_.exec("insert into " + db_ + ".zelk_digit values (0),(1),(2),(3),(4),(5),(6),(7),(8),(9)");
    admin_.exec("create table " + db_ + ".zelk_seq (n int primary key)");
    // Each digit table gives one decimal place: a.d = 5, b.d = 2 and zeros elsewhere make n = 26,
    // which is the new row i = 25. f.d < 3 ends the numbers at 1 + 299,999 = 300,000.
    admin_.exec("insert into " + db_ + ".zelk_seq select 1 + a.d + 10 * b.d + 100 * c.d + 1000 * d.d + 10000 * e.d + "
                "100000 * f.d from " +
                db_ + ".zelk_digit a, " + db_ + ".zelk_digit b, " + db_ + ".zelk_digit c, " + db_ + ".zelk_digit d, " +
                db_ + ".zelk_digit e, " + db_ + ".zelk_digit f where f.d < 3");
    // The order of the growths does not matter: each one reads its source rows from the fixture
    // database, not from the tables grown before it.
    for (const Growth& g : growths()) grow(g);
    // The two helper tables go once the last growth is done, as grow() joins zelk_seq every time.
    admin_.exec("drop table " + db_ + ".zelk_digit, " + db_ + ".zelk_seq");
  }

  // Builds one INSERT ... SELECT from the table's column list, so a column added to the fixture is
  // carried along without a change here. The checks come before the insert, so a wrong Growth
  // entry stops the run with the table's name in the message.
  void grow(const Growth& g) {
    const auto start = std::chrono::steady_clock::now();
    const std::string& world = zelk::test::dbEnv().worldDatabase;
    const std::string where = "table_schema = '" + world + "' and table_name = '" + g.table + "'";
    std::vector<std::string> columns, keys;
    for (const auto& row : admin_.query("select column_name, column_key, extra from information_schema.columns where " +
                                        where + " order by ordinal_position")) {
      // The server computes a generated column itself and refuses a value for it, so such columns
      // stay out of the insert.
      if (row.at(2).value_or("").find("GENERATED") != std::string::npos) continue;
      columns.push_back(row.at(0).value());
      if (row.at(1).value_or("") == "PRI") keys.push_back(ident(row.at(0).value()));
    }
    // The loop that builds the values walks the table's columns and would pass over a misspelled
    // name in silence, leaving the fixture's key in the new rows. This check turns that into an
    // error.
    for (const auto& [column, value] : g.set) {
      if (std::find(columns.begin(), columns.end(), column) == columns.end()) {
        throw std::runtime_error(std::string(g.table) + " has no column " + column);
      }
    }
    const long sources = std::stol(admin_.scalar("select count(*) from " + ident(world) + "." + ident(g.table)).value());
    // With no source row the join would find nothing and the insert would add nothing; the count
    // is also the divisor in the join below.
    if (sources == 0) throw std::runtime_error(std::string(g.table) + " has no rows to grow from");
    std::string names, values;
    // Names and values grow in step, so the same position in both lists means the same column. For
    // creature_template, `entry` is paired with {b} + {i}, and a column without an entry in `set`
    // is paired with its own src value.
    for (const auto& column : columns) {
      if (!names.empty()) names += ", ", values += ", ";
      names += ident(column);
      const auto set = g.set.find(column);
      values += set == g.set.end() ? "src." + ident(column) : set->second;
    }
    std::string order;
    for (const auto& key : keys) order += (order.empty() ? "" : ", ") + key;
    // A table without a primary key is numbered by its first column. Rows that tie there may be
    // numbered in either order.
    if (order.empty()) order = ident(columns.front());
    // The fixture rows are numbered from 1 and used in rotation. With 7 source rows, n = 8 gives 7
    // % 7 + 1 = 1, the first row again, and n = 10 gives 9 % 7 + 1 = 3. The same source row
    // returns many times, so `set` must make the keys differ.
    std::string sql = "insert into " + db_ + "." + ident(g.table) + " (" + names + ") select " + values + " from " +
                      db_ + ".zelk_seq s join (select x.*, row_number() over (order by " + order +
                      ") as zelk_rn from " + ident(world) + "." + ident(g.table) + " x) src on src.zelk_rn = (s.n - 1) % " +
                      std::to_string(sources) + " + 1 where s.n <= " + std::to_string(g.rows);
    // The parentheses around s.n - 1 keep the formulas right: for n = 5, {i} * 3 + 1 becomes (5 -
    // 1) * 3 + 1 = 13.
    sql = replaceAll(replaceAll(sql, "{i}", "(s.n - 1)"), "{b}", std::to_string(kFullWorldBase));
    admin_.exec(sql);
    // Gives the optimizer fresh index statistics after the bulk insert, so the benches' query
    // plans do not rest on the small table's figures. The time printed below includes it.
    admin_.exec("analyze table " + db_ + "." + ident(g.table));
    std::printf("  %-30s +%7ld rows  %6.2f s\n", g.table, g.rows, seconds(start));
    std::fflush(stdout);
  }

 private:
  // Not owned; the connection must outlive the generator.
  zelk::test::AdminConnection& admin_;
  std::string db_;
};

// Client files of about the client's own size, synthetic values; references point at records that exist.
struct ClientFile {
  const char* table;
  // For dbc_spell this must stay above 40,000, or fullWorldReady() never accepts the result.
  int records;
};
// dbc_spell stays first, because clientTables() prints the first entry's count as the number of
// spells. The counts for icons, ranges and durations are repeated as divisors in clientRecords()
// and must change together with them.
const std::vector<ClientFile> kClientFiles = {
    {"dbc_spell", 49839},         {"dbc_spell_icon", 6000},  {"dbc_spell_range", 160},
    {"dbc_spell_duration", 300},  {"dbc_achievement", 1800}, {"dbc_area_table", 2400},
};

std::vector<gravik::DbcRecordValues> clientRecords(const zelk::DbcDefinition& d, int count) {
  const bool spell = d.tableName == "dbc_spell";
  return zelk::bench::syntheticRecords(
      d, count,
      [](const auto& f, int r) {
        const bool en = f.name.ends_with("_enUS");
        const bool zh = f.name.ends_with("_zhCN");
        // A string field without _lang_ in its name has no locale and gets an icon path. This test
        // comes before the locale test, which would otherwise leave it empty.
        if (f.name.find("_lang_") == std::string::npos) return std::string("Interface\\Icons\\Zelk_") + std::to_string(r);
        if (!en && !zh) return std::string();
        if (f.name.find("Description") != std::string::npos) {
          // Descriptions repeat every 300 records, so r = 5 and r = 305 share a text, while the
          // names below differ for each r.
          return std::string(zh ? "造成 $s1 点伤害，持续 $d。" : "Deals $s1 damage over $d.") + std::to_string(r % 300);
        }
        return std::string(zh ? "名称 " : "Name ") + std::to_string(r + 1);
      },
      [spell](const auto& f, int r) {
        // Spells point at icons, ranges and durations that exist; other values stay small.
        std::int64_t v = (std::int64_t{r} * 31 + f.index) % 64;
        // The remainder plus 1 stays within 1 to 6000: r = 5999 gives 6000 and r = 6000 gives 1
        // again.
        if (spell && f.name == "SpellIconID") v = 1 + r % 6000;
        if (spell && f.name == "RangeIndex") v = 1 + r % 160;
        if (spell && f.name == "DurationIndex") v = 1 + r % 300;
        // Fields not matched above hold 0 to 63: r = 3 in field 5 gives 98 % 64 = 34.
        return v;
      });
}

using zelk::bench::QuietPort;

// The temporary directory must live until the import has read the files, so writing and importing
// share one function.
void clientTables(zelk::test::AdminConnection& admin) {
  const auto start = std::chrono::steady_clock::now();
  zelk::test::TempDir dir("full-world-dbc");
  for (const ClientFile& file : kClientFiles) {
    const zelk::DbcDefinition& d = *zelk::dbcDefinitionByTable().find(file.table);
    gravik::DbcWriter((dir.path() / d.fileName()).string(), d.schema.format).write(clientRecords(d, file.records));
  }
  // Kept when it exists, unlike the world database, which is made from nothing each time.
  admin.exec("create database if not exists zelk");
  const auto a = zelk::bench::importArguments(kFullWorldDatabase, dir.path().string(), "1000000000000002");
  QuietPort port;
  zelk::DbcImportControl control;
  zelk::runDbcImportWorker(a, port, control);
  // Counts the written files rather than only looking for errors, so an import that ends early
  // without a message fails too. The exception reaches main() before the marker is written.
  if (port.written != static_cast<int>(kClientFiles.size())) {
    throw std::runtime_error("the client files' import failed: " +
                             (port.errors.empty() ? std::string("not every file written") : port.errors[0].message));
  }
  std::printf("  %-30s %zu files, %d spells  %6.2f s\n", "zelk client tables", kClientFiles.size(),
              kClientFiles.front().records, seconds(start));
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  // Looks at the first argument alone.
  const bool force = argc > 1 && std::strcmp(argv[1], "--force") == 0;
  try {
    zelk::test::AdminConnection admin;
    if (!force && zelk::bench::fullWorldReady(admin)) {
      std::printf("%s is in place (--force makes it again)\n", kFullWorldDatabase);
      return 0;
    }
    const auto start = std::chrono::steady_clock::now();
    std::printf("making %s on %s\n", kFullWorldDatabase, zelk::test::dbEnv().flavor.c_str());
    // The world tables come first because this step drops and creates the database that the import
    // arguments and the marker table refer to.
    Generator(admin).worldTables();
    clientTables(admin);
    admin.exec("create table `" + std::string(kFullWorldDatabase) +
               "`.zelk_full_world (version int not null, client_files int not null)");
    // The 1 is what fullWorldReady() selects on, and the version is what it compares. Both are
    // written after the two long steps have succeeded.
    admin.exec("insert into `" + std::string(kFullWorldDatabase) + "`.zelk_full_world values (" +
               std::to_string(zelk::bench::kFullWorldVersion) + ", 1)");
    std::printf("made in %.1f s\n", seconds(start));
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zelk_full_world failed: %s\n", e.what());
    return 1;
  }
}
