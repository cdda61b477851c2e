// The geometry of built forms offscreen: the columns of every section of a
// form (and of two forms in one column) line up, each as wide as its widest
// cell needs; a long text takes the rest of its row; the slots of a row
// dialog line up from row to row and a mask field there shows its whole text.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

#include <limits>
#include <memory>

#include "app_editor_form/sample_record.hpp"
#include "support/form_check.hpp"
#include "support/qt_wait.hpp"
#include "widget/dialog/zelk_dialog.hpp"
#include "widget/editor/form_builder.hpp"
#include "widget/editor/form_column.hpp"
#include "widget/editor/row_dialog_builder.hpp"
#include "widget/picker/zelk_flag_picker.hpp"
#include "widget/zelk_form_item.hpp"
#include "widget/zelk_form_section.hpp"
#include "widget/zelk_theme.hpp"

namespace zelk {
namespace {

using test::SampleOwner;

const SelectOptionsPtr kLongOptions =
    selectOptions({{0, QStringLiteral("一个相当长的选项名称，比别的字段都宽")}, {1, QStringLiteral("短")}});

// Sections whose cells differ in what they need: short numbers, a wide
// select and a mask, a short row, a spanning text.
std::vector<FormSectionSpec> unevenSections() {
  using namespace form;
  return {
      {QStringLiteral("基础"),
       {{input(QStringLiteral("编号"), "id", QStringLiteral("ID")), input(QStringLiteral("整数"), "strict", {}),
         input(QStringLiteral("比例"), "ratio", {}), input(QStringLiteral("大数"), "big", {})}}},
      {QStringLiteral("选择"),
       {{select(QStringLiteral("品质"), "quality", {}, kLongOptions),
         flags(QStringLiteral("标志"), "mask", {}, {{1, QStringLiteral("一"), {}}}),
         input(QStringLiteral("可空整数"), "maybeInt", {})}}},
      {QStringLiteral("文本"),
       {{input(QStringLiteral("可空比例"), "maybeRatio", {}), spanning(input(QStringLiteral("名称"), "name", {}), 0)},
        {input(QStringLiteral("目标"), "target", {})}}},
  };
}

// Where a control's labelled cell lies in `in`.
QRect cellOf(QWidget* control, QWidget* in) {
  QWidget* item = test::formItemOf(control);
  return QRect(item->mapTo(in, QPoint(0, 0)), item->size());
}
int labelX(QWidget* control, QWidget* in) {
  auto* item = dynamic_cast<ZelkFormItem*>(test::formItemOf(control));
  return item->label()->mapTo(in, QPoint(0, 0)).x();
}

// The text area of a line edit: does the whole text fit in it?
bool showsWholeText(QLineEdit* edit) {
  QStyleOptionFrame option;
  option.initFrom(edit);
  option.rect = edit->rect();
  option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
  const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
  const QMargins margins = edit->textMargins();
  return QFontMetrics(edit->font()).horizontalAdvance(edit->text()) + margins.left() + margins.right() + 4 <=
         contents.width();
}

class FormLayoutTest : public ::testing::Test {
 protected:
  // A scrolling column as the detail pages make it, in a window of `width`.
  FormColumn showColumn(int width) {
    window_ = std::make_unique<QWidget>();
    window_->resize(width, 700);
    FormColumn column = scrollingFormColumn(window_.get(), {0, 16, 0, 16});
    window_->show();
    return column;
  }

