// Parsing, formatting and syncing of the field controllers.
#include "constant/flag_item.hpp"
#include "constant/item_quality.hpp"
#include "form_model/field_controller.hpp"
#include "form_model/field_controller_mixin.hpp"
#include "form_model/int_field_group_rules.hpp"
#include "form_model/query_version_mixin.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace zelk {
namespace {

TEST(FieldControllers, TextBackedParsingAndFormatting) {
  StringFieldController s;
  s.init(QString());
  EXPECT_EQ(s.collect(), QString());
  s.editingController().setText(QStringLiteral("  a b  "));
  EXPECT_EQ(s.collect(), QStringLiteral("  a b  "));

  IntFieldController i;
  i.editingController().setText(QStringLiteral(" 42 "));
  EXPECT_EQ(i.collect(), 42);
  i.editingController().setText(QString());
  EXPECT_EQ(i.collect(), 0);
  i.editingController().setText(QStringLiteral("4x"));
  EXPECT_ANY_THROW(i.collect());
  EXPECT_EQ(i.editingController().text(), QStringLiteral("4x"));  // the text is kept
  i.init(-7);
  EXPECT_EQ(i.editingController().text(), QStringLiteral("-7"));

  DoubleFieldController d;
  d.init(2.0);
  EXPECT_EQ(d.editingController().text(), QStringLiteral("2"));
  d.init(1.25);
  EXPECT_EQ(d.editingController().text(), QStringLiteral("1.25"));
  EXPECT_DOUBLE_EQ(d.collect(), 1.25);
}

TEST(FieldControllers, ARealShowsItsFloatsShortestTextAndReadsBackAsTheSameFloat) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {double(33.3f), "33.3"},       // a FLOAT column's value, widened on the way in
      {double(1.14286f), "1.14286"},
      {double(0.1f), "0.1"},
      {0.1, "0.1"},                  // a DOUBLE's own shortest text
      {33.3, "33.3"},
      {0.1 + 0.2, "0.30000000000000004"},
      {1e-7, "1e-7"},
      {100.0, "100"},
  };
  for (const auto& c : cases) {
    DoubleFieldController d;
    d.init(c.value);
    EXPECT_EQ(d.editingController().text(), QString::fromUtf8(c.text)) << c.value;
    // Text left as it was reads back as the same float, and a real that is no
    // float as itself.
    EXPECT_EQ(static_cast<float>(d.collect()), static_cast<float>(c.value)) << c.text;
    if (static_cast<double>(static_cast<float>(c.value)) != c.value) {
      EXPECT_EQ(d.collect(), c.value) << c.text;
    }
  }
}

// A real left as shown reads back as the very value filled in, so a FLOAT widened to double counts as
// unchanged; an edit, even back and forth, reads what is typed; a NULL shown empty reads what is typed.
TEST(FieldControllers, ARealLeftAsShownReadsBackAsTheValueFilledIn) {
  const double stored[] = {double(0.1f), double(33.3f), double(1.14286f), 0.1 + 0.2, 1e300, -0.0};
  for (const double value : stored) {
    DoubleFieldController d;
    d.init(value);
    EXPECT_FALSE(d.edited()) << value;
    EXPECT_EQ(d.collect(), value) << value;
    const QString shown = d.editingController().text();
    d.editingController().setText(QStringLiteral("5"));
    EXPECT_TRUE(d.edited());
    EXPECT_EQ(d.collect(), 5.0);
    d.editingController().setText(shown);  // typed back as it was: the value as filled in
    EXPECT_EQ(d.collect(), value) << value;
  }
  DoubleFieldController d;
  d.init(double(0.1f));
  d.editingController().setText(QStringLiteral("0.10"));  // another text of the number shown: the value filled in
  EXPECT_EQ(d.collect(), double(0.1f));
  EXPECT_FALSE(d.edited());
  d.editingController().setText(QStringLiteral("0.11"));  // another number: what is typed
  EXPECT_EQ(d.collect(), 0.11);
  d.clear();
  EXPECT_TRUE(d.editingController().text().isEmpty());
  EXPECT_TRUE(d.edited());
  d.editingController().setText(QStringLiteral("2.25"));
  EXPECT_EQ(d.collect(), 2.25);
  d.editingController().setText(QStringLiteral("x"));
  EXPECT_ANY_THROW(d.collect());
}

