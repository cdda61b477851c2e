// The form builder offscreen: sections of rows bound to a record form's
// controllers, values outside a select's options kept through the widgets,
// declaration faults refused, the button row following busy, and the text
// of a failed save (a value the server refused names its field).
#include <gtest/gtest.h>

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include "app_editor_form/sample_record.hpp"
#include "infrastructure/errors/refused_column_value.hpp"
#include "infrastructure/errors/unreadable_value_exception.hpp"
#include "infrastructure/errors/value_range_exception.hpp"
#include "infrastructure/errors/zelk_exception.hpp"
#include "quib/quib_exception.hpp"
#include "quib_mysql/client/exceptions.hpp"
#include "support/qt_wait.hpp"
#include "widget/editor/form_builder.hpp"
#include "widget/editor/keyed_tab_page.hpp"
#include "widget/editor/refused_field.hpp"
// The test's own row type instantiates its picker here.
#include "widget/picker/entity_picker_factory_impl.hpp"
#include "widget/picker/zelk_flag_picker.hpp"
#include "widget/zelk_form_section.hpp"
#include "widget/zelk_number_input.hpp"
#include "widget/zelk_string_input.hpp"

namespace zelk {
namespace {

using test::noLocaleRows;
using test::SampleOwner;
using test::SampleRecord;

// Only 0 and 1 are options, so a record holding 6 lies outside the list and tests how a select
// keeps a value it cannot offer.
const SelectOptionsPtr kQualities = selectOptions({{0, QStringLiteral("普通")}, {1, QStringLiteral("优秀")}});

// A row type with nothing but an id: enough to give the picker a C++ type of its own,
// ZelkEntityPicker<FakeRow>, by which the tests look the control up.
struct FakeRow {
  qint64 id = 0;
};

// Search finds no rows and count answers 0, so the picker works without a database. A number that
// reaches the record through it must therefore come from the typed text, not from a chosen row.
EntityPickerFactory fakePicker() {
  auto delegate = std::make_shared<ZelkEntityPickerDelegate<FakeRow>>();
  delegate->title = QStringLiteral("选择");
  delegate->idOf = [](const FakeRow& r) { return r.id; };
  delegate->search = [](int, const QStringList&, AbsentClientTables*) { return std::vector<FakeRow>{}; };
  delegate->count = [](const QStringList&, AbsentClientTables*) { return qint64(0); };
  return entityPickerOf<FakeRow>(delegate);
}

// The second argument of a row names the record form's field, the third the column. The column
// text serves twice: as the placeholder of the input and as the name matched against a failure, so
// a refusal of 'ID' is reported under the label 编号. The fields "big" and "maybeInt" have no row
// here, and tests below depend on that: one expects no control for "big", others expect wording
// that falls back when no label is found.
std::vector<FormSectionSpec> sampleSections() {
  return {
      {QStringLiteral("基础"),
       {{form::input(QStringLiteral("编号"), "id", QStringLiteral("ID")),
         form::locale(QStringLiteral("名称"), "name", QStringLiteral("Name"), noLocaleRows()),
         form::input(QStringLiteral("比例"), "ratio", QStringLiteral("Ratio")),
         form::select(QStringLiteral("品质"), "quality", QStringLiteral("Quality"), kQualities)},
        {form::flags(QStringLiteral("标志"), "mask", QStringLiteral("Mask"),
                     {{1, QStringLiteral("一"), {}}, {2, QStringLiteral("二"), {}}}, QStringLiteral("标志位")),
         form::picker(QStringLiteral("目标"), "target", QStringLiteral("Target"), fakePicker())}}},
      {QStringLiteral("其他"),
       {{form::input(QStringLiteral("说明"), "caption", QStringLiteral("Caption")),
         form::input(QStringLiteral("可空"), "maybeText", QStringLiteral("MaybeText")),
         form::readOnly(form::input(QStringLiteral("整数"), "strict", QStringLiteral("Strict")))}}},
  };
}

TEST(FormBuilder, BuildsEachFieldsControlOverItsController) {
  // The record form lives in owner, which is declared first so that it is destroyed last, after
  // the widgets bound to its controllers.
  SampleOwner owner;
  const auto sections = sampleSections();
  BuiltForm built = FormBuilder::build(sections, owner.form, std::nullopt);
  // Built without a parent, the widget belongs to nobody. The holder deletes it at the end of the
  // test, also when an ASSERT returns early.
  std::unique_ptr<QWidget> holder(built.widget);

  int sectionCount = 0;
  // The cast asks for the C++ type, so a section counts whether or not it has a meta-object of its
  // own.
  for (QWidget* w : built.widget->findChildren<QWidget*>()) sectionCount += dynamic_cast<ZelkFormSection*>(w) ? 1 : 0;
  EXPECT_EQ(sectionCount, 2);
  // form::input names no widget type. The same call gives a number input for "id" and "ratio", a
  // string input for "caption" and a nullable one for "maybeText", so the choice comes from the
  // field's controller.
  EXPECT_NE(built.controlAs<ZelkNumberInput>("id"), nullptr);
  EXPECT_NE(built.controlAs<ZelkLocalePicker>("name"), nullptr);
  EXPECT_NE(built.controlAs<ZelkNumberInput>("ratio"), nullptr);
  EXPECT_NE(built.controlAs<ZelkShadSelect<qint64>>("quality"), nullptr);
  EXPECT_NE(built.controlAs<ZelkFlagPicker>("mask"), nullptr);
  EXPECT_NE(built.controlAs<ZelkEntityPicker<FakeRow>>("target"), nullptr);
  EXPECT_NE(built.controlAs<ZelkStringInput>("caption"), nullptr);
  EXPECT_NE(built.controlAs<ZelkNullableStringInput>("maybeText"), nullptr);
  EXPECT_TRUE(built.controlAs<QLineEdit>("strict")->isReadOnly());
  EXPECT_EQ(built.control("big"), nullptr) << "a field no row names gets no control";
  EXPECT_EQ(built.controlAs<QLineEdit>("id")->placeholderText(), QStringLiteral("ID"));

  // Every row has four equal cells; the last row leaves its fourth empty.
  for (auto* grid : built.widget->findChildren<QGridLayout*>()) {
    EXPECT_EQ(grid->columnCount(), FormBuilder::kColumns);
    EXPECT_EQ(grid->columnStretch(0), grid->columnStretch(3));
  }

  // Locale buttons wait for an owner.
  ASSERT_EQ(built.localePickers().size(), 1u);
  EXPECT_FALSE(built.localePickers()[0]->button()->isEnabled());
  // The form was built with std::nullopt as its owner id. Handing over an id later enables the
  // button in place, without building the form again.
  built.setLocaleOwner(7);
  EXPECT_TRUE(built.localePickers()[0]->button()->isEnabled());
}

TEST(FormBuilder, WidgetsEditTheRecordAndKeepValuesOutsideTheOptions) {
  SampleOwner owner;
  const auto sections = sampleSections();
  BuiltForm built = FormBuilder::build(sections, owner.form, 1);
  std::unique_ptr<QWidget> holder(built.widget);
  built.widget->show();

  SampleRecord record{};
  record.quality = 6;
  // Bit 31 and bit 0 together: 2147483648 + 1 = 2147483649, or 0x80000001. Neither flag entry of
  // the field names bit 31, so it survives only if the picker keeps bits it cannot show as a
  // choice. The LL suffix keeps the value in 64 bits, where it stays positive.
  record.mask = 2147483648LL | 1;
  record.caption = std::nullopt;
  // apply fills the controllers and the widgets follow; collect reads the controllers back.
  // Comparing the two records shows that merely displaying 6 as unknown, or a null caption, does
  // not write a replacement value.
  owner.form.apply(record);

  auto* quality = built.controlAs<ZelkShadSelect<qint64>>("quality");
  EXPECT_EQ(quality->currentText(), QStringLiteral("未知 (6)"));
  EXPECT_EQ(built.controlAs<QLineEdit>("mask")->text(), QStringLiteral("2147483649 (0x80000001)"));
  EXPECT_EQ(owner.form.collect(), record) << "untouched widgets save everything back unchanged";

  QLineEdit* id = built.controlAs<QLineEdit>("id");
  // Cleared first, or the typed digits would join the text that apply put there. The keys then
  // arrive one at a time: 1 and 2 are taken, a is refused, 3 is taken, which leaves 123.
  id->clear();
  QTest::keyClicks(id, QStringLiteral("12a3"));
  QLineEdit* name = built.controlAs<QLineEdit>("name");
  name->setFocus();
  name->insert(QStringLiteral("新名"));  // typed text outside ASCII
  // The picker's search has no rows to offer, so the 9 has to get into the record as typed text.
  QLineEdit* target = built.controlAs<QLineEdit>("target");
  target->clear();
  QTest::keyClicks(target, QStringLiteral("9"));
  SampleRecord got = owner.form.collect();
  EXPECT_EQ(got.id, 123);
  EXPECT_EQ(got.name, "新名");
  EXPECT_EQ(got.target, 9);
  EXPECT_EQ(got.quality, 6);
  EXPECT_EQ(got.caption, std::nullopt);

  // 1 is both the position and the value of the second option. A real choice replaces the unknown
  // 6, which until here was kept through the edits of the other fields.
  quality->activated(1);
  EXPECT_EQ(owner.form.collect().quality, 1);
  EXPECT_EQ(quality->currentText(), QStringLiteral("优秀"));
}

TEST(FormBuilder, RefusesFieldsWhoseControlDoesNotFitTheController) {
  SampleOwner owner;
  const std::vector<FormField> faults = {
      form::select(QStringLiteral("x"), "ratio", {}, kQualities),   // a real under a select
      form::select(QStringLiteral("x"), "quality", {}, nullptr),    // a select without options
      form::picker(QStringLiteral("x"), "id", {}, nullptr),         // a picker without a table
      form::input(QStringLiteral("x"), "nothing", {}),              // no such field
      form::locale(QStringLiteral("x"), "id", {}, noLocaleRows()),  // a locale picker on an integer
  };
  // The fields are built one at a time, because the first throw out of a whole form would hide the
  // faults after it. std::logic_error marks a mistake in the declaration, as opposed to a bad
  // value in a record.
  for (const FormField& f : faults) {
    EXPECT_THROW(FormBuilder::buildControl(f, owner.form, std::nullopt), std::logic_error) << f.field;
  }
}

TEST(FormBuilder, ButtonsFollowBusyAndRunTheirActions) {
  QProperty<bool> busy{false};
  int saves = 0;
  int cancels = 0;
  // The buttons refer to busy and both counters, so these are declared before them and outlive
  // them.
  ZelkFormButtons buttons(busy, [&] { ++saves; }, [&] { ++cancels; });
  EXPECT_EQ(buttons.saveButton()->text(), QStringLiteral("保存"));
  EXPECT_EQ(buttons.cancelButton()->text(), QStringLiteral("取消"));
  EXPECT_TRUE(buttons.saveButton()->isEnabled());
  // Assigning the property is enough: the button is checked on the next line with no event loop
  // turn between. Cancel stays enabled, so the user can still leave while a save runs.
  busy = true;
  EXPECT_FALSE(buttons.saveButton()->isEnabled());
  EXPECT_TRUE(buttons.cancelButton()->isEnabled());
  busy = false;
  buttons.saveButton()->click();
  buttons.cancelButton()->click();
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(cancels, 1);
}

// Builds a server refusal in two layers: the MysqlServerException with its code and message,
// inside a QuibException that repeats the text and carries the first as its cause. The error code
// sits only on the inner one, so code that wants it has to unwrap the outer.
std::exception_ptr serverFailure(int code, const std::string& message) {
  const auto server = std::make_exception_ptr(quib::MysqlServerException(code, message));
  std::string text;
  try {
    // An exception_ptr gives no access to its object, so what() can be read only by rethrowing.
    // Catching by reference keeps the real type and with it the real message.
    std::rethrow_exception(server);
  } catch (const std::exception& e) {
    text = e.what();
  }
  return std::make_exception_ptr(quib::QuibException(text, server));
}

// The table runs from refusals that name a column to those that name only a constraint or nothing.
// 'ID' finds the row labelled 编号, and `db`.`t`.`Target` counts by its last part. 'Big' matches no
// row, so the column name itself is shown. A check constraint's message holds neither column nor
// bound: for a known constraint both are derived from its name, and an unknown name is quoted as
// it is.
TEST(FormBuilder, SaveFailureTextNamesTheFieldTheServerRefused) {
  SampleOwner owner;
  const auto sections = sampleSections();
  const struct {
    std::exception_ptr failure;
    const char* text;
  } cases[] = {
      {serverFailure(1264, "Out of range value for column 'ID' at row 1"), "「编号」的值超出允许范围，请检查后重试"},
      {serverFailure(1406, "Data too long for column 'Name' at row 1"), "「名称」的内容过长，请检查后重试"},
      {serverFailure(1366, "Incorrect integer value: 'x' for column `db`.`t`.`Target` at row 1"),
       "「目标」的值不合法，请检查后重试"},
      {serverFailure(1264, "Out of range value for column 'Big' at row 1"), "「Big」的值超出允许范围，请检查后重试"},
      {serverFailure(1048, "Column 'Name' cannot be null"), "「名称」不能为空，请检查后重试"},
      {serverFailure(4025, "CONSTRAINT `creature_template_resistance_chk_1` failed for `w`.`creature_template_resistance`"),
       "「School」的值必须在 1 到 6 之间，请检查后重试"},
      {serverFailure(3819, "Check constraint 'item_enchantment_template_chk_1' is violated."),
       "「chance」的值不能小于 0，请检查后重试"},
      {serverFailure(4025, "CONSTRAINT `someone_elses_chk` failed for `w`.`t`"),
       "数据库的检查约束 someone_elses_chk 拒绝了该值，请检查后重试"},
      {std::make_exception_ptr(ValueOutOfRangeException("ID", 0, std::nullopt)), "「编号」的值不能小于 0，请检查后重试"},
      {std::make_exception_ptr(UnreadableValueException("Ratio", "invalid number")), "「比例」的值格式不正确，请检查后重试"},
      {std::make_exception_ptr(DuplicateKeyException::forTable("t")), "相同主键的记录已存在"},
      // A taken primary key names the key's fields the form shows.
      {std::make_exception_ptr(TakenKeyException("t", {"ID"})), "相同主键的记录已存在：「编号」已被占用，请换一个值后重试"},
      {std::make_exception_ptr(TakenKeyException("t", {"ID", "Hidden", "Target"})),
       "相同主键的记录已存在：「编号」与「目标」的这组值已被占用，请换一个值后重试"},
      {std::make_exception_ptr(TakenKeyException("t", {"ID", "Name", "Target"})),
       "相同主键的记录已存在：「编号」、「名称」与「目标」的这组值已被占用，请换一个值后重试"},
      {std::make_exception_ptr(TakenKeyException("t", {"Hidden"})), "相同主键的记录已存在"},
      // The editor's own refusals say what is wrong with which field.
      {std::make_exception_ptr(InvalidPrimaryKeyException()), "主键必须在新建时显式分配：请在「编号」中填写大于 0 的值"},
      {std::make_exception_ptr(TakenColumnValueException("taken", "Ratio", "比例 3 已被另一行使用")), "比例 3 已被另一行使用"},
      // Raised inside a transaction block, it arrives wrapped by the driver.
      {std::make_exception_ptr(quib::QuibException(
           "wrapped", std::make_exception_ptr(MissingReferenceException("missing", "Target", "目标 9 不存在")))),
       "目标 9 不存在"},
  };
  // For taken keys, columns without a row are left out of the text: {ID, Hidden, Target} names 编号
  // and 目标, and {Hidden} alone leaves just the bare sentence. The wording also changes with the
  // number of names left: one is a taken value, several are a taken combination.
  for (const auto& c : cases) {
    EXPECT_EQ(saveFailureText(c.failure, sections, owner.form), QString::fromUtf8(c.text));
  }
}

// A save whose typed key another record holds names the key's field and the value typed; a
// refusal with a text of its own, or another failure, reads as saveFailureText says.
TEST(FormBuilder, AKeyAnotherRecordHoldsIsNamedByTheKeysField) {
  SampleOwner owner;
  const auto sections = sampleSections();
  // The key is passed as a controller, not as a column name; its label comes from the section row
  // that shows the same controller.
  const auto& key = owner.form.intController("id");
  const auto duplicate = std::make_exception_ptr(DuplicateKeyException::forTable("t"));
  // The same failure in a driver wrapper. Both forms must give the same text, so the cause has to
  // be looked for below the outer exception.
  const auto wrapped = std::make_exception_ptr(quib::QuibException("wrapped", duplicate));
  const struct {
    std::exception_ptr failure;
    std::optional<qint64> typed;
    const char* text;
  } cases[] = {
      {duplicate, 7, "相同主键的记录已存在：「编号」7 已被占用，请换一个值后重试"},
      {wrapped, 7, "相同主键的记录已存在：「编号」7 已被占用，请换一个值后重试"},
      {duplicate, std::nullopt, "相同主键的记录已存在：「编号」已被占用，请换一个值后重试"},
      {std::make_exception_ptr(TakenKeyException("t", {"ID"})), 7, "相同主键的记录已存在：「编号」7 已被占用，请换一个值后重试"},
      {std::make_exception_ptr(TakenColumnValueException("taken", "Ratio", "比例 3 已被另一行使用")), 7,
       "比例 3 已被另一行使用"},
      {serverFailure(1406, "Data too long for column 'Name' at row 1"), 7, "「名称」的内容过长，请检查后重试"},
  };
  // The typed value goes right after the label: 7 gives 「编号」7, and std::nullopt gives the label
  // alone. A refusal of another column ignores the typed key, as in the 1406 case on 'Name'.
  for (const auto& c : cases) {
    EXPECT_EQ(keySaveFailureText(c.failure, sections, owner.form, key, c.typed), QString::fromUtf8(c.text));
  }
  // A key controller no section shows: the bare refusal.
  EXPECT_EQ(keySaveFailureText(duplicate, sections, owner.form, owner.form.intController("maybeInt"), 7),
            QStringLiteral("相同主键的记录已存在"));
}

// A refused value is shown, not only named: its control is scrolled into view
// and outlined until the user types in it; a failure of no field marks nothing.
TEST(FormBuilder, ARefusedValueIsScrolledToAndOutlinedUntilEdited) {
  SampleOwner owner;
  const auto sections = sampleSections();
  QWidget window;
  // 320 px of window against 1500 px of filler puts the form outside the visible part, so bringing
  // a field into view must move the scroll bar.
  window.resize(900, 320);
  auto* layout = new QVBoxLayout(&window);
  auto* scroll = new QScrollArea(&window);
  scroll->setWidgetResizable(true);
  layout->addWidget(scroll);
  auto* content = new QWidget();
  auto* column = new QVBoxLayout(content);
  auto* filler = new QWidget(content);
  filler->setFixedHeight(1500);  // the refused field sits far below the first screen
  column->addWidget(filler);
  // With content as its parent the form belongs to the window's widget tree, so this test needs no
  // holder. The window is declared after owner and takes the widgets down first.
  BuiltForm built = FormBuilder::build(sections, owner.form, std::nullopt, content);
  column->addWidget(built.widget);
  scroll->setWidget(content);
  window.show();
  // Lets the layouts run, so that the scroll area has its range and the controls their positions
  // before any of them is measured.
  QApplication::processEvents();
  QWidget* caption = built.control("caption");
  ASSERT_NE(caption, nullptr);
  ASSERT_EQ(scroll->verticalScrollBar()->value(), 0);
  // Looks the mark up anew at each call, because a later refusal replaces it and a stored pointer
  // would go stale.
  const auto markOf = [&]() -> RefusedFieldMark* { return window.findChild<RefusedFieldMark*>(); };

  // saveFailureText does more than word the failure: it also marks the refused control. It is
  // handed neither the window nor the built form, so it finds the control by way of the sections
  // and the record form. A duplicate key names no column, which leaves nothing to mark.
  EXPECT_EQ(saveFailureText(std::make_exception_ptr(DuplicateKeyException::forTable("t")), sections, owner.form),
            QStringLiteral("相同主键的记录已存在"));
  // Events run before the check, so a mark or a scroll that was merely postponed would show up
  // here.
  QApplication::processEvents();
  EXPECT_EQ(markOf(), nullptr);
  EXPECT_EQ(scroll->verticalScrollBar()->value(), 0);

  EXPECT_EQ(saveFailureText(serverFailure(1406, "Data too long for column 'Caption' at row 1"), sections, owner.form),
            QStringLiteral("「说明」的内容过长，请检查后重试"));
  QApplication::processEvents();
  EXPECT_GT(scroll->verticalScrollBar()->value(), 0);
  // The caption's rectangle in viewport coordinates. Being wholly inside the viewport is a
  // stronger demand than a moved scroll bar, which could stop halfway.
  const QRect shown(caption->mapTo(scroll->viewport(), QPoint(0, 0)), caption->size());
  EXPECT_TRUE(scroll->viewport()->rect().contains(shown)) << shown.y();
  RefusedFieldMark* mark = markOf();
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->control(), caption);
  EXPECT_TRUE(mark->isVisible());
  // Both geometries are relative to a parent, so the comparison holds only while the mark and the
  // control share one.
  EXPECT_TRUE(mark->geometry().contains(caption->geometry()));