  std::unique_ptr<QWidget> window_;
  SampleOwner owner_;
};

TEST_F(FormLayoutTest, TheColumnsOfEverySectionLineUp) {
  const auto sections = unevenSections();
  for (int width : {1100, 1500}) {
    SCOPED_TRACE(width);
    const FormColumn column = showColumn(width);
    BuiltForm built = FormBuilder::build(sections, owner_.form, std::nullopt, column.content);
    column.column->addWidget(built.widget);
    column.column->addStretch(1);
    QApplication::processEvents();
    QWidget* in = column.content;
    const auto at = [&](const char* field) { return cellOf(built.control(field), in); };
    // The first, second and third column of each section.
    const std::vector<std::vector<const char*>> columns = {
        {"id", "quality", "maybeRatio", "target"}, {"strict", "mask", "name"}, {"ratio", "maybeInt"}};
    for (const auto& fields : columns) {
      for (const char* field : fields) {
        SCOPED_TRACE(field);
        EXPECT_EQ(at(field).x(), at(fields[0]).x());
        EXPECT_EQ(labelX(built.control(field), in), labelX(built.control(fields[0]), in));
        if (std::string_view(field) != "name") {
          EXPECT_EQ(at(field).width(), at(fields[0]).width());
        }
      }
    }
    // Four equal columns share out the card; the spanning text takes the rest of its row.
    EXPECT_EQ(at("big").right(), at("name").right());
    EXPECT_GT(at("name").width(), 2 * at("id").width());
    // Each column is as wide as the widest cell needs, in every section.
    auto* select = test::formItemOf(built.control("quality"));
    EXPECT_GE(at("id").width(), select->minimumSizeHint().width());
  }
}

TEST_F(FormLayoutTest, TwoFormsInOneColumnShareTheirColumns) {
  const FormColumn column = showColumn(1200);
  const auto all = unevenSections();
  BuiltForm top = FormBuilder::build({all[0]}, owner_.form, std::nullopt, column.content);
  column.column->addWidget(top.widget);
  // Placed in the column only after it was built.
  BuiltForm bottom = FormBuilder::build({all[1]}, owner_.form, std::nullopt);
  column.column->addWidget(bottom.widget);
  column.column->addStretch(1);
  bottom.widget->show();
  QApplication::processEvents();
  QWidget* in = column.content;
  for (const auto& [upper, lower] : {std::pair{"id", "quality"}, std::pair{"strict", "mask"}, std::pair{"ratio", "maybeInt"}}) {
    SCOPED_TRACE(lower);
    EXPECT_EQ(cellOf(top.control(upper), in).x(), cellOf(bottom.control(lower), in).x());
    EXPECT_EQ(cellOf(top.control(upper), in).width(), cellOf(bottom.control(lower), in).width());
  }
}

TEST_F(FormLayoutTest, ACellThatNeedsMoreRoomWidensTheColumnsOfEverySection) {
  const FormColumn column = showColumn(1000);
  const auto sections = unevenSections();
  BuiltForm built = FormBuilder::build(sections, owner_.form, std::nullopt, column.content);
  column.column->addWidget(built.widget);
  QApplication::processEvents();
  QWidget* in = column.content;
  const int before = cellOf(built.control("id"), in).width();
  // A control of the last section now needs far more than a column has.
  built.control("target")->setMinimumWidth(before + 200);
  ASSERT_TRUE(test::pumpUntil([&] { return cellOf(built.control("target"), in).width() > before + 200; }));
  QApplication::processEvents();
  EXPECT_EQ(cellOf(built.control("id"), in).width(), cellOf(built.control("target"), in).width());
  EXPECT_EQ(cellOf(built.control("mask"), in).x(), cellOf(built.control("strict"), in).x());
  EXPECT_EQ(cellOf(built.control("mask"), in).width(), cellOf(built.control("target"), in).width());
}

class RowDialogLayoutTest : public ::testing::Test {
 protected:
  RowDialogLayoutTest() {
    mask_.init(1);
    context_.resize(1400, 900);
    context_.show();
  }

  // Three rows: numbers, a mask with a select, a text across its row.
  ZelkDialog* open() {
    RowDialogSpec spec;
    spec.texts = {QStringLiteral("编辑"), QStringLiteral("编辑选中的记录")};
    const auto selectOptionsOf = std::make_shared<const ZelkSelectOptions<qint64>>(
        ZelkSelectOptions<qint64>{{0, QStringLiteral("否")}, {1, QStringLiteral("是")}});
    spec.rows = {
        {{numberField(QStringLiteral("编号"), QStringLiteral("Entry"), first_),
          numberField(QStringLiteral("物品ID"), QStringLiteral("Item"), second_),
          numberField(QStringLiteral("关联ID"), QStringLiteral("Reference"), third_)}},
        {{numberField(QStringLiteral("掉落几率"), QStringLiteral("Chance"), ratio_),
          selectField(QStringLiteral("需要任务"), QStringLiteral("QuestRequired"), choice_, selectOptionsOf),
          {QStringLiteral("掉落模式"),
           [this](QWidget* parent) -> QWidget* {
             return new ZelkFlagPicker(mask_, {{1, QStringLiteral("一"), {}}}, QStringLiteral("掉落模式"),
                                       QStringLiteral("LootMode"), parent);
           }}}},
        {{wholeRow(stringField(QStringLiteral("备注"), QStringLiteral("Comment"), text_))}},
    };
    ZelkDialog* dialog = openRowDialog(&context_, std::move(spec));
    QApplication::processEvents();
    return dialog;
  }

  template <class W>
  W* find(ZelkDialog* dialog, const QString& label) {
    for (auto* item : dialog->findChildren<ZelkFormItem*>()) {
      if (item->label()->text() == label) return dynamic_cast<W*>(item->child());
    }
    return nullptr;
  }