TEST(FieldControllers, FlagFormatAndParse) {
  struct Case {
    qint64 value;
    const char* text;
  };
  const Case cases[] = {
      {7, "7 (0x00000007)"},
      {0, "0 (0x00000000)"},
      {2147483648LL, "2147483648 (0x80000000)"},
      {4294967296LL, "4294967296 (0x100000000)"},
      {-1, "-1 (0xFFFFFFFF)"},
      {-5, "-5 (0xFFFFFFFB)"},
      {-2147483648LL, "-2147483648 (0x80000000)"},
      {-2147483649LL, "-2147483649 (0xFFFFFFFF7FFFFFFF)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FlagFieldController::formatFlagValue(c.value), QString::fromUtf8(c.text)) << c.value;
    EXPECT_EQ(FlagFieldController::parseFlagValue(QString::fromUtf8(c.text)), c.value) << c.text;
  }
  FlagFieldController f;
  f.init(7);
  EXPECT_EQ(f.editingController().text(), QStringLiteral("7 (0x00000007)"));
  f.editingController().setText(QStringLiteral("12"));
  EXPECT_EQ(f.collect(), 12);
  f.editingController().setText(QStringLiteral(" 12"));  // first piece is empty
  EXPECT_EQ(f.collect(), 0);
  f.editingController().setText(QStringLiteral("x (0x1)"));
  EXPECT_ANY_THROW(f.collect());
}

TEST(FieldControllers, NullableStringAndSelect) {
  NullableStringFieldController n;
  int calls = 0;
  const ListenerId id = n.addListener([&] { ++calls; });
  n.init(std::nullopt);
  EXPECT_TRUE(n.isNull().value());
  EXPECT_EQ(n.editingController().text(), QString());
  EXPECT_FALSE(n.collect().has_value());
  n.editingController().setText(QStringLiteral("abc"));
  EXPECT_FALSE(n.collect().has_value());
  n.setNull(false);
  EXPECT_EQ(n.collect(), QStringLiteral("abc"));
  EXPECT_EQ(calls, 3);  // isNull, text, isNull
  n.removeListener(id);
  n.editingController().setText(QString());
  EXPECT_EQ(n.collect(), QString());  // an empty text stays empty, not null
  EXPECT_EQ(calls, 3);

  SelectFieldController<qint64> select(9);
  EXPECT_EQ(select.collect(), 9);
  int selectCalls = 0;
  select.addListener([&] { ++selectCalls; });
  select.init(3);
  select.init(3);
  EXPECT_EQ(select.collect(), 3);
  EXPECT_EQ(selectCalls, 2);
}

TEST(FieldControllers, GroupKeepsEditorsInStep) {
  IntFieldControllerGroup group;
  int notified = 0;
  group.addListener([&] { ++notified; });

  group.init(7);
  EXPECT_EQ(group.selectController().collect(), 7);
  EXPECT_EQ(group.flagController().editingController().text(), QStringLiteral("7 (0x00000007)"));
  EXPECT_EQ(group.numberController().editingController().text(), QStringLiteral("7"));
  EXPECT_EQ(notified, 1);
  group.init(7);
  EXPECT_EQ(notified, 1);

  // Half-typed input changes nothing else.
  group.numberController().editingController().setText(QStringLiteral("-"));
  EXPECT_EQ(group.selectController().collect(), 7);
  EXPECT_EQ(group.lastValue(), 7);
  EXPECT_EQ(notified, 1);

  group.selectController().init(4);
  EXPECT_EQ(group.numberController().editingController().text(), QStringLiteral("4"));
  EXPECT_EQ(group.flagController().editingController().text(), QStringLiteral("4 (0x00000004)"));
  EXPECT_EQ(notified, 2);

  // A picker writing the flag editor: the others follow, one notification.
  group.flagController().init(12);
  EXPECT_EQ(group.numberController().collect(), 12);
  EXPECT_EQ(group.selectController().collect(), 12);
  EXPECT_EQ(notified, 3);
}

// An emptied number is no 0: the other editors keep the value and nobody is
// told, so the form sees the empty field (and refuses it) instead of a 0.
TEST(FieldControllers, GroupLeavesAnEmptiedNumberEmpty) {
  IntFieldControllerGroup group;
  group.init(9);
  int notified = 0;
  group.addListener([&] { ++notified; });
  group.numberController().editingController().setText(QString());
  EXPECT_EQ(group.numberController().editingController().text(), QString());
  EXPECT_EQ(group.selectController().collect(), 9);
  EXPECT_EQ(group.lastValue(), 9);
  EXPECT_EQ(notified, 0);
  // A typed 0 is a value like any other.
  group.numberController().editingController().setText(QStringLiteral("0"));
  EXPECT_EQ(group.collect(), 0);
  EXPECT_EQ(group.selectController().collect(), 0);
  EXPECT_EQ(notified, 1);
}

TEST(FieldControllers, GroupConfigureRepairsBadNumberText) {
  IntFieldControllerGroup group;
  group.init(5);
  group.numberController().editingController().setText(QStringLiteral("abc"));
  group.configure(IntegerFieldEditor::select);
  EXPECT_EQ(group.numberController().editingController().text(), QStringLiteral("5"));
  EXPECT_EQ(group.editor(), IntegerFieldEditor::select);
  group.selectController().init(8);
  EXPECT_EQ(group.collect(), 8);

  // Away from flags no repair is made.
  group.configure(IntegerFieldEditor::flags);
  group.flagController().editingController().setText(QStringLiteral("zz"));
  group.configure(IntegerFieldEditor::number);
  EXPECT_EQ(group.flagController().editingController().text(), QStringLiteral("zz"));
  EXPECT_EQ(group.collect(), 8);
  group.configure(IntegerFieldEditor::flags);
  EXPECT_ANY_THROW(group.collect());
  EXPECT_EQ(toString(IntegerFieldEditor::reference), QStringLiteral("IntegerFieldEditor.reference"));
}

// One rule for half-typed text, whoever changes what the number means: a
// switch of editor kind, or a caller (a game object's type) whose new meaning
// keeps the number editor. Text that reads as an integer is never touched.
TEST(FieldControllers, GroupRevertsHalfTypedTextByOneRule) {
  const struct {
    const char* typed;
    const char* shown;
    qint64 value;
  } cases[] = {{"1-2", "5", 5}, {"-", "5", 5}, {"abc", "5", 5}, {"", "5", 5}, {"  ", "5", 5}, {" 12 ", "12", 12}};
  for (const auto& c : cases) {
    IntFieldControllerGroup kept;
    IntFieldControllerGroup switched;
    for (IntFieldControllerGroup* group : {&kept, &switched}) {
      group->init(5);
      group->numberController().editingController().setText(QString::fromUtf8(c.typed));
    }
    int notified = 0;
    kept.addListener([&] { ++notified; });
    revertHalfTyped(kept);
    switched.configure(IntegerFieldEditor::select);
    EXPECT_EQ(notified, 0) << c.typed;
    for (IntFieldControllerGroup* group : {&kept, &switched}) {
      EXPECT_EQ(group->numberController().editingController().text(), QString::fromUtf8(c.shown)) << c.typed;
      EXPECT_EQ(group->lastValue(), c.value) << c.typed;
      EXPECT_EQ(group->collect(), c.value) << c.typed;
    }
  }
}

TEST(FieldControllers, MixinDisposesOnceInOrder) {
  FieldControllerMixin mixin;
  auto& a = mixin.makeController<IntFieldController>();
  auto& b = mixin.makeController<SelectFieldController<qint64>>(0);
  mixin.disposeControllers();
  EXPECT_TRUE(mixin.disposed());
  EXPECT_TRUE(a.editingController().isDisposed());
  EXPECT_TRUE(b.selection().isDisposed());
  EXPECT_EQ(mixin.controllers().size(), 2u);
}

TEST(FlagItems, MaskLabelAndQualityColours) {
  const std::vector<FlagItem> items = {{1, QStringLiteral("A"), {}}, {2, QStringLiteral("B"), {}},
                                       {4, QStringLiteral("C"), {}}};
  EXPECT_EQ(flagMaskLabel(0, items), QStringLiteral("0"));
  EXPECT_EQ(flagMaskLabel(6, items), QStringLiteral("B, C"));
  EXPECT_EQ(flagMaskLabel(8, items), QStringLiteral("8"));
  EXPECT_EQ(getItemQualityColor(9), QColor(Qt::black));
  EXPECT_EQ(getItemQualityColor(1), QColor(Qt::black));
  EXPECT_EQ(getItemQualityColor(4), QColor(0xA3, 0x35, 0xEE));
}

class PagedList : public QueryVersionMixin {
 public:
  QProperty<int> page{1};

 protected:
  QProperty<int>& pageProperty() override { return page; }
};

TEST(QueryVersion, MarkAndNormalizeAfterDelete) {
  PagedList list;
  EXPECT_EQ(list.markQueryVersion(), 0);
  EXPECT_EQ(list.queryVersion.value(), 1);

  list.page = 3;
  list.normalizePageAfterDelete(101);
  EXPECT_EQ(list.page.value(), 3);
  EXPECT_EQ(list.queryVersion.value(), 1);
  list.normalizePageAfterDelete(100);
  EXPECT_EQ(list.page.value(), 2);
  EXPECT_EQ(list.queryVersion.value(), 2);

  list.page = 1;
  list.normalizePageAfterDelete(0);
  EXPECT_EQ(list.page.value(), 1);
  EXPECT_EQ(list.queryVersion.value(), 2);
}

}  // namespace
}  // namespace zelk
