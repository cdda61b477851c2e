// Form rows, inputs, select and the tab bar.
#include "picker_test_support.hpp"
#include "widget/zelk_form_item.hpp"
#include "widget/zelk_header.hpp"
#include "widget/zelk_number_input.hpp"
#include "widget/zelk_shad_select.hpp"
#include "widget/zelk_string_input.hpp"
#include "widget/zelk_tab.hpp"
#include "widget/window_button.hpp"
#include "widget/zelk_icons.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>

namespace zelk {
namespace {

using test::waitFor;

TEST(FormControls, FormItemLabelBox) {
  QWidget host;
  auto* withLabel = new ZelkFormItem(QStringLiteral("名称"), new QLineEdit(), &host);
  auto* without = new ZelkFormItem(QString(), new QLineEdit(), &host);
  withLabel->setGeometry(0, 0, 400, 40);
  without->setGeometry(0, 50, 400, 40);
  host.show();
  QApplication::processEvents();
  EXPECT_EQ(withLabel->child()->x(), 96 + 16);
  EXPECT_EQ(without->child()->x(), 16);
}

TEST(FormControls, NumberInputFiltersCharacters) {
  IntFieldController ints;
  ZelkNumberInput intInput(ints);
  QTest::keyClicks(&intInput, QStringLiteral("1a2.3"));
  EXPECT_EQ(intInput.text(), QStringLiteral("123"));
  EXPECT_EQ(ints.collect(), 123);
  intInput.clear();
  QTest::keyClicks(&intInput, QStringLiteral("--1"));
  EXPECT_EQ(ints.editingController().text(), QStringLiteral("--1"));
  EXPECT_ANY_THROW(ints.collect());

  DoubleFieldController doubles;
  ZelkNumberInput doubleInput(doubles);
  QTest::keyClicks(&doubleInput, QStringLiteral("1.5x"));
  EXPECT_DOUBLE_EQ(doubles.collect(), 1.5);
  doubles.init(2.0);
  EXPECT_EQ(doubleInput.text(), QStringLiteral("2"));

  IntFieldController locked;
  locked.init(5);
  ZelkNumberInput readOnly(locked, QStringLiteral("Entry"), true);
  EXPECT_TRUE(readOnly.isReadOnly());
  EXPECT_EQ(readOnly.cursor().shape(), Qt::ForbiddenCursor);
  QTest::keyClicks(&readOnly, QStringLiteral("9"));
  EXPECT_EQ(locked.collect(), 5);
}

TEST(FormControls, NullableInputLocksButKeepsText) {
  NullableStringFieldController controller;
  controller.init(QStringLiteral("文本"));
  ZelkNullableStringInput input(controller, QStringLiteral("ScriptName"));
  input.nullBox()->setChecked(true);
  EXPECT_TRUE(controller.isNull().value());
  EXPECT_TRUE(input.input()->isReadOnly());
  EXPECT_EQ(input.input()->text(), QStringLiteral("文本"));
  EXPECT_FALSE(controller.collect().has_value());
  input.nullBox()->setChecked(false);
  EXPECT_FALSE(input.input()->isReadOnly());
  EXPECT_EQ(controller.collect(), QStringLiteral("文本"));
  controller.init(std::nullopt);
  EXPECT_TRUE(input.nullBox()->isChecked());
}

TEST(FormControls, AValueFromTheRecordShowsFromItsStartAndTypingKeepsTheCursor) {
  StringFieldController controller;
  ZelkStringInput input(controller, QStringLiteral("Name"));
  input.resize(80, 30);
  input.show();
  const QString longName = QStringLiteral("Ragged Timber Wolf of the Northern Ridge");
  controller.init(longName);
  EXPECT_EQ(input.text(), longName);
  EXPECT_EQ(input.cursorPosition(), 0) << "a long value shows its start, not its tail";

  input.setCursorPosition(6);
  QTest::keyClicks(&input, QStringLiteral("x"));
  EXPECT_EQ(controller.collect(), QStringLiteral("Raggedx Timber Wolf of the Northern Ridge"));
  EXPECT_EQ(input.cursorPosition(), 7) << "typing is not moved back to the start";
}

TEST(FormControls, SelectShowsForeignValueAndRebuildsOnNewOptions) {
  SelectFieldController<qint64> controller(0);
  auto options = std::make_shared<const ZelkSelectOptions<qint64>>(
      ZelkSelectOptions<qint64>{{0, QStringLiteral("无")}, {1, QStringLiteral("一")}});
  ZelkShadSelect<qint64> select(controller, options, QStringLiteral("请选择"));
  EXPECT_EQ(select.currentIndex(), -1);
  controller.init(1);
  EXPECT_EQ(select.currentText(), QStringLiteral("一"));
  controller.init(9);
  EXPECT_EQ(select.currentText(), QStringLiteral("9"));
  select.activated(0);
  EXPECT_EQ(controller.collect(), 0);

  const int builds = select.optionBuilds();
  select.setOptions(options);
  EXPECT_EQ(select.optionBuilds(), builds);
  select.setOptions(std::make_shared<const ZelkSelectOptions<qint64>>(*options));
  EXPECT_EQ(select.optionBuilds(), builds + 1);
}

TEST(FormControls, ASelectWithLongOptionsTakesItsColumnsShareAndItsListShowsTheNames) {
  SelectFieldController<qint64> controller(0);
  const QString longName = QStringLiteral("SPELL_FAILED_NOT_ENOUGH_TARGETS_IN_THE_NORTHERN_RIDGE");
  auto options = std::make_shared<const ZelkSelectOptions<qint64>>(
      ZelkSelectOptions<qint64>{{0, QStringLiteral("无")}, {1, longName}});
  QWidget row;
  auto* grid = new QGridLayout(&row);
  auto* select = new ZelkShadSelect<qint64>(controller, options, QStringLiteral("请选择"));
  auto* input = new QLineEdit();
  grid->addWidget(select, 0, 0);
  grid->addWidget(input, 0, 1);
  for (int c = 0; c < 2; ++c) grid->setColumnStretch(c, 1);
  row.resize(400, 40);
  row.show();
  QApplication::processEvents();
  EXPECT_LE(std::abs(select->width() - input->width()), 2) << "the long option must not squeeze the input";

  select->showPopup();
  EXPECT_GE(select->view()->minimumWidth(), select->fontMetrics().horizontalAdvance(longName));
  select->hidePopup();
}

TEST(FormControls, InlineErrorTakesNoSpaceWithoutMessage) {
  ZelkInlineError error;
  EXPECT_TRUE(error.isHidden());
  error.setMessage(QStringLiteral("出错了"));
  EXPECT_FALSE(error.isHidden());
  EXPECT_EQ(error.text(), QStringLiteral("出错了"));
}

TEST(Tabs, LazyPagesAndSwitching) {
  int built = 0;
  auto page = [&built](const QString& text) {
    return [&built, text]() -> QWidget* {
      ++built;
      return new QLabel(text);
    };
  };
  ZelkTab tab({QStringLiteral("基础"), QStringLiteral("区域"), QStringLiteral("禁用")},
              {page("a"), page("b"), page("c")}, {2});
  tab.resize(600, 400);
  tab.show();
  QApplication::processEvents();
  EXPECT_EQ(built, 1);
  EXPECT_EQ(tab.pages()->builtPage(1), nullptr);

  tab.handleTap(0);  // the current tab
  EXPECT_FALSE(tab.switching());
  tab.handleTap(2);  // disabled
  EXPECT_FALSE(tab.switching());

  tab.handleTap(1);
  EXPECT_TRUE(tab.switching());
  tab.handleTap(0);  // dropped while switching
  ASSERT_TRUE(waitFor([&] { return !tab.switching(); }));
  EXPECT_EQ(tab.index(), 1);
  EXPECT_EQ(built, 2);
  QWidget* second = tab.pages()->builtPage(1);
  tab.handleTap(0);
  ASSERT_TRUE(waitFor([&] { return !tab.switching(); }));
  EXPECT_EQ(tab.index(), 0);
  EXPECT_EQ(tab.pages()->builtPage(1), second);  // kept, not rebuilt
  EXPECT_EQ(built, 2);
  ASSERT_TRUE(waitFor([&] { return tab.indicator()->geometry() == tab.indicatorTarget(); }));
  EXPECT_EQ(tab.indicatorTarget().x(), 0);
  EXPECT_EQ(tab.indicatorTarget().width(), tab.tabItem(0)->width());
}

TEST(Tabs, NarrowBarScrollsTappedTabIntoMiddle) {
  QStringList labels;
  std::vector<ZelkPageFactory> pages;
  for (int i = 0; i < 12; ++i) {
    labels << QStringLiteral("很长的标签 %1").arg(i);
    pages.push_back([] { return new QWidget(); });
  }
  ZelkTab tab(labels, pages);
  tab.resize(300, 200);
  tab.show();
  QApplication::processEvents();
  tab.handleTap(8);
  ASSERT_TRUE(waitFor([&] { return !tab.switching(); }));
  ASSERT_TRUE(waitFor([&] { return tab.indicator()->geometry() == tab.indicatorTarget(); }));
  const QRect target = tab.indicatorTarget();
  // Centred (or as far as the bar scrolls), and the underline sits under it.
  EXPECT_GT(target.right(), 0);
  EXPECT_LT(target.left(), 300);
  EXPECT_EQ(target.width(), tab.tabItem(8)->width());
}

TEST(WindowButtons, FollowTheWindowState) {
  QMainWindow window;
  auto* buttons = new WindowButton(&window);
  window.setCentralWidget(buttons);
  window.showMaximized();
  QApplication::processEvents();
  ASSERT_TRUE(waitFor([&] { return buttons->isMaximized(); }));
  window.showNormal();
  ASSERT_TRUE(waitFor([&] { return !buttons->isMaximized(); }));
}

}  // namespace
}  // namespace zelk

namespace zelk {
namespace {

TEST(Icons, GlyphNamesAndCodePoints) {
  if (!ZelkIcons::available()) GTEST_SKIP() << "icon font not fetched (scripts/setup)";
  EXPECT_EQ(ZelkIcons::codePointOf(QStringLiteral("pawPrint")), char32_t(58613));
  EXPECT_EQ(ZelkIcons::codePointOf(QStringLiteral("paw-print")), char32_t(58613));
  EXPECT_EQ(ZelkIcons::codePointOf(QStringLiteral("search")), ZelkIcons::kSearch);
  EXPECT_FALSE(ZelkIcons::codePointOf(QStringLiteral("noSuchGlyph")).has_value());
  EXPECT_EQ(ZelkIcons::glyphText(ZelkIcons::kSearch), QString::fromUcs4(&ZelkIcons::kSearch, 1));
}

}  // namespace
}  // namespace zelk
