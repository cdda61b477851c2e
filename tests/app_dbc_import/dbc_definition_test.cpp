// The registry of the 61 DBC definitions: names, order, lookups, and every
// schema against its format in one message.
#include "constant/dbc_definition.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <set>

#include "gravik/dbc/internal/offset.hpp"

namespace zelk {
namespace {

// The cast to unsigned char matters: std::tolower is undefined for a negative char, which a byte
// above 127 would be where char is signed.
std::string lower(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// An underscore goes in before a capital only if the character before it is neither a capital nor
// an underscore. So "SpellItem" gives "spell_item", "Achievement_Criteria" gives
// "achievement_criteria" without a doubled underscore, and a run of capitals stays together:
// "NPCSounds" would give "npcsounds".
std::string snake(const std::string& name) {
  std::string out;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    if (std::isupper(static_cast<unsigned char>(c)) && i > 0 && name[i - 1] != '_' &&
        !std::isupper(static_cast<unsigned char>(name[i - 1]))) {
      out += '_';
    }
    out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return out;
}

// Each mismatch is appended to one string that is compared with "" at the end, so a single run
// lists the faults of all schemas instead of stopping at the first.
TEST(DbcDefinitions, EverySchemaMatchesItsFormat) {
  std::string problems;
  std::set<std::string> tables;
  std::set<std::string> files;
  for (const auto& d : dbcDefinitions()) {
    const auto& s = d.schema;
    if (s.fields.size() != s.format.size()) {
      problems += s.name + ": " + std::to_string(s.fields.size()) + " fields, format of " +
                  std::to_string(s.format.size()) + "\n";
    }
    for (std::size_t i = 0; i < s.fields.size(); ++i) {
      if (s.fields[i].index != static_cast<int>(i)) problems += s.name + ": bad index at " + std::to_string(i) + "\n";
      // The size check keeps the read of the format in range when a schema has more fields than
      // letters; that difference has already been noted above.
      if (i < s.format.size() && gravik::formatChar(s.fields[i].type) != s.format[i]) {
        problems += s.name + ": " + s.fields[i].name + " does not match letter " + s.format[i] + "\n";
      }
    }
    if (s.format.find_first_not_of("nifsb") != std::string::npos) problems += s.name + ": unexpected letter\n";
    // The letter b, a uint8 field, is accepted in one schema only; a second schema using it must
    // be added here on purpose.
    if (s.format.find('b') != std::string::npos && s.name != "SpellItemEnchantmentCondition") {
      problems += s.name + ": uint8 field\n";
    }
    if (d.tableName != "dbc_" + snake(s.name)) problems += s.name + ": table " + d.tableName + "\n";
    // insert().second is false when the name is already in the set. Names are lowered first, so
    // two that differ only in case also count as duplicates.
    if (!tables.insert(lower(d.tableName)).second) problems += "duplicate table " + d.tableName + "\n";
    if (!files.insert(lower(d.fileName())).second) problems += "duplicate file " + d.fileName() + "\n";
    // Staging names must stay within the server's 64-character limit.
    if (d.tableName.size() + std::string("__staging_1234567890123456").size() > 64)
      problems += d.tableName + " too long\n";
  }
  EXPECT_EQ(problems, "");
  EXPECT_EQ(dbcDefinitions().size(), 61u);
}

TEST(DbcDefinitions, OrderAndLookups) {
  const auto& list = dbcDefinitions();
  EXPECT_EQ(list.front().tableName, "dbc_achievement");
  EXPECT_EQ(list[44].tableName, "dbc_spell");
  EXPECT_EQ(list.back().tableName, "dbc_zone_intro_music_table");
  // Asserted rather than expected, because the loops below use the position in the lookup as an
  // index into the list.
  ASSERT_EQ(dbcDefinitionByFileName().size(), 61u);
  ASSERT_EQ(dbcDefinitionByTable().size(), 61u);
  std::size_t i = 0;
  for (const auto& [key, definition] : dbcDefinitionByFileName()) {
    // Comparing addresses shows that the lookup keeps registry order and points at the registry's
    // own entries, not at copies.
    EXPECT_EQ(definition, &list[i]);
    EXPECT_EQ(key, lower(list[i].fileName()));
    ++i;
  }
  i = 0;
  for (const auto& [key, definition] : dbcDefinitionByTable()) EXPECT_EQ(definition, &list[i++]);

  ASSERT_NE(dbcDefinitionByFileName().find("spell.dbc"), nullptr);
  // Lookups compare keys exactly and give null for a miss: file names are keyed in lower case, so
  // a caller has to lower a name before asking.
  EXPECT_EQ(dbcDefinitionByFileName().find("Spell.dbc"), nullptr);
  ASSERT_NE(dbcDefinitionByTable().find("dbc_spell"), nullptr);
  EXPECT_EQ(dbcDefinitionByTable().find("zelk.dbc_spell"), nullptr);
  EXPECT_EQ(dbcDefinitionByTable().find("DBC_SPELL"), nullptr);
  EXPECT_EQ(dbcDefinitionByTable().find("dbc_achievement_criteria")->fileName(), "Achievement_Criteria.dbc");
  // One of these two table names is the beginning of the other, so a lookup by prefix would mix
  // them up.
  EXPECT_EQ(dbcDefinitionByTable().find("dbc_emotes_text")->fileName(), "EmotesText.dbc");
  EXPECT_EQ(dbcDefinitionByTable().find("dbc_emotes_text_data")->fileName(), "EmotesTextData.dbc");
  EXPECT_EQ(&dbcDefinitionByTable().find("dbc_spell")->schema, &dbcDefinitionByTable().find("dbc_spell")->schema);
  EXPECT_EQ(dbcDefinitionByTable().find("dbc_spell")->schema.fields.size(), 234u);
  EXPECT_EQ(dbcDefinitionByTable().find("dbc_holidays")->schema.fields[11].name, "Date0");
  EXPECT_EQ(dbcDefinitionByTable().find("dbc_holidays")->schema.fields[11].label, "Date 0");
}

}  // namespace
}  // namespace zelk
