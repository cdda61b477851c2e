// Form rows, inputs, select and the tab bar.
#include "support/application_look.hpp"
#include "support/real_cases.hpp"
#include "picker_test_support.hpp"
#include "widget/editor/form_builder.hpp"
#include "widget/kit_support.hpp"
#include "widget/zelk_form_item.hpp"
#include "widget/zelk_header.hpp"
#include "widget/zelk_number_input.hpp"
#include "widget/zelk_shad_select.hpp"
#include "widget/zelk_string_input.hpp"
#include "widget/zelk_tab.hpp"
#include "widget/window_button.hpp"
#include "widget/zelk_icons.hpp"
#include "widget/picker/icon_text_cell.hpp"
#include "widget/zelk_data_table.hpp"
#include "widget/zelk_theme.hpp"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QToolTip>
#include <QVBoxLayout>

#include <cstdlib>
#include <optional>

namespace zelk {
namespace {

using test::bitsOf;
using test::RealCase;
using test::realCases;
using test::waitFor;

// A detail form's 保存 and 取消 answer Enter as Space; a save started from 保存 keeps the focus off 取消 while it
// runs (the next key would leave the form) and gives it back to 保存 when it ends.
TEST(FormButtons, EnterPressesTheFocusedButtonAndASaveKeepsTheFocusOnSave) {
  QWidget window;
  auto* column = new QVBoxLayout(&window);
  auto* field = new QLineEdit(&window);
  column->addWidget(field);
  QProperty<bool> busy(false);
  int saves = 0;
  int cancels = 0;
  auto* buttons = new ZelkFormButtons(busy, [&] { ++saves; busy = true; }, [&] { ++cancels; }, &window);
  column->addWidget(buttons);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
    buttons->saveButton()->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(waitFor([&] { return buttons->saveButton()->hasFocus(); }));
    const int before = saves;
    QTest::keyClick(QApplication::focusWidget(), key);
    EXPECT_EQ(saves, before + 1) << "Enter on 保存 saves";
    EXPECT_FALSE(buttons->saveButton()->isEnabled());
    EXPECT_NE(QApplication::focusWidget(), buttons->cancelButton()) << "the focus went to 取消 while saving";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(cancels, 0);
    busy = false;
    EXPECT_TRUE(buttons->saveButton()->hasFocus()) << "保存 has the focus again";
  }
  // A click saves the same way: the focus comes back to 保存.
  QTest::mouseClick(buttons->saveButton(), Qt::LeftButton);
  EXPECT_EQ(saves, 3);
  busy = false;
  EXPECT_TRUE(buttons->saveButton()->hasFocus());