  QWidget context_;
  IntFieldController first_;
  IntFieldController second_;
  IntFieldController third_;
  DoubleFieldController ratio_;
  SelectFieldController<qint64> choice_{0};
  FlagFieldController mask_;
  StringFieldController text_;
};

TEST_F(RowDialogLayoutTest, SlotsLineUpFromRowToRowAndALongTextTakesTheRow) {
  ZelkDialog* dialog = open();
  QWidget* in = dialog;
  const auto cell = [&](const char* label) { return cellOf(find<QWidget>(dialog, QString::fromUtf8(label)), in); };
  for (const auto& [upper, lower] : {std::pair{"编号", "掉落几率"}, std::pair{"物品ID", "需要任务"},
                                     std::pair{"关联ID", "掉落模式"}}) {
    SCOPED_TRACE(lower);
    EXPECT_EQ(cell(upper).x(), cell(lower).x());
    EXPECT_EQ(cell(upper).width(), cell(lower).width());
  }
  EXPECT_EQ(cell("编号").width(), cell("物品ID").width());
  EXPECT_EQ(cell("备注").x(), cell("编号").x());
  EXPECT_EQ(cell("备注").right(), cell("关联ID").right());
  dialog->dismiss();
}

TEST_F(RowDialogLayoutTest, AMaskFieldShowsItsWholeTextAsItChanges) {
  const struct {
    const char* name;
    qint64 value;
  } cases[] = {{"one flag", 1}, {"every bit", 4294967295LL}, {"a 64-bit mask", std::numeric_limits<qint64>::max()}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    mask_.init(1);
    ZelkDialog* dialog = open();
    auto* picker = find<ZelkFlagPicker>(dialog, QStringLiteral("掉落模式"));
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(showsWholeText(picker)) << picker->text().toStdString() << " in " << picker->width();
    // A pick that makes the text longer widens the field (and the dialog with it).
    mask_.init(c.value);
    ASSERT_TRUE(test::pumpUntil([&] { return showsWholeText(picker); }))
        << picker->text().toStdString() << " in " << picker->width();
    EXPECT_LE(dialog->width(), context_.width());
    dialog->dismiss();
    QApplication::processEvents();
  }
}

// The form and the dialog in a real window, saved for checking by eye. Runs
// only when ZELK_SCREENSHOT_DIR names a directory, under X with a window manager:
//   ZELK_SCREENSHOT_DIR=build/screenshots/form_layout QT_QPA_PLATFORM=xcb xvfb-run -a sh -c
//   'openbox & build/tests/app_editor_form/app_editor_form_ui_tests --gtest_filter=FormLayoutScreenshot.*'
TEST(FormLayoutScreenshot, SectionsAndARowDialog) {
  const QString dir = qEnvironmentVariable("ZELK_SCREENSHOT_DIR");
  if (dir.isEmpty()) GTEST_SKIP() << "set ZELK_SCREENSHOT_DIR to save the pictures";
  QDir().mkpath(dir);
  const QFont plainFont = QApplication::font();
  const QString plainStyle = qApp->styleSheet();
  theme::applyApplicationTheme();
  const auto restore = qScopeGuard([&] {
    qApp->setStyleSheet(plainStyle);
    QApplication::setFont(plainFont);
  });
  SampleOwner owner;
  owner.form.flagController("mask").init(4294967295LL);
  QWidget window;
  window.setWindowTitle(QStringLiteral("form layout"));
  window.resize(1076, 700);
  const FormColumn column = scrollingFormColumn(&window, {16, 16, 16, 16});
  const auto sections = unevenSections();
  BuiltForm built = FormBuilder::build(sections, owner.form, std::nullopt, column.content);
  column.column->addWidget(built.widget);
  column.column->addStretch(1);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QApplication::processEvents();
  const auto shoot = [&](const char* name) {
    QApplication::processEvents();
    ASSERT_TRUE(window.screen()->grabWindow(0).save(QDir(dir).filePath(QString::fromLatin1(name))));
  };
  shoot("form_sections.png");

  IntFieldController entry, item, reference;
  DoubleFieldController chance;
  SelectFieldController<qint64> quest(0);
  FlagFieldController mode;
  StringFieldController comment;
  entry.init(448);
  item.init(25);
  reference.init(0);
  chance.init(35.5);
  mode.init(65535);
  comment.init(QStringLiteral("一段较长的备注，说明这一行掉落的来历和用途，不应被截断"));
  RowDialogSpec spec;
  spec.texts = {QStringLiteral("编辑掉落"), QStringLiteral("编辑选中的掉落记录")};
  const auto yesNo = std::make_shared<const ZelkSelectOptions<qint64>>(
      ZelkSelectOptions<qint64>{{0, QStringLiteral("否")}, {1, QStringLiteral("是")}});
  spec.rows = {
      {{numberField(QStringLiteral("掉落模板 ID"), QStringLiteral("Entry"), entry),
        numberField(QStringLiteral("物品ID"), QStringLiteral("Item"), item),
        numberField(QStringLiteral("关联ID"), QStringLiteral("Reference"), reference)}},
      {{numberField(QStringLiteral("掉落几率"), QStringLiteral("Chance"), chance),
        selectField(QStringLiteral("需要任务"), QStringLiteral("QuestRequired"), quest, yesNo),
        {QStringLiteral("掉落模式"),
         [&mode](QWidget* parent) -> QWidget* {
           return new ZelkFlagPicker(mode, {{1, QStringLiteral("默认"), {}}}, QStringLiteral("掉落模式"),
                                     QStringLiteral("LootMode"), parent);
         }}}},
      {{wholeRow(stringField(QStringLiteral("备注"), QStringLiteral("Comment"), comment))}},
  };
  ZelkDialog* dialog = openRowDialog(&window, std::move(spec));
  QApplication::processEvents();
  shoot("row_dialog.png");
  dialog->dismiss();
}

}  // namespace
}  // namespace zelk
