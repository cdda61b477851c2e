// Multi-line text fields offscreen: each text kind (plain, nullable, localised)
// gets its text area from the form builder and non-text fields are refused;
// an area shows several lines and takes the cells its row gives it, its label
// level with its first line; what the record held comes back unchanged until
// the user edits (line breaks, no-break spaces, NULL); the row dialog's long
// text takes the dialog's width.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>

#include "app_editor_form/sample_record.hpp"
#include "widget/dialog/zelk_dialog.hpp"
#include "widget/editor/form_builder.hpp"
#include "widget/editor/row_dialog_builder.hpp"
#include "widget/zelk_form_item.hpp"
#include "widget/zelk_text_area.hpp"
#include "widget/zelk_theme.hpp"

namespace zelk {
namespace {

using test::noLocaleRows;
using test::SampleOwner;
using test::SampleRecord;

// Starts with the control itself and climbs its parents to the nearest ZelkFormItem, so it also
// works for a control nested in wrappers. Null comes back for a null control or one outside a form
// item; the layout checks below dereference the result, so their controls are asserted first.
ZelkFormItem* itemOf(QWidget* control) {
  for (QWidget* w = control; w; w = w->parentWidget()) {
    if (auto* item = dynamic_cast<ZelkFormItem*>(w)) return item;
  }
  return nullptr;
}

TEST(TextArea, EachTextKindGetsItsAreaAndOtherKindsAreRefused) {
  // One field per case, built alone into its own form. `isExpected` is a predicate because a C++
  // type cannot be stored as a value, and one case must also rule a type out.
  struct Case {
    const char* what;
    FormField field;
    std::function<bool(QWidget*)> isExpected;
  };
  // The localised case is picked again further down as `cases[3]`, so a case inserted before it
  // has to move that index. The first predicate excludes ZelkLocaleTextArea because the same
  // "name" field serves both the first and the last case.
  const Case cases[] = {
      {"text", form::multiLine(form::input(QStringLiteral("名称"), "name", QStringLiteral("Name"))),
       [](QWidget* w) { return dynamic_cast<ZelkTextArea*>(w) && !dynamic_cast<ZelkLocaleTextArea*>(w); }},
      {"nullable text with its NULL box",
       form::multiLine(form::input(QStringLiteral("可空"), "maybeText", QStringLiteral("MaybeText"))),
       [](QWidget* w) { return dynamic_cast<ZelkNullableTextArea*>(w) != nullptr; }},
      {"nullable text as plain text", form::multiLine(form::input(QStringLiteral("说明"), "caption", QString())),
       [](QWidget* w) { return dynamic_cast<ZelkTextArea*>(w) != nullptr; }},
      {"localised text",
       form::multiLine(form::locale(QStringLiteral("名称"), "name", QStringLiteral("Name"), noLocaleRows())),
       [](QWidget* w) { return dynamic_cast<ZelkLocaleTextArea*>(w) != nullptr; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SampleOwner owner;
    BuiltForm built = FormBuilder::build({{QStringLiteral("文本"), {{c.field}}}}, owner.form, std::nullopt);
    // Declared after the owner, so the widgets are destroyed before the form whose fields they
    // show.
    std::unique_ptr<QWidget> holder(built.widget);
    QWidget* control = built.control(c.field.field);
    ASSERT_NE(control, nullptr);
    EXPECT_TRUE(c.isExpected(control));
  }

  // The localised area is one of the form's locale pickers: its button waits for an owner.
  SampleOwner owner;
  BuiltForm built = FormBuilder::build({{QStringLiteral("文本"), {{cases[3].field}}}}, owner.form, std::nullopt);
  std::unique_ptr<QWidget> holder(built.widget);
  ASSERT_EQ(built.localePickers().size(), 1u);
  // The form was built with `std::nullopt` as its locale owner, which leaves the button disabled.
  // Any id given later has to reach the picker that already exists; 3 has no meaning of its own.
  EXPECT_FALSE(built.localePickers()[0]->button()->isEnabled());
  built.setLocaleOwner(3);
  EXPECT_TRUE(built.controlAs<ZelkLocaleTextArea>("name")->button()->isEnabled());

  // `multiLine` itself has to accept both fields, since it runs outside EXPECT_THROW; the refusal
  // must come from `build`, as a std::logic_error.
  for (const FormField& notText :
       {form::multiLine(form::input(QStringLiteral("编号"), "id", QString())),
        form::multiLine(form::select(QStringLiteral("品质"), "quality", QString(),
                                     selectOptions({{0, QStringLiteral("普通")}})))}) {
    SampleOwner other;
    EXPECT_THROW(FormBuilder::build({{QStringLiteral("x"), {{notText}}}}, other.form, std::nullopt), std::logic_error)
        << notText.field;
  }
}

TEST(TextArea, ShowsItsLinesAcrossTheCellsItsRowGivesIt) {
  SampleOwner owner;
  // The first row pairs a plain field with a five-line area that asks for no width, the second a
  // three-line area spanning two cells with a plain field. That covers both ways an area gets its
  // width: what the row has left, and an explicit span.
  const std::vector<FormSectionSpec> sections = {
      {QStringLiteral("文本"),
       {{form::input(QStringLiteral("编号"), "id", QString()),
         form::multiLine(form::input(QStringLiteral("名称"), "name", QString()), 5)},
        {form::spanning(form::multiLine(form::input(QStringLiteral("说明"), "caption", QString()), 3), 2),
         form::input(QStringLiteral("比例"), "ratio", QString())}}}};
  BuiltForm built = FormBuilder::build(sections, owner.form, std::nullopt);
  std::unique_ptr<QWidget> holder(built.widget);
  // Sizes and positions mean something only once the form has a width, is shown and has had its
  // layout events processed, so all three come before the first measurement.
  built.widget->resize(1200, 600);
  built.widget->show();
  QApplication::processEvents();

  auto* name = built.controlAs<ZelkTextArea>("name");
  auto* caption = built.controlAs<ZelkTextArea>("caption");
  auto* id = built.controlAs<QLineEdit>("id");
  ASSERT_NE(name, nullptr);
  ASSERT_NE(caption, nullptr);
  ASSERT_NE(id, nullptr);
  for (ZelkTextArea* area : {name, caption}) {
    const int lineHeight = area->fontMetrics().lineSpacing();
    // Measured on the viewport, since the widget's own height also includes its frame and margins
    // and could hide a line that is cut off.
    EXPECT_GE(area->viewport()->height(), area->visibleLines() * lineHeight) << "every line it asks for shows";
    EXPECT_GT(area->height(), 2 * id->height());
  }
  EXPECT_EQ(name->visibleLines(), 5);

  // Four equal cells: the name takes the three after the ID, the caption half of its row.
  const int cell = itemOf(id)->width();
  // An item over several cells also covers the 16-pixel gaps between them: three cells hold two
  // gaps, two cells hold one. With a cell of 280 the name is 3 * 280 + 32 = 872 wide and the
  // caption 560 + 16 = 576. The tolerance of 3 absorbs rounding.
  EXPECT_NEAR(itemOf(name)->width(), 3 * cell + 2 * 16, 3);
  EXPECT_NEAR(itemOf(caption)->width(), 2 * cell + 16, 3);
  // QRect::right() is x + width - 1, hence the + 1 before the gap: an item at 0 with width 576 has
  // right() 575, so its neighbour starts at 592. Both positions are relative to the parent, so the
  // items must share one.
  EXPECT_NEAR(itemOf(built.control("ratio"))->x(), itemOf(caption)->geometry().right() + 1 + 16, 3);

  // The label stands level with the first line, not with the middle of the area.
  ZelkFormItem* item = itemOf(name);
  EXPECT_EQ(item->labelRect().y(), name->y());
  // Centres must differ by more than one line. In a five-line area the middle is about 2.5 lines
  // down and the first line's centre about 0.5, so a level label clears the limit by roughly a
  // line, while a centred label would fail.
  EXPECT_LT(item->labelRect().center().y(), name->geometry().center().y() - name->fontMetrics().lineSpacing());
}

TEST(TextArea, GivesBackWhatTheRecordHeldUntilTheUserEdits) {
  SampleOwner owner;
  const std::vector<FormSectionSpec> sections = {
      {QStringLiteral("文本"),
       {{form::multiLine(form::input(QStringLiteral("名称"), "name", QString())),
         form::multiLine(form::input(QStringLiteral("说明"), "caption", QString())),
         form::multiLine(form::input(QStringLiteral("可空"), "maybeText", QString()))}}}};
  BuiltForm built = FormBuilder::build(sections, owner.form, std::nullopt);
  std::unique_ptr<QWidget> holder(built.widget);
  built.widget->resize(1200, 600);
  built.widget->show();

  SampleRecord record{};
  // Both details are easy to lose in Qt: a text document keeps blocks instead of \r\n, and its
  // toPlainText() turns a no-break space into an ordinary one. Reading the widget back naively
  // would therefore change an untouched record.
  record.name = "第一行\r\n第二行\u00a0末尾";
  record.caption = std::nullopt;
  record.maybeText = std::nullopt;
  owner.form.apply(record);
  auto* name = built.controlAs<ZelkTextArea>("name");
  auto* caption = built.controlAs<ZelkTextArea>("caption");
  auto* maybe = built.controlAs<ZelkNullableTextArea>("maybeText");
  ASSERT_NE(name, nullptr);
  ASSERT_NE(caption, nullptr);
  ASSERT_NE(maybe, nullptr);
  // The \r\n has to count as one break; taken as two it would give three blocks.
  EXPECT_EQ(name->blockCount(), 2) << "the text shows on its own lines";
  EXPECT_EQ(name->textCursor().position(), 0) << "a value from the record shows from its start";
  EXPECT_EQ(owner.form.collect(), record) << "untouched areas give back exactly what they were given";
  EXPECT_TRUE(maybe->nullBox()->isChecked());
  EXPECT_TRUE(maybe->area()->isReadOnly()) << "a NULL text is locked until its box is cleared";

  // An edit keeps the record's line breaks and its no-break space.
  name->moveCursor(QTextCursor::End);
  // The single key lands after the last character, so the comparison shows that everything before
  // it, the \r\n in the middle included, survives an edit elsewhere.
  QTest::keyClicks(name, QStringLiteral("!"));
  EXPECT_EQ(owner.form.collect().name, "第一行\r\n第二行\u00a0末尾!");
  name->moveCursor(QTextCursor::End);
  // Return adds a break the record never held. It is collected as \r\n like the existing one, so
  // the saved text does not end up with mixed line endings.
  QTest::keyClick(name, Qt::Key_Return);
  name->insertPlainText(QStringLiteral("三"));  // typed text outside ASCII
  EXPECT_EQ(owner.form.collect().name, "第一行\r\n第二行\u00a0末尾!\r\n三");

  // A NULL shown by a plain area stays NULL while the area stays empty, and a typed text is kept.
  QTest::keyClicks(caption, QStringLiteral("x"));
  EXPECT_EQ(owner.form.collect().caption, std::optional<std::string>("x"));
  // The area is empty again, which could mean either an empty string or NULL. As the record held
  // NULL, NULL is what must be collected.
  QTest::keyClick(caption, Qt::Key_Backspace);
  EXPECT_EQ(owner.form.collect().caption, std::nullopt);

  maybe->nullBox()->setChecked(false);
  EXPECT_FALSE(maybe->area()->isReadOnly());
  // insertPlainText is a program call that read-only mode does not block, so the check before it,
  // not this insertion, is what shows the area unlocked.
  maybe->area()->insertPlainText(QStringLiteral("有值"));
  EXPECT_EQ(owner.form.collect().maybeText, std::optional<std::string>("有值"));

  // Another record replaces what was typed.
  SampleRecord next{};
  next.name = "下一条";
  // Applied over fields with edits in them: the new value must win in both the widget and the
  // collected record, with nothing kept from the earlier text or its line breaks.
  owner.form.apply(next);
  EXPECT_EQ(name->toPlainText(), QStringLiteral("下一条"));
  EXPECT_EQ(owner.form.collect().name, "下一条");
}

TEST(RowDialog, ALongTextTakesTheWholeRowInAnArea) {
  SampleOwner owner;
  // The controllers are declared before the dialog and so outlive the fields bound to them. The
  // context widget comes before it too: the unique_ptr deletes the dialog first, leaving no child
  // for the context to delete a second time.
  IntFieldController a;
  IntFieldController b;
  IntFieldController c;
  StringFieldController text;
  // Set before the dialog exists, so the area has to take its text from the controller when it is
  // built.
  text.init(QStringLiteral("一段很长的文本"));
  QWidget context;
  context.resize(1000, 800);
  RowDialogSpec spec;
  spec.texts = {QStringLiteral("编辑"), {}};
  // Three number fields set the row's three slots; the area stands alone in the second row and
  // asks for no span, so filling the row is the builder's doing.
  spec.rows = {{{numberField(QStringLiteral("甲"), QString(), a), numberField(QStringLiteral("乙"), QString(), b),
                 numberField(QStringLiteral("丙"), QString(), c)}},
               {{textAreaField(QStringLiteral("文本"), QStringLiteral("Text"), text, 6)}}};
  std::unique_ptr<ZelkDialog> dialog(buildRowDialog(&context, std::move(spec)));
  dialog->resize(720, 600);
  dialog->show();
  QApplication::processEvents();

  auto* area = dialog->findChild<ZelkTextArea*>();
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->visibleLines(), 6);
  EXPECT_EQ(area->toPlainText(), QStringLiteral("一段很长的文本"));
  // The number fields are the line edits expected here, so the front and back of the list stand
  // for the first and third slot. Another line edit in the dialog could shift these two.
  QWidget* first = itemOf(dialog->findChildren<QLineEdit*>().front());
  QWidget* last = itemOf(dialog->findChildren<QLineEdit*>().back());
  ASSERT_NE(first, nullptr);
  ASSERT_NE(last, nullptr);
  // Left and right edges are compared separately, because a matching width alone would not show
  // that the area starts at the first slot.
  EXPECT_EQ(itemOf(area)->x(), first->x());
  EXPECT_NEAR(itemOf(area)->geometry().right(), last->geometry().right(), 2) << "the area spans all three slots";
  EXPECT_GE(area->viewport()->height(), 6 * area->fontMetrics().lineSpacing());
}

}  // namespace
}  // namespace zelk