  // Another refusal moves the outline; typing in the field removes it.
  saveFailureText(serverFailure(1406, "Data too long for column 'Name' at row 1"), sections, owner.form);
  // The old mark may linger beside the new one until its deletion is processed. Only when a single
  // one is left does markOf answer for the new refusal.
  ASSERT_TRUE(test::pumpUntil([&] { return window.findChildren<RefusedFieldMark*>().size() == 1; }));
  ASSERT_EQ(markOf()->control(), built.control("name"));
  QTest::keyClick(built.control("name"), Qt::Key_A);
  // The key event came from outside any event loop: its deferred deletes run
  // only when asked for, as a running loop would.
  ASSERT_TRUE(test::pumpUntil([&] {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return markOf() == nullptr;
  }));

  // A refusal the editor found before the write marks its column's field alike.
  for (const auto& [failure, field] :
       {std::pair{std::make_exception_ptr(InvalidPrimaryKeyException()), "id"},
        std::pair{std::make_exception_ptr(MissingReferenceException("missing", "Target", "目标 9 不存在")), "target"}}) {
    // Only the marking matters here, so the text is dropped. The wait asks for one mark and for
    // the right control together: in the second round the mark on "id" must go and the one on
    // "target" must be there.
    saveFailureText(failure, sections, owner.form);
    ASSERT_TRUE(test::pumpUntil([&] {
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      const auto marks = window.findChildren<RefusedFieldMark*>();
      return marks.size() == 1 && marks.front()->control() == built.control(field);
    })) << field;
  }
}

TEST(KeyedTabPage, ReplacesItsPageOnlyWhenTheKeyChanges) {
  int built = 0;
  const KeyedTabPage::Factory factory = [&](QWidget* parent) {
    ++built;
    return new QLabel(QString::number(built), parent);
  };
  KeyedTabPage page(QStringLiteral("loot-0"), factory);
  // The page was made without a parent, so this call is what creates the first label. QPointer
  // turns null when its widget is deleted, which the end of the test uses to tell when that
  // happens.
  QPointer<QWidget> first = page.content();
  page.setKey(QStringLiteral("loot-0"), factory);
  EXPECT_EQ(page.content(), first.data());
  page.setKey(QStringLiteral("loot-5"), factory);
  // Two calls of the factory: one for loot-0, one for loot-5, none for the repeated key. The count
  // is read before content() is asked for again, so setKey itself built the second page.
  EXPECT_EQ(built, 2);
  EXPECT_NE(page.content(), first.data());
  EXPECT_EQ(page.key(), QStringLiteral("loot-5"));
  // Deletion is deferred, so code running inside the old page can change the key and still return
  // into a living object.
  EXPECT_FALSE(first.isNull()) << "the old page outlives the call that replaced it";
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(first.isNull());
}

TEST(KeyedTabPage, MadeWithoutAParentItMakesItsPageOncePlaced) {
  int built = 0;
  QWidget* placedIn = nullptr;
  const KeyedTabPage::Factory factory = [&](QWidget* parent) {
    ++built;
    // The factory's parent is the tab page; its own parent tells where that page stood when the
    // factory ran.
    placedIn = parent->parentWidget();
    return new QLabel(QStringLiteral("页"), parent);
  };
  QWidget holder;
  auto* page = new KeyedTabPage(QStringLiteral("main"), factory);
  EXPECT_EQ(built, 0) << "nothing is made before the page has its place";
  // A layout constructed on a widget reparents what is added to it at once, so addWidget both
  // places the page and hands its ownership to holder. That change of parent triggers the factory.
  auto* column = new QVBoxLayout(&holder);
  column->addWidget(page);
  EXPECT_EQ(built, 1);
  EXPECT_EQ(placedIn, &holder);
  EXPECT_NE(page->content(), nullptr);
  // Asking for the content of a page already made returns it without another factory call.
  EXPECT_EQ(built, 1);

  // Asked for before it is placed, the page is made at once.
  KeyedTabPage alone(QStringLiteral("main"), factory);
  // Without a parent there is no placement to wait for, so content() calls the factory itself and
  // the count goes from 1 to 2.
  EXPECT_NE(alone.content(), nullptr);
  EXPECT_EQ(built, 2);
}

}  // namespace
}  // namespace zelk
