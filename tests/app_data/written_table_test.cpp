// The table a write statement changes, as the receipt of a write of unknown
// outcome needs it: quoted or bare, with or without its schema.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "database/server_write_receipt.hpp"

namespace zelk {
namespace {

TEST(WrittenTable, IsReadFromEveryWriteStatementAndNothingElse) {
  const struct {
    const char* sql;
    std::optional<WrittenTable> table;
  } cases[] = {
      {"insert into creature_loot_template (Entry) values (?)", WrittenTable{"", "creature_loot_template"}},
      {"INSERT INTO `w`.`gossip_menu` SELECT * FROM x", WrittenTable{"w", "gossip_menu"}},
      {"  insert ignore into `odd``name` (a) values (1)", WrittenTable{"", "odd`name"}},
      {"REPLACE INTO zelk.dbc_spell (ID) VALUES (1)", WrittenTable{"zelk", "dbc_spell"}},
      {"update `quest_template_addon` set a = ? where ID = ?", WrittenTable{"", "quest_template_addon"}},
      {"delete from `npc_text` where ID = ?", WrittenTable{"", "npc_text"}},
      {"select * from creature_template", std::nullopt},
      {"insert `t` values (1)", std::nullopt},
      {"updated_at = 1", std::nullopt},
      {"delete from ``", std::nullopt},
      {"insert into `unclosed", std::nullopt},
      {"KILL CONNECTION 5", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sql);
    EXPECT_EQ(writtenTable(c.sql), c.table);
  }
}

}  // namespace
}  // namespace zelk
