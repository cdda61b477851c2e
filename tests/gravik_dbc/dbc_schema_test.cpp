// The schema declarations against their format strings, all at once.
#include <gtest/gtest.h>

#include <set>

#include "gravik/dbc/internal/locale_field.hpp"
#include "gravik/dbc/internal/offset.hpp"
#include "gravik/definition/schemas.hpp"

namespace gravik {
namespace {

// Every mismatch of every schema, so drift shows in one run.
std::string schemaProblems(const DbcSchema& s) {
  // Each check appends a line and carries on, so an empty return means the schema passed every
  // one.
  std::string out;
  if (s.fields.size() != s.format.size()) {
    out += s.name + ": " + std::to_string(s.fields.size()) + " fields for a format of " +
           std::to_string(s.format.size()) + " letters\n";
  }
  std::set<std::string> names;
  for (std::size_t i = 0; i < s.fields.size(); ++i) {
    const Field& f = s.fields[i];
    // The stored index must equal the position in the list, because a field inserted or moved
    // without renumbering would still look right by name.
    if (f.index != static_cast<int>(i))
      out += s.name + ": field " + f.name + " has index " + std::to_string(f.index) + "\n";
    // The bound test comes first since the field list may be longer than the format. Surplus
    // fields have no letter to compare, and the size check above has already reported them.
    if (i < s.format.size() && formatChar(f.type) != s.format[i]) {
      out += s.name + ": field " + f.name + " is '" + formatChar(f.type) + "', format says '" + s.format[i] + "'\n";
    }
    // insert gives false in second when the name is already in the set, so the first use passes
    // and each repeat is reported.
    if (!names.insert(f.name).second) out += s.name + ": duplicate field " + f.name + "\n";
  }
  // The empty test must stay in front: it short-circuits before fields[0] is touched.
  if (s.fields.empty() || s.fields[0].name != "ID" || s.fields[0].type != FieldType::id) {
    out += s.name + ": field 0 is not the ID key\n";
  }
  return out;
}

// Comparing the joined text with an empty string makes a failure print the whole list of
// mismatches. The count of 25 catches a schema dropped from allSchemas, which the loop alone would
// pass over in silence.
TEST(DbcSchemas, EveryFieldListMatchesItsFormat) {
  std::string problems;
  for (const DbcSchema* s : definition::allSchemas()) problems += schemaProblems(*s);
  EXPECT_EQ(problems, "");
  EXPECT_EQ(definition::allSchemas().size(), 25u);
}

TEST(DbcSchemas, KnownShapes) {
  const DbcSchema& spell = definition::spell();
  EXPECT_EQ(spell.fields.size(), 234u);
  // 234 fields of four bytes each give 936.
  EXPECT_EQ(FieldOffsets(spell.format).recordSize(), 936);
  EXPECT_EQ(spell.fields[136].name, "Name_lang_enUS");
  // A flagged locale block takes 17 places: sixteen strings at 136 to 151, then the flags integer
  // at 152.
  EXPECT_EQ(spell.fields[152].name, "Name_lang_Flags");
  EXPECT_EQ(spell.fields[152].type, FieldType::int32);
  EXPECT_EQ(spell.fields[187].name, "AuraDescription_lang_enUS");
  EXPECT_EQ(spell.fields[233].name, "Difficulty");
  EXPECT_EQ(spell.toString(), "DbcSchema(Spell, fields: 234)");
  EXPECT_EQ(definition::achievementCriteria().name, "Achievement_Criteria");
  EXPECT_EQ(definition::achievementCategory().name, "Achievement_Category");
  EXPECT_EQ(definition::emotesTextData().name, "EmotesTextData");
  EXPECT_EQ(definition::map().name, "Map");
  EXPECT_EQ(definition::map().fields[23].name, "MapDescription0_lang_enUS");
  EXPECT_EQ(definition::areaTable().fields[29].name, "LiquidTypeID0");
  // Name and label differ on purpose: the label sets the trailing number apart with a space, the
  // name does not.
  EXPECT_EQ(definition::areaTable().fields[29].label, "LiquidTypeID 0");
  EXPECT_EQ(definition::spellRange().fields[1].label, "RangeMin 0");
  EXPECT_EQ(definition::spellRange().fields[1].toString(), "Field(1: RangeMin0, f)");
  // Equal addresses show that the accessor hands out one shared object instead of building a
  // schema per call.
  EXPECT_EQ(&definition::spell(), &definition::spell());
}

TEST(DbcSchemas, LocaleBlocks) {
  const auto plain = createLocaleFields(3, "Title_lang", "Title_lang");
  ASSERT_EQ(plain.size(), 16u);
  EXPECT_EQ(plain[0].name, "Title_lang_enUS");
  EXPECT_EQ(plain[0].index, 3);
  EXPECT_EQ(plain[4].label, "Title_lang (简体中文)");
  EXPECT_EQ(plain[15].name, "Title_lang_unk3");
  EXPECT_EQ(plain[15].label, "Title_lang (未知语言 3)");
  const auto flagged = createLocaleFieldsWithFlag(136, "Name_lang", "Name_lang");
  ASSERT_EQ(flagged.size(), 17u);
  EXPECT_EQ(flagged.front().index, 136);
  // The flags field follows the sixteen strings, so its index is 136 + 16 = 152.
  EXPECT_EQ(flagged.back().index, 152);
  EXPECT_EQ(flagged.back().name, "Name_lang_Flags");
  EXPECT_EQ(flagged.back().label, "Name_lang 标志");
  EXPECT_EQ(flagged.back().type, FieldType::int32);
  for (int k = 0; k < 16; ++k) EXPECT_EQ(flagged[k].type, FieldType::string);
}

TEST(DbcSchemas, Labels) {
  EXPECT_EQ(fieldLabel("Date17"), "Date 17");
  EXPECT_EQ(fieldLabel("ID"), "ID");
  // Only digits at the very end are split off. Here the 1 is followed by a letter, so the name
  // stays whole.
  EXPECT_EQ(fieldLabel("WeaponBudget1H"), "WeaponBudget1H");
}

}  // namespace
}  // namespace gravik
