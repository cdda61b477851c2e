// The geometry of built forms offscreen: the columns of every section of a
// form line up whatever their cells would like, a row whose cells are all
// hidden takes no room, and a row dialog's slots line up from row to row with
// a mask field showing its whole text, the dialog widening past its usual
// 720 px only for it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include <cstdlib>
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

namespace zelk {
namespace {

using test::SampleOwner;
using test::showsWholeText;

const SelectOptionsPtr kLongOptions =
    selectOptions({{0, QStringLiteral("一个相当长的选项名称，比别的字段都宽得多")}, {1, QStringLiteral("短")}});

// Sections whose cells differ in what they need: short numbers, a wide
// select and a mask, a short row, a text across the rest of its row.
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

QRect cellOf(QWidget* control, QWidget* in) {
  QWidget* item = test::formItemOf(control);
  return QRect(item->mapTo(in, QPoint(0, 0)), item->size());
}
int fieldX(QWidget* control, QWidget* in) { return control->mapTo(in, QPoint(0, 0)).x(); }

// Layout requests post further ones up the tree: a few turns carry them through.
void settle() {
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

class FormLayoutTest : public ::testing::Test {
 protected:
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
  owner_.form.flagController("mask").init(std::numeric_limits<qint64>::max());
  for (int width : {900, 1100, 1500}) {
    SCOPED_TRACE(width);
    const FormColumn column = showColumn(width);
    BuiltForm built = FormBuilder::build(sections, owner_.form, std::nullopt, column.content);
    column.column->addWidget(built.widget);
    column.column->addStretch(1);
    settle();
    QWidget* in = column.content;
    const auto at = [&](const char* field) { return cellOf(built.control(field), in); };
    // The first, second and third column of each section.
    const std::vector<std::vector<const char*>> columns = {
        {"id", "quality", "maybeRatio", "target"}, {"strict", "mask", "name"}, {"ratio", "maybeInt"}};
    for (const auto& fields : columns) {
      for (const char* field : fields) {
        SCOPED_TRACE(field);
        EXPECT_EQ(at(field).x(), at(fields[0]).x());
        EXPECT_EQ(fieldX(built.control(field), in), fieldX(built.control(fields[0]), in));
        if (std::string_view(field) != "name") {
          EXPECT_EQ(at(field).width(), at(fields[0]).width());
        }
      }
    }
    // Four equal columns share out the card (to a pixel left over); the text
    // across its row ends with the fourth.
    EXPECT_EQ(at("big").right(), at("name").right());
    EXPECT_LE(std::abs(at("id").width() - at("big").width()), 1);
    // No cell has less than it needs, the wide select included.
    for (const char* field : {"quality", "mask", "id"}) {
      QWidget* item = test::formItemOf(built.control(field));
      EXPECT_GE(item->width(), item->minimumSizeHint().width()) << field;
    }
  }
}

TEST_F(FormLayoutTest, ARowOfHiddenCellsTakesNoRoom) {
  const FormColumn column = showColumn(1100);
  BuiltForm built = FormBuilder::build(unevenSections(), owner_.form, std::nullopt, column.content);
  column.column->addWidget(built.widget);
  column.column->addStretch(1);
  QApplication::processEvents();
  QWidget* in = column.content;
  QWidget* target = test::formItemOf(built.control("target"));
  const int sectionHeight = target->parentWidget()->height();
  target->hide();
  ASSERT_TRUE(test::pumpUntil([&] { return target->parentWidget()->height() < sectionHeight; }));
  EXPECT_EQ(target->parentWidget()->height(), cellOf(built.control("name"), target->parentWidget()).bottom() + 1);
  target->show();
  ASSERT_TRUE(test::pumpUntil([&] { return target->parentWidget()->height() == sectionHeight; }));
  EXPECT_EQ(cellOf(built.control("target"), in).x(), cellOf(built.control("id"), in).x());
}

// A control that brings its own label (a typed script parameter) lines up
// with the labelled cells around it, not one gap further right.
TEST_F(FormLayoutTest, AControlWithItsOwnLabelLinesUpWithItsNeighbours) {
  const FormColumn column = showColumn(1100);
  QLineEdit* own = nullptr;
  const std::vector<FormSectionSpec> sections = {
      {QStringLiteral("参数"),
       {{form::input(QStringLiteral("编号"), "id", {}), form::input(QStringLiteral("整数"), "strict", {})},
        {form::custom(QString(), "ratio",
                      [&own] {
                        own = new QLineEdit;
                        return new ZelkFormItem(QStringLiteral("参数1"), own);
                      }),
         form::input(QStringLiteral("大数"), "big", {})}}},
  };
  BuiltForm built = FormBuilder::build(sections, owner_.form, std::nullopt, column.content);
  column.column->addWidget(built.widget);
  column.column->addStretch(1);
  settle();
  ASSERT_NE(own, nullptr);
  QWidget* in = column.content;
  EXPECT_EQ(fieldX(own, in), fieldX(built.control("id"), in));
  EXPECT_EQ(own->width(), built.control("id")->width());
  EXPECT_EQ(fieldX(built.control("big"), in), fieldX(built.control("strict"), in));
}

class RowDialogLayoutTest : public ::testing::Test {
 protected:
  RowDialogLayoutTest() {
    mask_.init(1);
    context_.resize(1400, 900);
    context_.show();
  }

  // Three rows, the second under a heading with a mask field (or a number).
  ZelkDialog* open(bool withMask = true) {
    RowDialogSpec spec;
    spec.texts = {QStringLiteral("编辑"), QStringLiteral("编辑选中的记录")};
    const auto yesNo = std::make_shared<const ZelkSelectOptions<qint64>>(
        ZelkSelectOptions<qint64>{{0, QStringLiteral("否")}, {1, QStringLiteral("是")}});
    spec.rows = {
        {{numberField(QStringLiteral("掉落模板 ID"), QStringLiteral("Entry"), first_),
          numberField(QStringLiteral("物品ID"), QStringLiteral("Item"), second_),
          numberField(QStringLiteral("关联ID"), QStringLiteral("Reference"), third_)}},
        {{numberField(QStringLiteral("掉落几率"), QStringLiteral("Chance"), ratio_),
          selectField(QStringLiteral("需要任务"), QStringLiteral("QuestRequired"), choice_, yesNo),
          withMask ? RowDialogField{QStringLiteral("掉落模式"),
                                    [this](QWidget* parent) -> QWidget* {
                                      return new ZelkFlagPicker(mask_, {{1, QStringLiteral("一"), {}}},
                                                                QStringLiteral("掉落模式"), QStringLiteral("LootMode"),
                                                                parent);
                                    }}
                   : numberField(QStringLiteral("掉落模式"), QStringLiteral("LootMode"), fourth_)},
         QStringLiteral("规则")},
        {{acrossRow(stringField(QStringLiteral("备注"), QStringLiteral("Comment"), text_))}},
    };
    ZelkDialog* dialog = openRowDialog(&context_, std::move(spec));
    QApplication::processEvents();
    return dialog;
  }

  static ZelkFormItem* item(ZelkDialog* dialog, const char* label) {
    // The item has no meta-object of its own: found by its C++ type.
    for (auto* widget : dialog->findChildren<QWidget*>()) {
      auto* found = dynamic_cast<ZelkFormItem*>(widget);
      if (found && found->labelText() == QString::fromUtf8(label)) return found;
    }
    return nullptr;
  }
  static QRect cell(ZelkDialog* dialog, const char* label) {
    ZelkFormItem* found = item(dialog, label);
    return found ? QRect(found->mapTo(dialog, QPoint(0, 0)), found->size()) : QRect();
  }

  QWidget context_;
  IntFieldController first_;
  IntFieldController second_;
  IntFieldController third_;
  IntFieldController fourth_;
  DoubleFieldController ratio_;
  SelectFieldController<qint64> choice_{0};
  FlagFieldController mask_;
  StringFieldController text_;
};

TEST_F(RowDialogLayoutTest, SlotsLineUpFromRowToRowAndTheCommentTakesItsRow) {
  ZelkDialog* dialog = open();
  for (const auto& [upper, lower] : {std::pair{"掉落模板 ID", "掉落几率"}, std::pair{"物品ID", "需要任务"},
                                     std::pair{"关联ID", "掉落模式"}}) {
    SCOPED_TRACE(lower);
    EXPECT_EQ(cell(dialog, upper).x(), cell(dialog, lower).x());
    EXPECT_EQ(cell(dialog, upper).width(), cell(dialog, lower).width());
  }
  EXPECT_EQ(cell(dialog, "备注").x(), cell(dialog, "掉落模板 ID").x());
  EXPECT_EQ(cell(dialog, "备注").right(), cell(dialog, "关联ID").right());
  // The heading stands above its row.
  QLabel* heading = nullptr;
  for (auto* label : dialog->findChildren<QLabel*>()) {
    if (label->text() == QStringLiteral("规则")) heading = label;
  }
  ASSERT_NE(heading, nullptr);
  EXPECT_GT(heading->mapTo(dialog, QPoint(0, 0)).y(), cell(dialog, "掉落模板 ID").bottom());
  EXPECT_LT(heading->mapTo(dialog, QPoint(0, 0)).y() + heading->height(), cell(dialog, "掉落几率").top());
  dialog->dismiss();
}

TEST_F(RowDialogLayoutTest, WithoutAMaskTheDialogKeepsItsUsualWidth) {
  ZelkDialog* dialog = open(false);
  EXPECT_LE(dialog->width(), 720);
  EXPECT_EQ(cell(dialog, "关联ID").x(), cell(dialog, "掉落模式").x());
  dialog->dismiss();
}

TEST_F(RowDialogLayoutTest, AMaskFieldShowsItsWholeTextAsItChanges) {
  const struct {
    const char* name;
    qint64 value;
  } cases[] = {{"one flag", 1}, {"every 32 bits", 4294967295LL}, {"a 64-bit mask", std::numeric_limits<qint64>::max()}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    mask_.init(1);
    ZelkDialog* dialog = open();
    auto* picker = dynamic_cast<ZelkFlagPicker*>(item(dialog, "掉落模式")->child());
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(showsWholeText(picker)) << picker->text().toStdString() << " in " << picker->width();
    // A pick that makes the text longer widens the field, and the dialog with it.
    mask_.init(c.value);
    ASSERT_TRUE(test::pumpUntil([&] { return showsWholeText(picker); }))
        << picker->text().toStdString() << " in " << picker->width();
    EXPECT_LE(dialog->width(), context_.width());
    EXPECT_EQ(cell(dialog, "关联ID").x(), cell(dialog, "掉落模式").x());
    EXPECT_EQ(cell(dialog, "备注").right(), cell(dialog, "掉落模式").right());
    dialog->dismiss();
    QApplication::processEvents();
  }
}

}  // namespace
}  // namespace zelk