  buttons->cancelButton()->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(waitFor([&] { return buttons->cancelButton()->hasFocus(); }));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(cancels, 1);
  // A save that did not start from 保存 leaves the focus where the user put it.
  field->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(waitFor([&] { return field->hasFocus(); }));
  busy = true;
  busy = false;
  EXPECT_TRUE(field->hasFocus());
}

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

// Every real shows in the one text of the forms, which its input keeps as it
// is given (exponents included); left alone, after a digit typed and deleted
// again, or typed anew whole, it reads back bit for bit.
TEST(FormControls, ARealShowsInATextItsInputKeepsAndReadsBackBitForBit) {
  for (const RealCase& c : realCases()) {
    SCOPED_TRACE(c.name);
    const QString shown = QString::fromUtf8(c.shown);
    EXPECT_EQ(kit::formatDouble(c.value), shown);
    DoubleFieldController doubles;
    ZelkNumberInput input(doubles);
    doubles.init(c.value);
    EXPECT_EQ(input.text(), shown);
    EXPECT_EQ(doubles.editingController().text(), shown);
    EXPECT_EQ(bitsOf(doubles.collect()), bitsOf(c.value));

    input.end(false);
    QTest::keyClick(&input, Qt::Key_5);
    EXPECT_EQ(input.text(), shown + QStringLiteral("5"));
    QTest::keyClick(&input, Qt::Key_Backspace);
    EXPECT_EQ(input.text(), shown);
    EXPECT_EQ(bitsOf(doubles.collect()), bitsOf(c.value));

    input.selectAll();
    QTest::keyClicks(&input, shown);
    EXPECT_EQ(input.text(), shown);
    EXPECT_EQ(bitsOf(doubles.collect()), bitsOf(c.value));
    // The text read afresh is the same float (a FLOAT column rounds to it), or the same double.
    const double read = doubles.parse(shown);
    if (c.isFloat) {
      EXPECT_EQ(bitsOf(static_cast<float>(read)), bitsOf(static_cast<float>(c.value)));
    } else {
      EXPECT_EQ(bitsOf(read), bitsOf(c.value));
    }
  }
  // An exponent typed by hand gets through too; a letter that is none does not.
  DoubleFieldController typed;
  ZelkNumberInput input(typed);
  QTest::keyClicks(&input, QStringLiteral("2.5E+3x"));
  EXPECT_EQ(input.text(), QStringLiteral("2.5E+3"));
  EXPECT_EQ(typed.collect(), 2500.0);
  IntFieldController ints;
  ZelkNumberInput intInput(ints);
  QTest::keyClicks(&intInput, QStringLiteral("1e+3"));
  EXPECT_EQ(intInput.text(), QStringLiteral("13"));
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
  EXPECT_EQ(select.currentText(), QStringLiteral("未知 (9)"));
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

// A select is measured as QComboBox measures one under AdjustToMinimumContentsLengthWithIcon (four characters and
// an icon's room, no narrower than its placeholder) without that policy, which builds the option list's popup at
// once: a form places dozens of selects and opens few, so the list is built on the first opening.
TEST(FormControls, ASelectTakesTheFourCharacterSizeAndBuildsItsListOnlyWhenOpened) {
  struct Case {
    const char* name;
    QString placeholder;
    bool applicationLook;
  };
  const Case cases[] = {
      {"no placeholder", QString(), false},
      {"short placeholder", QStringLiteral("Mechanic"), false},
      {"placeholder wider than four characters", QStringLiteral("EquippedItemInvTypes 装备栏位 (InventoryType)"), false},
      {"application look, short placeholder", QStringLiteral("Mechanic"), true},
      {"application look, long placeholder", QStringLiteral("EquippedItemInvTypes 装备栏位 (InventoryType)"), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<test::ApplicationLook> look;
    if (c.applicationLook) look.emplace();
    SelectFieldController<qint64> controller(0);
    auto options = std::make_shared<const ZelkSelectOptions<qint64>>(ZelkSelectOptions<qint64>{
        {0, QStringLiteral("无")}, {1, QStringLiteral("SPELL_FAILED_NOT_ENOUGH_TARGETS_IN_THE_NORTHERN_RIDGE")}});
    ZelkShadSelect<qint64> select(controller, options, c.placeholder);
    QComboBox reference;
    reference.setProperty("zelkSelect", true);
    reference.setPlaceholderText(c.placeholder);
    reference.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    reference.setMinimumContentsLength(4);
    reference.addItems({QStringLiteral("无"), QStringLiteral("SPELL_FAILED_NOT_ENOUGH_TARGETS_IN_THE_NORTHERN_RIDGE")});
    select.ensurePolished();
    reference.ensurePolished();
    EXPECT_EQ(select.sizeHint(), reference.sizeHint());
    EXPECT_EQ(select.minimumSizeHint(), reference.minimumSizeHint());

    EXPECT_TRUE(select.findChildren<QAbstractItemView*>().isEmpty()) << "the list is built before it is opened";
    select.show();
    QApplication::processEvents();
    EXPECT_TRUE(select.findChildren<QAbstractItemView*>().isEmpty()) << "showing the select builds its list";
    select.showPopup();
    EXPECT_FALSE(select.findChildren<QAbstractItemView*>().isEmpty());
    EXPECT_EQ(select.view()->model()->rowCount(), 2);
    select.hidePopup();

    QFont larger = select.font();
    larger.setPixelSize(28);
    select.setFont(larger);
    reference.setFont(larger);
    EXPECT_EQ(select.sizeHint(), reference.sizeHint()) << "a new font measures again";
  }
}

TEST(FormControls, InlineErrorTakesNoSpaceWithoutMessage) {
  ZelkInlineError error;
  EXPECT_TRUE(error.isHidden());
  error.setMessage(QStringLiteral("出错了"));
  EXPECT_FALSE(error.isHidden());
  EXPECT_EQ(error.text(), QStringLiteral("出错了"));
}

// A tap waits for the bar to scroll only where it scrolls: a bar whose tabs all fit switches at once (the two
// fades are the whole switch), a long bar brings a far tab to its middle first.
TEST(Tabs, ATapWaitsForTheBarOnlyWhereItScrolls) {
  const auto pages = [](int count) {
    std::vector<ZelkPageFactory> out;
    for (int i = 0; i < count; ++i) out.push_back([] { return new QWidget(); });
    return out;
  };
  ZelkTab fits({QStringLiteral("基础"), QStringLiteral("区域"), QStringLiteral("掉落")}, pages(3));
  fits.resize(800, 300);
  fits.show();
  QStringList many;
  for (int i = 0; i < 24; ++i) many << QStringLiteral("很长的标签 %1").arg(i);
  ZelkTab scrolls(many, pages(24));
  scrolls.resize(400, 300);
  scrolls.show();
  QApplication::processEvents();
  for (int i = 1; i < 3; ++i) EXPECT_EQ(fits.scrollWait(i), 0) << i;
  EXPECT_EQ(scrolls.scrollWait(0), 0) << "the first tab is where the bar is";
  EXPECT_EQ(scrolls.scrollWait(20), ZelkTab::kScrollMs);
  scrolls.handleTap(20);
  ASSERT_TRUE(waitFor([&] { return !scrolls.switching(); }));
  EXPECT_EQ(scrolls.index(), 20);
  EXPECT_EQ(scrolls.scrollWait(20), 0) << "brought to the middle";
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

namespace zelk {
namespace {

// Selects and table cells as the user reads them: a held value outside the
// select's list shows as a number marked unknown, a focused select is
// outlined, a narrow select still shows four Chinese characters, and a cut
// cell text shows whole in its tooltip. Pixels are read back from the
// window, so the outline is also checked under Xvfb with xcb:
//   QT_QPA_PLATFORM=xcb build/tests/app_widget/app_widget_ui_tests --gtest_filter='KitSelectTable.*'

QImage selectTableOnScreen(QWidget& window) {
  QApplication::processEvents();
  return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

std::shared_ptr<const ZelkSelectOptions<qint64>> selectTableActionOptions() {
  return std::make_shared<const ZelkSelectOptions<qint64>>(
      ZelkSelectOptions<qint64>{{1, QStringLiteral("TALK")}, {2, QStringLiteral("SET_FACTION")}});
}

TEST(KitSelectTable, AValueOutsideTheListShowsAsAnUnknownNumber) {
  const struct {
    qint64 held;
    const char* shown;
  } cases[] = {{1, "TALK"}, {2, "SET_FACTION"}, {0, "未知 (0)"}, {-3, "未知 (-3)"}, {243, "未知 (243)"}};
  SelectFieldController<qint64> controller(0);
  ZelkShadSelect<qint64> select(controller, selectTableActionOptions(), QStringLiteral("action_type"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.held);
    controller.init(c.held);
    EXPECT_EQ(select.currentText(), QString::fromUtf8(c.shown));
    EXPECT_EQ(controller.collect(), c.held) << "showing it changes nothing";
  }
  // The stand-in entry is not offered in the list: not when the list is first opened, nor when another comes
  // while the list is there.
  controller.init(0);
  EXPECT_EQ(select.findText(QStringLiteral("未知 (0)")), 2);
  select.showPopup();
  auto* list = qobject_cast<QListView*>(select.view());
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->isRowHidden(2));
  EXPECT_FALSE(list->isRowHidden(1));
  select.hidePopup();
  controller.init(1);
  controller.init(-3);
  EXPECT_EQ(select.currentText(), QStringLiteral("未知 (-3)"));
  EXPECT_TRUE(list->isRowHidden(2));
}

// The select's border in the kit's outline colour while it has the focus, in the border colour otherwise.
TEST(KitSelectTable, AFocusedSelectIsOutlined) {
  const test::ApplicationLook look;
  QWidget window;
  window.setStyleSheet(QStringLiteral("background:white;"));
  auto* column = new QVBoxLayout(&window);
  SelectFieldController<qint64> controller(1);
  controller.init(1);
  auto* select = new ZelkShadSelect<qint64>(controller, selectTableActionOptions(), QString());
  auto* other = new QLineEdit(&window);
  column->addWidget(select);
  column->addWidget(other);
  column->addStretch();
  window.resize(320, 160);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  const auto borderColour = [&] {
    // The top edge's middle, away from the rounded corners.
    const QPoint at = select->mapTo(&window, QPoint(select->width() / 2, 0));
    return selectTableOnScreen(window).pixelColor(at);
  };
  other->setFocus();
  ASSERT_TRUE(waitFor([&] { return other->hasFocus(); }));
  ASSERT_TRUE(waitFor([&] { return borderColour() == theme::border(); })) << borderColour().name().toStdString();

  QTest::keyClick(other, Qt::Key_Backtab);  // the keyboard's way there
  ASSERT_TRUE(waitFor([&] { return select->hasFocus(); }));
  ASSERT_TRUE(waitFor([&] { return borderColour() == theme::outline(); })) << borderColour().name().toStdString();

  const QString dir = qEnvironmentVariable("ZELK_SCREENSHOT_DIR");
  if (!dir.isEmpty()) {
    QDir().mkpath(dir);
    selectTableOnScreen(window).save(dir + QStringLiteral("/select_focused.png"));
  }
}

// At its least width a select still shows a four-character name whole ("白色气泡", not "白色气").
TEST(KitSelectTable, ASelectAtItsLeastWidthShowsFourChineseCharacters) {
  const test::ApplicationLook look;
  SelectFieldController<qint64> controller(0);
  controller.init(0);
  auto options = std::make_shared<const ZelkSelectOptions<qint64>>(
      ZelkSelectOptions<qint64>{{0, QStringLiteral("白色气泡")}, {1, QStringLiteral("棕色袋")}});
  ZelkShadSelect<qint64> select(controller, options, QStringLiteral("OptionIcon"));
  select.resize(select.minimumWidth(), 36);
  select.show();
  QApplication::processEvents();
  QStyleOptionComboBox option;
  option.initFrom(&select);
  option.editable = false;
  option.currentText = select.currentText();
  const QRect text = select.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &select);
  EXPECT_EQ(select.currentText(), QStringLiteral("白色气泡"));
  EXPECT_GE(text.width(), select.fontMetrics().horizontalAdvance(QStringLiteral("白色气泡")));
}

struct SelectTableNamed {
  qint64 id;
  QString name;
};

// The tooltip a hover over the cell at (row, column) brings; empty when none (the hover is left to the view).
QString selectTableTooltipAt(ZelkDataTable<SelectTableNamed>& table, int row, int column) {
  QTableView* view = table.view();
  const QRect cell = view->visualRect(view->model()->index(row, column));
  const QPoint at = cell.center();
  QHelpEvent event(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
  QApplication::sendEvent(view->viewport(), &event);
  QApplication::processEvents();
  return event.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
}

TEST(KitSelectTable, ACutCellShowsItsWholeTextInATooltip) {
  const QString longName = QStringLiteral("召唤虚空行者的超长法术名称，在列表里放不下，只能截断显示");
  QWidget window;
  auto* column = new QVBoxLayout(&window);
  auto* table = new ZelkDataTable<SelectTableNamed>();
  table->setColumns({
      {QStringLiteral("编号"), 120.0, 0, [](const SelectTableNamed& r) { return ZelkTableCell::ofText(QString::number(r.id)); }},
      {QStringLiteral("名称"), 260.0, 0, [](const SelectTableNamed& r) { return iconTextCell(QStringLiteral("CON"), r.name); }},
      {QStringLiteral("描述"), 200.0, 0, [](const SelectTableNamed& r) { return ZelkTableCell::ofText(r.name); }},
  });
  table->setRows({{1, longName}, {2, QStringLiteral("火球术")}});
  column->addWidget(table);
  window.resize(640, 300);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const struct {
    int row;
    int column;
    QString tooltip;
  } cases[] = {
      {0, 1, longName},   // an icon and a name cut after it
      {0, 2, longName},   // a plain text cut
      {1, 1, QString()},  // names that fit need none
      {1, 2, QString()},
      {0, 0, QString()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.row << "," << c.column);
    EXPECT_EQ(selectTableTooltipAt(*table, c.row, c.column), c.tooltip);
  }
  QToolTip::hideText();
}

}  // namespace
}  // namespace zelk
