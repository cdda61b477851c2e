// The record form: one controller per field by kind or override, apply and
// collect in the form's order, fields kept without a controller, and nothing
// lost that the form cannot show.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "app_editor_form/sample_record.hpp"
#include "infrastructure/errors/required_value_exception.hpp"
#include "infrastructure/errors/unreadable_value_exception.hpp"
#include "infrastructure/errors/error_kinds.hpp"
#include "infrastructure/util/field_value_util.hpp"

namespace zelk {
namespace {

using test::SampleOwner;
using test::SampleRecord;

// Drives a record form the way an editor does: a record is applied, text is set in the controllers
// or a select is changed, and the record is collected back or refused with an exception. The form
// registers its controllers in the owner it is built on and remembers the record last applied, so
// a collect combines that record with what the controllers hold. Rebase moves that record on for
// fields without a controller, and settle moves it on after a save. Most tests share the sample
// record and its overrides; a second record with FLOAT columns covers rounding and the sign of
// zero. An apply comes before the first collect in each test that collects.
TEST(RecordForm, MakesOneControllerPerFieldByKindOrOverride) {
  SampleOwner owner;
  auto& form = owner.form;
  EXPECT_EQ(owner.controllers().size(), SampleRecord::schema().size());
  EXPECT_NO_THROW(form.intController("id"));
  EXPECT_NO_THROW(form.intController("strict"));
  EXPECT_NO_THROW(form.doubleController("ratio"));
  EXPECT_NO_THROW(form.stringController("name"));
  // An unsigned 64-bit column is edited as text, because a qint64 ends at 9223372036854775807,
  // half of what the column can hold.
  EXPECT_NO_THROW(form.stringController("big"));
  EXPECT_NO_THROW(form.intController("maybeInt"));
  EXPECT_NO_THROW(form.doubleController("maybeRatio"));
  EXPECT_NO_THROW(form.nullableStringController("maybeText"));
  EXPECT_NO_THROW(form.selectController("quality"));
  EXPECT_NO_THROW(form.flagController("mask"));
  EXPECT_NO_THROW(form.stringController("caption"));
  // A typed getter checks the controller's real kind and throws on a mismatch, so a field can't be
  // reached through the wrong controller by accident.
  EXPECT_THROW(form.intController("name"), std::logic_error);
  EXPECT_THROW(form.controller("missing"), std::logic_error);
  // The lookup goes from the column's spelling to the field's name, which is how a refusal that
  // carries a column finds the field to mark. An unknown column gives an empty optional, unlike an
  // unknown field name, which throws.
  EXPECT_EQ(form.fieldOfColumn("MaybeText"), std::optional<std::string_view>("maybeText"));
  EXPECT_EQ(form.fieldOfColumn("nothing"), std::nullopt);
}

// An override is checked against the field's kind while the form is constructed, so a wrong one
// fails before any record is applied. A select always collects a value, so over a nullable integer
// it would have no way to give NULL back.
TEST(RecordForm, RefusesOverridesThatCannotEditTheirField) {
  struct Case {
    const char* name;
    FieldOverride override;
  } cases[] = {
      {"unknown field", selectField("nothing")},
      {"select on a real", selectField("ratio")},
      {"flags on a text", flagField("name")},
      {"select on a nullable integer", selectField("maybeInt")},
      {"text on an integer", textField("id")},
  };
  for (const auto& c : cases) {
    // The owner is fresh for each case because a form registers controllers in it; nothing from a
    // refused construction can reach the next case.
    FieldControllerMixin owner;
    EXPECT_THROW(RecordForm<SampleRecord>(owner, {c.override}), std::logic_error) << c.name;
  }
}

// Three records cover the defaults, the ends of each range, and NULL in the nullable columns.
// Collecting without an edit must give back what was applied, or merely opening and saving a form
// would alter data.
TEST(RecordForm, ApplyThenCollectGivesTheSameRecordForEveryKind) {
  const SampleRecord defaults{};
  SampleRecord extremes{};
  // The lowest 64-bit value has no positive counterpart in the type, so reading the digits first
  // and negating afterwards would overflow.
  extremes.id = std::numeric_limits<std::int64_t>::min();
  extremes.strict = std::numeric_limits<std::int64_t>::max();
  extremes.ratio = 1.14286;
  // Blanks at both ends must survive: text is collected as it stands, although number fields
  // ignore the blanks around a number.
  extremes.name = "  名称 with blanks  ";
  extremes.big = std::numeric_limits<std::uint64_t>::max();
  extremes.maybeInt = -7;
  extremes.maybeRatio = 0.25;
  // The empty text here and the NULL in the third record look alike in an input, yet each must
  // come back as itself.
  extremes.maybeText = "";
  extremes.quality = 6;             // outside any option list the view offers
  // Passing through a signed 32-bit integer would turn this into -2147483648.
  extremes.mask = 2147483648LL;     // the top bit of an unsigned 32-bit mask
  extremes.caption = "shown";
  extremes.target = 42;
  SampleRecord nulls{};
  nulls.maybeInt = std::nullopt;
  nulls.maybeRatio = std::nullopt;
  nulls.maybeText = std::nullopt;
  nulls.caption = std::nullopt;

  for (const SampleRecord& record : {defaults, extremes, nulls}) {
    SampleOwner owner;
    owner.form.apply(record);
    EXPECT_EQ(owner.form.collect(), record) << record.toString();
  }
}

TEST(RecordForm, CollectReadsWhatWasTyped) {
  SampleOwner owner;
  auto& form = owner.form;
  form.apply(SampleRecord{});
  // Blanks around a number are ignored, so this reads as 42; the same blanks around the name below
  // are part of its value.
  form.intController("id").editingController().setText(QStringLiteral(" 42 "));
  form.doubleController("ratio").editingController().setText(QStringLiteral("0"));
  form.stringController("big").editingController().setText(QStringLiteral("18446744073709551615"));
  // The mask is read from the decimal number in front of the bracket; the hexadecimal part repeats
  // it, 0x80 being 128.
  form.flagController("mask").editingController().setText(QStringLiteral("128 (0x00000080)"));
  // The applied record holds 0 for this field, so the 1 collected below can only come from the
  // select's fallback, not from the record.
  form.selectController("quality").selection().setValues({});
  form.stringController("name").editingController().setText(QStringLiteral(" x "));

  const SampleRecord got = form.collect();
  EXPECT_EQ(got.id, 42);
  EXPECT_EQ(got.ratio, 0.0);
  EXPECT_EQ(got.big, std::numeric_limits<std::uint64_t>::max());
  EXPECT_EQ(got.mask, 128);
  EXPECT_EQ(got.quality, 1) << "an empty select collects its fallback";
  EXPECT_EQ(got.name, " x ");
}

// The refusal names the column, so the form can name and mark the field.
TEST(RecordForm, UnreadableTextStopsTheCollectNamingItsColumn) {
  // The texts are ones a user passes through while typing, such as a lone sign or an exponent
  // without digits, and ones out of range: 18446744073709551616 is one more than the largest
  // unsigned 64-bit value, and -1 is below its lowest.
  const struct {
    const char* field;
    const char* text;
    const char* column;
  } cases[] = {
      {"id", "4x", "ID"},          {"strict", "-", "Strict"}, {"ratio", "1..2", "Ratio"},
      {"ratio", "1e", "Ratio"},    {"big", "-1", "Big"},      {"big", "18446744073709551616", "Big"},
      {"maybeInt", "1-", "MaybeInt"}, {"maybeRatio", "+", "MaybeRatio"}, {"mask", "x (0x1)", "Mask"},
  };
  for (const auto& c : cases) {
    SampleOwner owner;
    owner.form.apply(SampleRecord{});
    // The cast finds out at run time which editor a field has. Integer and mask fields share the
    // text-backed qint64 base and reals have their own class, so only `big` reaches the last
    // branch, where the string getter would throw for another kind.
    auto* text = dynamic_cast<TextBackedFieldController<qint64>*>(&owner.form.controller(c.field));
    if (text) {
      text->editingController().setText(QString::fromUtf8(c.text));
    } else if (auto* d = dynamic_cast<DoubleFieldController*>(&owner.form.controller(c.field))) {
      d->editingController().setText(QString::fromUtf8(c.text));
    } else {
      owner.form.stringController(c.field).editingController().setText(QString::fromUtf8(c.text));
    }
    try {
      owner.form.collect();
      // Reached only if the collect returned. An exception of another type isn't caught below and
      // fails the test as well, so both the refusal's type and its column are checked.
      ADD_FAILURE() << c.field << " collected from \"" << c.text << "\"";
    } catch (const UnreadableValueException& refused) {
      EXPECT_EQ(refused.column(), c.column) << c.text;
    }
  }
}

// An input the user emptied is no 0: a NOT NULL column refuses it by its
// column, whatever control edits it; a select always holds a value.
TEST(RecordForm, AnEmptiedInputOfANotNullColumnIsRefusedByItsColumn) {
  const struct {
    const char* field;
    const char* column;
  } cases[] = {{"id", "ID"}, {"strict", "Strict"}, {"ratio", "Ratio"}, {"big", "Big"}, {"mask", "Mask"},
               {"target", "Target"}};
  for (const auto& c : cases) {
    // For a number, blanks alone count as empty: they must raise the required-value refusal, not
    // the one for unreadable text.
    for (const char* text : {"", "  "}) {
      SampleOwner owner;
      owner.form.apply(SampleRecord{});
      auto& controller = owner.form.controller(c.field);
      if (auto* typed = dynamic_cast<TextBackedFieldController<qint64>*>(&controller)) {
        typed->editingController().setText(QString::fromUtf8(text));
      } else if (auto* real = dynamic_cast<DoubleFieldController*>(&controller)) {
        real->editingController().setText(QString::fromUtf8(text));
      } else {
        owner.form.stringController(c.field).editingController().setText(QString::fromUtf8(text));
      }
      try {
        owner.form.collect();
        ADD_FAILURE() << c.field << " collected from \"" << text << "\"";
      } catch (const RequiredValueException& refused) {
        EXPECT_EQ(refused.column(), c.column);
      }
    }
  }
  SampleOwner owner;
  owner.form.apply(SampleRecord{});
  owner.form.selectController("quality").selection().setValues({});
  EXPECT_EQ(owner.form.collect().quality, 1);
}

// What leaving a form asks about: the controllers against the record last
// applied or settled, a value typed back counting as no change.
TEST(RecordForm, HasChangesOnlyWhileTheControllersHoldSomethingElseThanTheRecord) {
  SampleOwner owner;
  auto& form = owner.form;
  EXPECT_FALSE(form.hasChanges()) << "nothing applied yet: nothing to lose";
  SampleRecord record{};
  record.id = 7;
  // The float widened to double is not the double nearest to 1.14286, though 1.14286 is what a
  // form shows for it. Comparing a plain reading of the shown text with the record would report a
  // change in an untouched form.
  record.ratio = 1.14286f;
  // A plain input shows NULL as empty text; an untouched one must not count as changed to the
  // empty text.
  record.caption = std::nullopt;
  form.apply(record);
  EXPECT_FALSE(form.hasChanges());
  auto& id = form.intController("id").editingController();
  id.setText(QStringLiteral("8"));
  EXPECT_TRUE(form.hasChanges());
  id.setText(QStringLiteral("7"));
  EXPECT_FALSE(form.hasChanges()) << "typed back";
  // A lone minus sign can't be collected, but asking about changes must answer true instead of
  // throwing, since the question can come at any moment while typing.
  id.setText(QStringLiteral("-"));
  EXPECT_TRUE(form.hasChanges()) << "half-typed text is a change";
  id.setText(QString());
  EXPECT_TRUE(form.hasChanges()) << "so is an emptied input";
  id.setText(QStringLiteral("9"));
  const SampleRecord saved = form.collect();
  // Passing the same record as saved and stored says that the store took the values as they were.
  // The record compared against moves to id 9, so the 9 in the input stops being a change.
  form.settle(saved, saved);
  EXPECT_FALSE(form.hasChanges()) << "a saved form holds what is stored";
  // Setting a controller directly leaves the form's record alone: 3 now stands against the 0 that
  // was saved.
  form.selectController("quality").init(3);
  EXPECT_TRUE(form.hasChanges());
}

TEST(RecordForm, NullableColumnsShownByPlainInputsStayNullWhileEmpty) {
  SampleRecord nulls{};
  nulls.maybeInt = std::nullopt;
  nulls.maybeRatio = std::nullopt;
  nulls.caption = std::nullopt;
  SampleRecord values{};
  values.maybeInt = 5;
  values.maybeRatio = 2.5;
  values.caption = "old";

  {
    SampleOwner owner;
    owner.form.apply(nulls);
    // Typing replaces the NULL only in the field typed into; `maybeRatio`, left untouched, must
    // still collect NULL.
    owner.form.intController("maybeInt").editingController().setText(QStringLiteral("3"));
    owner.form.stringController("caption").editingController().setText(QStringLiteral("new"));
    const SampleRecord got = owner.form.collect();
    EXPECT_EQ(got.maybeInt, std::optional<std::int64_t>(3));
    EXPECT_EQ(got.maybeRatio, std::nullopt);
    EXPECT_EQ(got.caption, std::optional<std::string>("new"));
  }
  {
    // An emptied number of a nullable column is NULL, never 0; an emptied text is the empty text.
    SampleOwner owner;
    owner.form.apply(values);
    owner.form.intController("maybeInt").editingController().setText(QString());
    owner.form.doubleController("maybeRatio").editingController().setText(QStringLiteral("  "));
    // The record held "old" here, so the emptiness is the user's doing and collects as the empty
    // text. An empty caption stays NULL only if it was NULL when applied and nothing was typed.
    owner.form.stringController("caption").editingController().setText(QString());
    const SampleRecord got = owner.form.collect();
    EXPECT_EQ(got.maybeInt, std::nullopt);
    EXPECT_EQ(got.maybeRatio, std::nullopt);
    EXPECT_EQ(got.caption, std::optional<std::string>(""));
    EXPECT_TRUE(owner.form.hasChanges());
    // The zero must stay distinct from an emptied input, so the collect has to look at the text
    // and not just at a number that defaults to 0.
    owner.form.intController("maybeInt").editingController().setText(QStringLiteral("0"));
    EXPECT_EQ(owner.form.collect().maybeInt, std::optional<std::int64_t>(0)) << "a typed 0 is 0";
  }
  {
    // Applying another record forgets the NULL of the previous one.
    SampleOwner owner;
    // If the NULL from this first record were remembered past the second apply, the emptied
    // caption would collect NULL, not the empty text.
    owner.form.apply(nulls);
    owner.form.apply(values);
    owner.form.stringController("caption").editingController().setText(QString());
    EXPECT_EQ(owner.form.collect().caption, std::optional<std::string>(""));
  }
}

// With its own NULL box the control needs no guess from emptiness: the box alone decides between
// NULL and the text, even an empty one.
TEST(RecordForm, NullableTextWithItsNullBoxCollectsNullOnlyWhenTicked) {
  SampleOwner owner;
  SampleRecord record{};
  record.maybeText = std::nullopt;
  owner.form.apply(record);
  auto& c = owner.form.nullableStringController("maybeText");
  EXPECT_TRUE(c.isNull().value());
  c.setNull(false);
  EXPECT_EQ(owner.form.collect().maybeText, std::optional<std::string>(""));
  c.editingController().setText(QStringLiteral("t"));
  // The text is still "t" when the box is ticked, and the box wins over it.
  c.setNull(true);
  EXPECT_EQ(owner.form.collect().maybeText, std::nullopt);
}

TEST(RecordForm, RealsShowTheDigitsTheyWereStoredWithAndSaveBackExactly) {
  SampleOwner owner;
  SampleRecord record{};
  record.ratio = static_cast<double>(1.14286f);  // a FLOAT column's value
  record.maybeRatio = 0.1;                       // a double that is no float
  owner.form.apply(record);
  EXPECT_EQ(owner.form.doubleController("ratio").editingController().text(), QStringLiteral("1.14286"));
  EXPECT_EQ(owner.form.doubleController("maybeRatio").editingController().text(), QStringLiteral("0.1"));
  EXPECT_EQ(owner.form.collect().ratio, static_cast<double>(1.14286f)) << "unchanged text keeps every digit";
  owner.form.doubleController("ratio").editingController().setText(QStringLiteral("1.5"));
  EXPECT_EQ(owner.form.collect().ratio, 1.5);
  // After 1.5 was typed, the original text brings back the original widened float, so the value
  // filled in must outlive edits in between.
  owner.form.doubleController("ratio").editingController().setText(QStringLiteral("1.14286"));
  EXPECT_EQ(owner.form.collect().ratio, static_cast<double>(1.14286f)) << "typed back to what it showed";

  // Another spelling of the value shown keeps the value filled in: the largest
  // float typed so would read as the double above it, which a FLOAT refuses.
  const struct {
    float stored;
    const char* typed;
  } spellings[] = {{std::numeric_limits<float>::max(), "3.4028235e38"},
                   {std::numeric_limits<float>::lowest(), "-3.4028235E+38"},
                   {1.14286f, "1.142860"},
                   {1000.0f, "1e3"},
                   {0.1f, "+.1"}};
  for (const auto& c : spellings) {
    record.ratio = static_cast<double>(c.stored);
    owner.form.apply(record);
    // Each spelling differs in its characters from what the field shows but equals it as a number,
    // as 1e3 does 1000. Matching by text alone would read it afresh and report a change nobody
    // made.
    owner.form.doubleController("ratio").editingController().setText(QString::fromUtf8(c.typed));
    EXPECT_EQ(owner.form.collect().ratio, static_cast<double>(c.stored)) << c.typed;
    EXPECT_FALSE(owner.form.hasChanges()) << c.typed;
  }
  record.ratio = 0.0;
  owner.form.apply(record);
  owner.form.doubleController("ratio").editingController().setText(QStringLiteral("-0"));
  // An ordinary comparison holds -0 and 0 to be equal, so the sign bit is tested; the form too has
  // to tell them apart or it would keep the stored 0.
  EXPECT_TRUE(std::signbit(owner.form.collect().ratio)) << "-0 over 0 is another value";
}

// The entries give member, column, kind and default. The two FLOAT kinds stand beside a DOUBLE so
// that one typed text can be followed through both precisions.
#define ZELK_REAL_SAMPLE_FIELDS(F)                         \
  F(id, "ID", Int, 0)                                      \
  F(single, "Single", Float, 0.0)                          \
  F(maybeSingle, "MaybeSingle", NullableFloat, std::nullopt) \
  F(full, "Full", Double, 0.0)
struct RealSample {
  ZELK_RECORD_FIELDS(RealSample, ZELK_REAL_SAMPLE_FIELDS)
};
#undef ZELK_REAL_SAMPLE_FIELDS

// The base is constructed before the member, so the owner is ready when the form registers its
// controllers in it. Without overrides each field gets the controller of its kind.
struct RealSampleOwner : FieldControllerMixin {
  RecordForm<RealSample> form{*this};
};

// Comparing bits separates values that == calls equal: 0.0 and -0.0 differ in the top bit alone.
std::uint64_t bits(double value) { return std::bit_cast<std::uint64_t>(value); }

// A FLOAT field takes every text a form shows, typed over another value, as
// the float it rounds to, bit for bit: that is what the save sends. Each such
// edit is a change, a zero whose sign alone changed included, in either field.
TEST(RecordForm, AFloatFieldReadsWhatIsTypedAsTheFloatItRoundsTo) {
  constexpr float kMax = std::numeric_limits<float>::max();
  // `before` always differs from the value typed, by sign alone in the zero cases, so the text is
  // really read and not matched to the value filled in. 1e-45 lies nearer to the smallest float,
  // about 1.4e-45, than to 0 and must not vanish.
  const struct {
    const char* typed;
    double before;
    float expected;
  } cases[] = {
      {"3.4028235e+38", double(0.1f), kMax},
      {"-3.4028235e+38", double(0.1f), -kMax},
      {"1e-45", double(0.1f), std::numeric_limits<float>::denorm_min()},
      {"0.1", 0.0, 0.1f},
      {"-0", 0.0, -0.0f},
      {"0", -0.0, 0.0f},
  };
  RealSampleOwner owner;
  // The precision follows from the column's kind, nullable or not, and decides whether typed text
  // is rounded to a float.
  EXPECT_EQ(owner.form.doubleController("single").precision(), RealPrecision::singlePrecision);
  EXPECT_EQ(owner.form.doubleController("maybeSingle").precision(), RealPrecision::singlePrecision);
  EXPECT_EQ(owner.form.doubleController("full").precision(), RealPrecision::doublePrecision);
  for (const auto& c : cases) {
    RealSample record{.id = 1, .single = c.before, .maybeSingle = c.before, .full = c.before};
    owner.form.apply(record);
    EXPECT_FALSE(owner.form.hasChanges()) << c.typed;
    owner.form.doubleController("single").editingController().setText(QString::fromUtf8(c.typed));
    EXPECT_TRUE(owner.form.hasChanges()) << c.typed << " typed over " << c.before;
    owner.form.doubleController("maybeSingle").editingController().setText(QString::fromUtf8(c.typed));
    owner.form.doubleController("full").editingController().setText(QString::fromUtf8(c.typed));
    const RealSample collected = owner.form.collect();
    EXPECT_EQ(bits(collected.single), bits(double(c.expected))) << c.typed << ": " << collected.single;
    // Stops the test before the next line would dereference an empty optional.
    ASSERT_TRUE(collected.maybeSingle.has_value());
    EXPECT_EQ(bits(*collected.maybeSingle), bits(double(c.expected))) << c.typed;
    // For the typed 0.1 the two FLOAT fields hold 0.1f widened, while this one holds the double
    // nearest to 0.1; the same text gives two different values.
    EXPECT_EQ(bits(collected.full), bits(parseDoubleField(c.typed))) << "a DOUBLE reads its own nearest value";
  }

  // Only a DOUBLE's sign of zero changed: a change too.
  owner.form.apply(RealSample{.id = 1, .single = 0.0, .maybeSingle = 0.0, .full = 0.0});
  owner.form.doubleController("full").editingController().setText(QStringLiteral("-0"));
  EXPECT_TRUE(owner.form.hasChanges());

  // A store that kept 0 for the -0 saved (MariaDB) refills the field: what it shows is what is stored.
  owner.form.doubleController("full").editingController().setText(QStringLiteral("0"));
  owner.form.doubleController("single").editingController().setText(QStringLiteral("-0"));
  const RealSample saved = owner.form.collect();
  // The case below means something only if the sign survived the collect, so the test stops here
  // otherwise.
  ASSERT_TRUE(std::signbit(saved.single));
  RealSample stored = saved;
  stored.single = 0.0;
  // Settle refills a field when the stored value differs from the saved one. Here that is -0
  // against 0, so it has to see the sign; with an ordinary comparison the input would go on
  // showing -0.
  owner.form.settle(saved, stored);
  EXPECT_EQ(owner.form.doubleController("single").editingController().text(), QStringLiteral("0"));
  EXPECT_FALSE(owner.form.hasChanges());
}

TEST(RecordForm, AKeptFieldHasNoControllerAndKeepsItsValueUntilRebased) {
  FieldControllerMixin owner;
  RecordForm<SampleRecord> form(owner, {keptField("name"), keptField("maybeText")});
  // Twelve fields are declared and two are kept, which leaves ten controllers.
  EXPECT_EQ(owner.controllers().size(), SampleRecord::schema().size() - 2);
  EXPECT_EQ(form.control("name"), FieldControl::none);
  EXPECT_THROW(form.controller("name"), std::logic_error);
  // A kept field can still be found by its column, even though it has no controller to mark.
  EXPECT_EQ(form.fieldOfColumn("Name"), std::optional<std::string_view>("name"));

  SampleRecord loaded{};
  loaded.id = 5;
  loaded.name = "多字节 ✓ \"名\"";
  loaded.maybeText = std::nullopt;
  form.apply(loaded);
  // Puts a user's value in a controller, to show below that a rebase leaves it in place.
  form.intController("id").init(6);
  SampleRecord got = form.collect();
  EXPECT_EQ(got.name, loaded.name);
  EXPECT_EQ(got.maybeText, std::nullopt);
  EXPECT_EQ(got.id, 6);

  // A dialog wrote the kept fields: they follow it, the controllers keep theirs.
  SampleRecord written = loaded;
  written.name = "";
  written.maybeText = "新";
  written.id = 99;
  written.ratio = 7.5;
  // Rebase takes from the record only what no controller shows: the name and the text follow it,
  // while id 99 and ratio 7.5 give way to the 6 and the loaded ratio in the controllers.
  form.rebase(written);
  got = form.collect();
  EXPECT_EQ(got.name, "");
  EXPECT_EQ(got.maybeText, std::optional<std::string>("新"));
  EXPECT_EQ(got.id, 6);
  EXPECT_EQ(got.ratio, loaded.ratio);
}

// After a save only what the store changed is shown: a key moved on by a
// retry; text typed while the save ran stays, and later collects start from
// what was stored (a NULL the save replaced is no longer NULL).
TEST(RecordForm, SettlingASaveRefillsOnlyTheFieldsTheStoreChanged) {
  FieldControllerMixin owner;
  RecordForm<SampleRecord> form(owner, {keptField("name"), textField("caption")});
  SampleRecord loaded{};
  loaded.id = 5;
  loaded.caption = std::nullopt;
  loaded.name = "kept";
  form.apply(loaded);
  form.stringController("caption").editingController().setText(QStringLiteral("saved"));
  // This snapshot is what the save sends. Settle needs it later to tell what the store changed
  // from what the user typed in the meantime.
  const SampleRecord saved = form.collect();
  ASSERT_EQ(saved.caption, std::optional<std::string>("saved"));

  // While the save runs: typed text, and a dialog that rewrote a kept field.
  form.stringController("caption").editingController().setText(QString());
  form.intController("target").editingController().setText(QStringLiteral("77"));
  SampleRecord written = saved;
  written.name = "from dialog";
  // The rebase comes before the settle, as a dialog finishing during the save would have it. The
  // stored record below still carries "kept", the same name as the snapshot, so settling must not
  // put it over the dialog's name.
  form.rebase(written);

  SampleRecord stored = saved;
  stored.id = 8;  // the store took the next free key
  // Only the id differs between the two records, 5 against 8, so only its input is refilled. The
  // emptied caption and the 77 are newer than the save and stay.
  form.settle(saved, stored);
  EXPECT_EQ(form.intController("id").editingController().text(), QStringLiteral("8"));
  EXPECT_EQ(form.stringController("caption").editingController().text(), QString());
  EXPECT_EQ(form.intController("target").editingController().text(), QStringLiteral("77"));
  const SampleRecord next = form.collect();
  EXPECT_EQ(next.id, 8);
  EXPECT_EQ(next.target, 77);
  // The loaded NULL would make an empty caption collect as NULL. Since the settle the form starts
  // from "saved", so the same empty input now means the empty text.
  EXPECT_EQ(next.caption, std::optional<std::string>("")) << "emptied on purpose after the save stored a text";
  EXPECT_EQ(next.name, "from dialog");
  EXPECT_EQ(form.lastApplied().caption, std::optional<std::string>("saved"));
}

// The order may name just some of the fields: those come first as listed, and the others follow in
// their declared order.
TEST(RecordForm, VisitsTheFieldsInTheOrderItIsGiven) {
  FieldControllerMixin owner;
  RecordForm<SampleRecord> form(owner, test::sampleOverrides(), {"target", "ratio", "id"});
  const auto fields = form.fields();
  ASSERT_EQ(fields.size(), SampleRecord::schema().size());
  EXPECT_EQ(fields[0].first, "target");
  EXPECT_EQ(fields[1].first, "ratio");
  EXPECT_EQ(fields[2].first, "id");
  EXPECT_EQ(fields[3].first, "strict") << "the rest as declared";
  EXPECT_EQ(&form.controller("target"), owner.controllers().front().get()) << "made in the form's order";

  // Two unreadable fields: the collect stops at the one the order visits first.
  form.apply(SampleRecord{});
  // In declared order `id` would be read before `ratio`; the order given here puts `ratio` first,
  // so its text is the first unreadable one met.
  form.intController("id").editingController().setText(QStringLiteral("1-2"));
  form.doubleController("ratio").editingController().setText(QStringLiteral("1..2"));
  try {
    form.collect();
    ADD_FAILURE() << "the collect read unreadable text";
  } catch (const FormatException& e) {
    EXPECT_NE(std::string(e.what()).find("invalid number for"), std::string::npos) << e.what();
  }

  // Leaving fields out of the order is allowed, but an unknown name or a repeated one is refused
  // during construction: a repeated `id` would have to be visited twice.
  for (const std::vector<std::string_view>& faulty :
       {std::vector<std::string_view>{"nothing"}, std::vector<std::string_view>{"id", "ratio", "id"}}) {
    FieldControllerMixin other;
    EXPECT_THROW(RecordForm<SampleRecord>(other, {}, faulty), std::logic_error);
  }
}

}  // namespace
}  // namespace zelk
