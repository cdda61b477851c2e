// The generic record machinery: coercions, defaults, text forms, equality,
// hash, toJson order and copyWith, on small records declared here.
#include "entity/zelk_record.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <unordered_set>

#include "entity/zelk_filter.hpp"

namespace {

// Each F line gives a member name, its column name, a kind and a default. SampleEntity and
// BriefSampleEntity are both built from this one list, so the test that compares their hashes can
// hold equal values in equal fields. The defaults 1.0 and 7 are not zero, which lets a test tell
// an applied default from mere zero initialisation.
#define SAMPLE_FIELDS(F)         \
  F(id, "ID", Int, 0)            \
  F(scale, "Scale", Double, 1.0) \
  F(name, "Name", Text, "")      \
  F(level, "level", Int, 7)      \
  F(count, "count", StrictInt, 0)

// The field macro is used here inside a hand-written struct, while the other records come whole
// from ZELK_RECORD or ZELK_LIST_ROW. The type must stay an aggregate, since the tests build it
// with designated initializers.
struct SampleEntity {
  ZELK_RECORD_FIELDS(SampleEntity, SAMPLE_FIELDS)
};
ZELK_LIST_ROW(BriefSampleEntity, SAMPLE_FIELDS);

// The locale group sits between two plain fields on purpose: id takes index 0, the sixteen locale
// columns take 1 to 16, and the flags land at 17, so a group of the wrong length would shift the
// last index.
#define LOCALE_SAMPLE_FIELDS(F)                \
  F(id, "ID", Int, 0)                          \
  ZELK_LOCALE_FIELDS(F, nameLang, "Name_lang") \
  F(nameLangFlags, "Name_lang_Flags", Int, 0)

ZELK_RECORD(LocaleSampleEntity, LOCALE_SAMPLE_FIELDS);

// Filter fields have no column name and no default, only a member name and the kind Text or Flag.
#define SAMPLE_FILTER_FIELDS(F) F(id, Text) F(name, Text) F(handOnly, Flag)
ZELK_FILTER(SampleFilter, SAMPLE_FILTER_FIELDS);

using quib::Value;
using zelk::RowMap;

// Lets a test write a row as a braced list of column and value pairs. Order and repeated names
// survive in the map, which the duplicate column test depends on.
SampleEntity read(const RowMap& map) { return SampleEntity::fromJson(map); }

TEST(ZelkRecord, DefaultsApplyToMissingAndNullColumns) {
  const auto missing = read({});
  EXPECT_EQ(missing.id, 0);
  EXPECT_EQ(missing.scale, 1.0);
  EXPECT_EQ(missing.name, "");
  EXPECT_EQ(missing.level, 7);
  // A default-constructed Value is NULL, so these columns are present but empty and still yield
  // the defaults. The nullable kinds further down behave differently: there NULL replaces the
  // default.
  const auto nulls = read({{"ID", Value{}}, {"Scale", Value{}}, {"Name", Value{}}, {"level", Value{}}});
  EXPECT_EQ(nulls.scale, 1.0);
  EXPECT_EQ(nulls.level, 7);
  EXPECT_EQ(nulls.name, "");
}

TEST(ZelkRecord, IntFieldsTakeEveryNumberByItsIntegerPart) {
  struct Case {
    Value value;
    std::int64_t expected;
  };
  // Fractions are cut toward zero, so -3.7 gives -3 and not -4. The literal 9223372036854775808.0
  // is 2^63, one more than the int64 maximum and the first double out of range, while -2^63 is
  // exactly the minimum and fits. The maximum itself has no exact double, so a bounds check that
  // converts it to double compares against 2^63.
  const Case cases[] = {
      {Value{std::int64_t{42}}, 42},
      {Value{std::uint64_t{4294967295u}}, 4294967295},
      {Value{3.7}, 3},
      {Value{-3.7}, -3},
      {Value{2.5f}, 2},
      {Value{std::int64_t{-1}}, -1},
      // Reals past the int64 range clamp (a plain cast would be undefined); NaN is 0.
      {Value{1e30}, std::numeric_limits<std::int64_t>::max()},
      {Value{9223372036854775808.0}, std::numeric_limits<std::int64_t>::max()},
      {Value{-1e30}, std::numeric_limits<std::int64_t>::min()},
      {Value{-9223372036854775808.0}, std::numeric_limits<std::int64_t>::min()},
      {Value{std::numeric_limits<double>::infinity()}, std::numeric_limits<std::int64_t>::max()},
      {Value{3e38f}, std::numeric_limits<std::int64_t>::max()},
      {Value{std::nan("")}, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(read({{"ID", c.value}}).id, c.expected);
}

TEST(ZelkRecord, NumericFieldsRefuseTextsAndUnrepresentableValues) {
  // A text is refused even when it spells a valid number; there is no parsing on the way into a
  // numeric field.
  EXPECT_THROW(read({{"ID", Value{std::string("12")}}}), zelk::FieldTypeError);
  EXPECT_THROW(read({{"Scale", Value{std::string("1.5")}}}), zelk::FieldTypeError);
  EXPECT_THROW(read({{"ID", Value{quib::Bytes{1, 2}}}}), zelk::FieldTypeError);
  // An unsigned integer above the int64 range throws, whereas a real such as 1e30 is clamped. The
  // two kinds of overflow are deliberately kept apart here.
  EXPECT_THROW(read({{"ID", Value{std::numeric_limits<std::uint64_t>::max()}}}), zelk::FieldTypeError);
  // EXPECT_THROW does not look at the message, so the exception is caught by hand. FAIL is reached
  // only if the read did not throw. The message names the column, Scale, and not the member,
  // scale.
  try {
    read({{"Scale", Value{std::string("x")}}});
    FAIL();
  } catch (const zelk::FieldTypeError& e) {
    EXPECT_STREQ(e.what(), "type error: column Scale expects double, got text");
  }
}

TEST(ZelkRecord, StrictIntTakesIntegersOnly) {
  EXPECT_EQ(read({{"count", Value{std::int64_t{5}}}}).count, 5);
  // The stored type decides, not the value: 3.0 has no fraction and is still refused, though a
  // plain Int field would take it as 3.
  EXPECT_THROW(read({{"count", Value{3.0}}}), zelk::FieldTypeError);
  EXPECT_EQ(read({}).count, 0);
}

TEST(ZelkRecord, DoubleAndTextCoercions) {
  EXPECT_EQ(read({{"Scale", Value{std::int64_t{3}}}}).scale, 3.0);
  // 0.75 is exact in binary, so widening the float gives the same double and an exact comparison
  // holds.
  EXPECT_EQ(read({{"Scale", Value{0.75f}}}).scale, 0.75);
  EXPECT_EQ(read({{"Name", Value{std::int64_t{7}}}}).name, "7");
  EXPECT_EQ(read({{"Name", Value{std::string("金币")}}}).name, "金币");
  EXPECT_EQ(read({{"Name", Value{quib::Bytes{'a', 'b'}}}}).name, "ab");
}

TEST(ZelkRecord, LaterColumnOfTheSameNameWins) {
  EXPECT_EQ(read({{"ID", Value{std::int64_t{1}}}, {"ID", Value{std::int64_t{2}}}}).id, 2);
}

TEST(ZelkRecord, ToStringPrintsFieldNamesValuesAndRealsWithAPoint) {
  SampleEntity e{.id = 3, .scale = 1.0, .name = "a b", .level = -2, .count = 9};
  EXPECT_EQ(e.toString(), "SampleEntity(id: 3, scale: 1.0, name: a b, level: -2, count: 9)");
  // Widening this float gives a double that is not the one nearest to 1.14286, so printing it to
  // full double precision would show extra digits. The expected text is the short form that
  // identifies the float.
  e.scale = static_cast<double>(1.14286f);  // as a FLOAT column delivers it
  EXPECT_EQ(e.toString(), "SampleEntity(id: 3, scale: 1.14286, name: a b, level: -2, count: 9)");
  e.scale = 0.1;
  EXPECT_EQ(zelk::formatDouble(e.scale), "0.1");
  EXPECT_EQ(zelk::formatDouble(-0.5), "-0.5");
  // A text with an exponent gets no added ".0", unlike the whole number 1.0 above.
  EXPECT_EQ(zelk::formatDouble(1e21), "1e+21");
  EXPECT_EQ(BriefSampleEntity{}.toString(), "BriefSampleEntity(id: 0, scale: 1.0, name: , level: 7, count: 0)");
}

TEST(ZelkRecord, ToJsonKeepsColumnNamesAndOrder) {
  const SampleEntity e{.id = 1, .scale = 2.5, .name = "n", .level = 4, .count = 5};
  const RowMap json = e.toJson();
  // ASSERT rather than EXPECT, because the lines below index into the list and must not run on a
  // shorter one.
  ASSERT_EQ(json.size(), 5u);
  EXPECT_EQ(json[0], (std::pair<std::string, Value>{"ID", Value{std::int64_t{1}}}));
  EXPECT_EQ(json[1], (std::pair<std::string, Value>{"Scale", Value{2.5}}));
  EXPECT_EQ(json[2], (std::pair<std::string, Value>{"Name", Value{std::string("n")}}));
  EXPECT_EQ(json[3].first, "level");
  EXPECT_EQ(SampleEntity::fromJson(json), e);
}

TEST(ZelkRecord, LocaleGroupExpandsToSixteenColumnsInLocaleOrder) {
  const auto& schema = LocaleSampleEntity::schema();
  // One id, sixteen locales and one flags column make 18.
  ASSERT_EQ(schema.size(), 18u);
  EXPECT_EQ(schema[1].column, "Name_lang_enUS");
  EXPECT_EQ(schema[1].name, "nameLangEnUS");
  EXPECT_EQ(schema[5].column, "Name_lang_zhCN");
  EXPECT_EQ(schema[5].name, "nameLangZhCN");
  EXPECT_EQ(schema[16].column, "Name_lang_unk3");
  EXPECT_EQ(schema[17].column, "Name_lang_Flags");
  const auto e = LocaleSampleEntity::fromJson(RowMap{{"Name_lang_zhCN", Value{std::string("暴风城")}}});
  EXPECT_EQ(e.nameLangZhCN, "暴风城");
  EXPECT_EQ(e.nameLangEnUS, "");
}

TEST(ZelkRecord, EqualityAndHashFollowEveryField) {
  const SampleEntity a{.id = 1, .scale = 0.0, .name = "x"};
  SampleEntity b = a;
  EXPECT_EQ(a, b);
  EXPECT_EQ(a.hashCode(), b.hashCode());
  // The two zeros differ in their sign bit, so a hash over the raw bits would give equal records
  // different hashes and break lookups in an unordered set.
  b.scale = -0.0;  // numerically equal, so equal and hashed alike
  EXPECT_EQ(a, b);
  EXPECT_EQ(a.hashCode(), b.hashCode());
  // What a change is asks for the stored bits: the other zero is another value.
  EXPECT_FALSE(zelk::sameStoredValues(a, b));
  b.name = "y";
  EXPECT_NE(a, b);
  SampleEntity nan = a;
  nan.scale = std::nan("");
  const SampleEntity nanCopy = nan;
  EXPECT_NE(nan, nanCopy);  // a NaN equals nothing, but the very same record equals itself
  // Both arguments are the same object, so identity settles it; nanCopy holds the same bits but is
  // another object and compares unequal.
  EXPECT_TRUE(zelk::recordEquals(nan, nan));
  EXPECT_TRUE(zelk::sameStoredValues(nan, nanCopy));  // the same bits: no change
  // By now b differs from a in its name, so the set keeps a and b, and the second a is dropped as
  // a duplicate.
  std::unordered_set<SampleEntity, zelk::RecordHash<SampleEntity>> set{a, b, a};
  EXPECT_EQ(set.size(), 2u);
}

TEST(ZelkRecord, ListRowHashLeavesTheClassOutAndNeverComparesWithTheRecord) {
  static_assert(!std::equality_comparable_with<SampleEntity, BriefSampleEntity>);
  // Both records hold id 1 and the same defaults in the same fields, so the difference in hash
  // cannot come from the field values.
  const SampleEntity full{.id = 1};
  const BriefSampleEntity brief{.id = 1};
  EXPECT_NE(full.hashCode(), brief.hashCode());
}

TEST(ZelkRecord, BatchReadResolvesColumnsOncePerResult) {
  // The column order is the reverse of the field order in the record, so values read by field
  // position would land in the wrong fields. The three rows built in the loop share this one list
  // of names.
  auto names = std::make_shared<const std::vector<std::string>>(std::vector<std::string>{"Name", "ID"});
  std::vector<quib::QuibResult> rows;
  for (int i = 0; i < 3; ++i) {
    rows.emplace_back(names, std::vector<Value>{Value{std::string("n") + std::to_string(i)}, Value{std::int64_t{i}}});
  }
  // This row brings its own column list, with ID at position 0 instead of 1 and no Name. Positions
  // resolved for the earlier rows do not fit it: reusing them would read 9 as the name.
  rows.push_back(quib::QuibResult::fromMap({{"ID", Value{std::int64_t{9}}}}));
  const auto records = zelk::recordsFromRows<SampleEntity>(rows);
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[2].id, 2);
  EXPECT_EQ(records[2].name, "n2");
  EXPECT_EQ(records[3].id, 9);
  EXPECT_EQ(records[3].name, "");
  EXPECT_THROW(zelk::recordsFromRows<SampleEntity>({quib::QuibResult::fromMap({{"ID", Value{std::string("x")}}})}),
               zelk::FieldTypeError);
}

// Both name and label read the column "Name", once as plain text and once as nullable text. If the
// first field moved the text out, the second would find it empty.
#define TWICE_READ_FIELDS(F)                 \
  F(id, "ID", Int, 0)                        \
  F(name, "Name", Text, "")                  \
  F(label, "Name", NullableText, std::nullopt) \
  F(note, "Note", NullableText, std::nullopt)
ZELK_RECORD(TwiceReadEntity, TWICE_READ_FIELDS);

// Rows a read is done with give their text to the records instead of copying it; a column two fields read
// reaches both, and a text too long to be kept inline arrives whole.
TEST(ZelkRecord, RowsTakenIntoRecordsGiveWhatCopiedRowsGive) {
  const std::string longText(200, 'x');
  auto names = std::make_shared<const std::vector<std::string>>(std::vector<std::string>{"ID", "Name", "Note"});
  // The rows cover a shared long text, NULL, numbers that must be turned into text, and an empty
  // text, which label must keep distinct from NULL.
  const std::vector<std::vector<Value>> cases = {
      {Value{std::int64_t{1}}, Value{longText}, Value{std::string("n")}},
      {Value{std::int64_t{2}}, Value{}, Value{}},
      {Value{std::int64_t{3}}, Value{std::int64_t{42}}, Value{longText + "y"}},
      {Value{std::int64_t{4}}, Value{std::string()}, Value{2.5}},
  };
  std::vector<quib::QuibResult> rows;
  for (const auto& values : cases) rows.emplace_back(names, values);
  const auto copied = zelk::recordsFromRows<TwiceReadEntity>(rows);
  // The temporary vector is a copy of rows and is passed as an rvalue, so its texts may be moved
  // from while rows stays intact.
  const auto taken = zelk::recordsFromRows<TwiceReadEntity>(std::vector<quib::QuibResult>(rows));
  ASSERT_EQ(taken.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(taken[i], copied[i]) << taken[i].toString();
  EXPECT_EQ(taken[0].name, longText);
  EXPECT_EQ(taken[0].label, longText);
  EXPECT_EQ(taken[1].label, std::nullopt);
  EXPECT_EQ(taken[2].name, "42");
  EXPECT_EQ(taken[2].note, longText + "y");
  EXPECT_EQ(taken[3].note, "2.5");
}

TEST(ZelkRecord, CopyWithReplacesOnlyTheAssignedFields) {
  const SampleEntity a{.id = 1, .scale = 2.0, .name = "a", .level = 3};
  // The lambda receives a mutable reference to the copy, which is why a can be const and keeps its
  // name.
  const auto b = zelk::copyWith(a, [](auto& r) { r.name = "b"; });
  EXPECT_EQ(a.name, "a");
  EXPECT_EQ(b.name, "b");
  EXPECT_EQ(b.id, 1);
  EXPECT_EQ(b.level, 3);
}

// The default of kept is 5 so that a missing column and a NULL one give different results. The
// numbered groups append 1, 2 and so on to both the member name and the column name, giving 6 + 3
// + 2 = 11 fields.
#define NULLABLE_SAMPLE_FIELDS(F)                     \
  F(id, "ID", Int, 0)                                 \
  F(guid, "guid", UInt64, 0)                          \
  F(note, "note", NullableText, std::nullopt)         \
  F(level, "level", NullableInt, std::nullopt)        \
  F(scale, "scale", NullableDouble, std::nullopt)     \
  F(kept, "kept", NullableInt, 5)                     \
  ZELK_NUMBERED_FIELDS(F, 3, statType, "stat_type", Int, 0) \
  ZELK_NUMBERED_FIELDS(F, 2, spellId, "spellid_", Int, -1)

ZELK_RECORD(NullableSampleEntity, NULLABLE_SAMPLE_FIELDS);

TEST(ZelkRecord, NullableKindsKeepNullAndUInt64IsExact) {
  // 2^64 - 1 fits neither an int64 nor a double exactly, so any detour through those types would
  // change it.
  constexpr std::uint64_t kTop = std::numeric_limits<std::uint64_t>::max();
  const RowMap row{{"ID", Value{std::int64_t{1}}},        {"guid", Value{kTop}},
                   {"note", Value{}},                     {"level", Value{std::int64_t{0}}},
                   {"scale", Value{0.5f}},                {"kept", Value{}}};
  const auto e = NullableSampleEntity::fromJson(row);
  EXPECT_EQ(e.guid, kTop);
  EXPECT_EQ(e.note, std::nullopt);
  EXPECT_EQ(e.level, std::optional<std::int64_t>(0));  // 0 is a value, not NULL
  EXPECT_EQ(e.scale, std::optional<double>(0.5));
  EXPECT_EQ(e.kept, std::nullopt);  // NULL overrides a non-null default
  EXPECT_EQ(NullableSampleEntity{}.kept, std::optional<std::int64_t>(5));
  const RowMap json = e.toJson();
  EXPECT_EQ(json[1].second, Value{kTop});
  EXPECT_TRUE(quib::isNull(json[2].second));
  EXPECT_EQ(json[3].second, Value{std::int64_t{0}});
  // The round trip works only because toJson writes NULL columns out: if kept were omitted,
  // reading it back would give 5.
  EXPECT_EQ(NullableSampleEntity::fromJson(json), e);
  EXPECT_EQ(e.toString(),
            "NullableSampleEntity(id: 1, guid: 18446744073709551615, note: null, level: 0, scale: 0.5, kept: null, "
            "statType1: 0, statType2: 0, statType3: 0, spellId1: -1, spellId2: -1)");

  NullableSampleEntity empty = e;
  empty.note = "";
  EXPECT_NE(empty, e);  // an empty text is not NULL
  EXPECT_NE(empty.hashCode(), e.hashCode());
  empty.note = std::nullopt;
  EXPECT_EQ(empty.hashCode(), e.hashCode());

  EXPECT_EQ(NullableSampleEntity::fromJson(RowMap{{"guid", Value{std::int64_t{7}}}}).guid, 7u);
  EXPECT_EQ(NullableSampleEntity::fromJson(RowMap{{"guid", Value{1e30}}}).guid, kTop);
  // A negative integer throws instead of wrapping, since -1 cast to uint64 would pass for kTop. A
  // real that is too large is clamped, as with Int.
  EXPECT_THROW(NullableSampleEntity::fromJson(RowMap{{"guid", Value{std::int64_t{-1}}}}), zelk::FieldTypeError);
  // Being nullable admits NULL but does not loosen the type check.
  EXPECT_THROW(NullableSampleEntity::fromJson(RowMap{{"level", Value{std::string("x")}}}), zelk::FieldTypeError);
}

TEST(ZelkRecord, NumberedFieldsExpandInOrder) {
  const auto& schema = NullableSampleEntity::schema();
  ASSERT_EQ(schema.size(), 11u);
  EXPECT_EQ(schema[6].name, "statType1");
  EXPECT_EQ(schema[6].column, "stat_type1");
  EXPECT_EQ(schema[8].column, "stat_type3");
  EXPECT_EQ(schema[9].name, "spellId1");
  EXPECT_EQ(schema[10].column, "spellid_2");
  EXPECT_EQ(schema[2].kind, zelk::FieldKind::NullableText);
  EXPECT_TRUE(zelk::isNullableKind(schema[2].kind));
  EXPECT_FALSE(zelk::isNullableKind(schema[1].kind));
}

#define TWENTY_FOUR_FIELDS(F) ZELK_NUMBERED_FIELDS(F, 24, value, "v", Double, 0.0)
ZELK_RECORD(TwentyFourEntity, TWENTY_FOUR_FIELDS);

// Checks the numbering at a count of 24, through the last column name and through a designated
// initializer for the last member.
TEST(ZelkRecord, NumberedFieldsReachTwentyFour) {
  ASSERT_EQ(TwentyFourEntity::schema().size(), 24u);
  EXPECT_EQ(TwentyFourEntity::schema().back().column, "v24");
  EXPECT_EQ(TwentyFourEntity{.value24 = 2.0}.value24, 2.0);
}

TEST(ZelkFilter, SchemaSetsFieldsByName) {
  SampleFilter f;
  ASSERT_EQ(SampleFilter::schema().size(), 3u);
  // The setters return whether the filter has a field of that name and of the matching kind, so a
  // misspelt name or wrong kind shows up as false.
  EXPECT_TRUE(zelk::setFilterText(f, "name", "暴风"));
  EXPECT_TRUE(zelk::setFilterFlag(f, "handOnly", true));
  EXPECT_FALSE(zelk::setFilterText(f, "handOnly", "x"));  // a flag, not a text
  EXPECT_FALSE(zelk::setFilterText(f, "missing", "x"));
  EXPECT_EQ(f.name, "暴风");
  EXPECT_TRUE(f.handOnly);
  // The lookup gives a pointer to member, which can be applied to any SampleFilter object.
  EXPECT_EQ(zelk::filterTextField<SampleFilter>("id"), &SampleFilter::id);
}

TEST(ZelkFilter, ToJsonGivesFieldNamesAndRawValues) {
  // The spaces around 42 must survive, and the empty name must still be written, so toJson neither
  // trims nor skips values. The id stays a text because the filter declares it so, although the
  // record keeps it as an integer.
  const SampleFilter f{.id = " 42 ", .name = "", .handOnly = true};
  const auto json = f.toJson();
  ASSERT_EQ(json.size(), 3u);
  EXPECT_EQ(json[0].first, "id");
  EXPECT_EQ(std::get<std::string>(json[0].second), " 42 ");
  EXPECT_EQ(json[1].first, "name");
  EXPECT_TRUE(std::get<bool>(json[2].second));
}

}  // namespace
