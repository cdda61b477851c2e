// The entity, signed entity and flag pickers over in-memory tables.
#include "infrastructure/async/background_task.hpp"
#include "picker_test_support.hpp"
#include "support/pager_text.hpp"
#include "support/qt_wait.hpp"
#include "widget/picker/zelk_entity_picker.hpp"
#include "widget/picker/zelk_flag_picker.hpp"
#include "widget/picker/zelk_signed_entity_picker.hpp"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QThreadPool>
#include <QToolButton>

#include <algorithm>
#include <memory>

namespace zelk {
namespace {

using test::Gate;
using test::HostWindow;
using test::waitFor;

// One row of the in-memory table. `entry` is the id the picker hands back, and `name` is the text
// that the second filter searches.
struct Creature {
  qint64 entry;
  QString name;
};

// A delegate over `rows`: the first filter matches the entry exactly, the
// second a part of the name. Every search records its texts and page.
struct CreatureTable {
  // Filled before `delegate()` is called, because the delegate works on its own copy of the rows;
  // a row added later would not be found by a picker that already has its delegate.
  std::vector<Creature> rows;
  // Shared, so a test that holds, releases or fails calls through its own table reaches the
  // searches of the delegate's copy. To use another gate, replace it before calling `delegate()`,
  // which copies the pointer.
  std::shared_ptr<Gate> gate = std::make_shared<Gate>(true);
  std::shared_ptr<std::vector<std::pair<int, QStringList>>> searches =
      std::make_shared<std::vector<std::pair<int, QStringList>>>();
  // Guards `searches`, which the worker thread appends to. It sits behind a pointer because a
  // `std::mutex` cannot be copied and `delegate()` copies the whole table.
  std::shared_ptr<std::mutex> mutex = std::make_shared<std::mutex>();

  std::vector<Creature> match(const QStringList& texts) const {
    std::vector<Creature> out;
    for (const Creature& c : rows) {
      // `value(0)` gives an empty string when the list is too short, so a delegate with no filters
      // matches every row. The id is compared as text after trimming: " 25 " finds entry 25, but
      // "2" does not.
      if (!texts.value(0).trimmed().isEmpty() && QString::number(c.entry) != texts.value(0).trimmed()) continue;
      if (!texts.value(1).isEmpty() && !c.name.contains(texts.value(1))) continue;
      out.push_back(c);
    }
    return out;
  }

  // Builds a delegate that can outlive this table. `filterCount` changes just the number of input
  // fields and `emptyText` is passed on as it is; matching still reads the first two texts.
  std::shared_ptr<const ZelkEntityPickerDelegate<Creature>> delegate(int filterCount = 2,
                                                                    std::optional<QString> emptyText = {}) const {
    auto d = std::make_shared<ZelkEntityPickerDelegate<Creature>>();
    d->title = QStringLiteral("生物");
    d->failureText = QStringLiteral("搜索生物失败");
    for (int i = 0; i < filterCount; ++i) d->filters.push_back({i == 0 ? QStringLiteral("编号") : QStringLiteral("名称")});
    d->columns = {{QStringLiteral("编号"), [](const Creature& c) { return QString::number(c.entry); }, {}, 120.0},
                  {QStringLiteral("名称"), [](const Creature& c) { return c.name; }, {}, std::nullopt}};
    d->idOf = [](const Creature& c) { return c.entry; };
    // A copy rather than `this`, since the lambdas run later on another thread. The rows are
    // duplicated, while the gate, the record of searches and the mutex stay common to both copies.
    auto self = *this;
    d->search = [self](int page, const QStringList& texts, AbsentClientTables*) {
      {
        // The lock ends with this block, before the gate is entered. A search held at the gate is
        // therefore already recorded and does not block the next one from recording itself.
        std::lock_guard lock(*self.mutex);
        self.searches->emplace_back(page, texts);
      }
      // May wait here until the test releases the call. The returned number tells which search
      // this is, counted from 1.
      const int call = self.gate->enter();
      std::vector<Creature> all = self.match(texts);
      std::vector<Creature> out;
      // Pages start at 1 and hold up to 50 rows: with 120 matches, page 3 starts at index 100 and
      // returns 20 rows. A page past the end returns an empty list, not an error.
      for (std::size_t i = std::size_t(page - 1) * 50; i < all.size() && out.size() < 50; ++i) out.push_back(all[i]);
      // Tag rows with the call so a test can tell answers apart.
      for (auto& c : out) c.name += QStringLiteral("#%1").arg(call);
      return out;
    };
    // Counts all matches, not one page, and neither passes the gate nor gets recorded. Gate
    // numbers and `searches` therefore stand for row searches alone.
    d->count = [self](const QStringList& texts, AbsentClientTables*) { return qint64(self.match(texts).size()); };
    d->emptyText = std::move(emptyText);
    return d;
  }
};

CreatureTable creatures(int n) {
  CreatureTable table;
  // Entries run from 1 to n in order, so on the first page row n holds entry n. The number is also
  // part of the name, which lets a name filter match several rows.
  for (int i = 1; i <= n; ++i) table.rows.push_back({i, QStringLiteral("生物%1").arg(i)});
  return table;
}

// The id in the field becomes the text of the exact filter, so the first search already narrows
// 120 rows to one. That row is not selected by this, yet confirming without a click still gives
// back 25.
TEST(EntityPicker, InitialIdFillsFirstFilterAndConfirms) {
  HostWindow host;
  CreatureTable table = creatures(120);
  IntFieldController controller;
  controller.init(25);
  // The `false` is the read-only switch; with `true` the picker has no button and opens no dialog.
  ZelkEntityPicker<Creature> picker(controller, table.delegate(), QStringLiteral("Entry"), false, &host.window);
  picker.show();
  picker.button()->click();
  auto* dialog = host.top<PagedPickerDialog<Creature>>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->titleLabel()->text(), QStringLiteral("生物"));
  EXPECT_EQ(dialog->filterValues(), (QStringList{QStringLiteral("25"), QString()}));
  ASSERT_TRUE(waitFor([&] { return dialog->items().size() == 1; }));
  EXPECT_EQ((*table.searches)[0], std::make_pair(1, QStringList{QStringLiteral("25"), QString()}));
  EXPECT_FALSE(dialog->hasSelection());
  EXPECT_LE(dialog->width(), 720);
  dialog->confirmButton()->click();
  ASSERT_TRUE(waitFor([&] { return host.dialogs().isEmpty(); }));
  QApplication::processEvents();
  EXPECT_EQ(controller.editingController().text(), QStringLiteral("25"));
}

TEST(EntityPicker, ZeroIdSelectsNothingAndDoubleClickPicks) {
  HostWindow host;
  CreatureTable table = creatures(120);
  IntFieldController controller;
  controller.init(0);
  ZelkEntityPicker<Creature> picker(controller, table.delegate(), QStringLiteral("Entry"), false, &host.window);
  picker.show();
  picker.openDialog();
  auto* dialog = host.top<PagedPickerDialog<Creature>>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->filterValues(), (QStringList{QString(), QString()}));
  ASSERT_TRUE(waitFor([&] { return dialog->items().size() == 50; }));
  // The total comes from `count` and covers all pages, while `items()` holds just the 50 rows of
  // the current page.
  EXPECT_EQ(dialog->total(), 120);
  EXPECT_FALSE(dialog->selectedId());

  // A click selects and highlights; a double click on another row picks it.
  dialog->table()->handleRowTap(3);
  EXPECT_EQ(dialog->selectedId(), 3);
  // `handleRowTap` counts rows from 1 and `isHighlighted` from 0, so tapping row 3 highlights
  // index 2.
  EXPECT_TRUE(dialog->table()->isHighlighted(2));
  // The earlier tap was on row 3, so this first tap on row 8 merely moves the selection. The
  // second one on the same row makes the double click that picks entry 8 and closes the dialog.
  dialog->table()->handleRowTap(8);
  dialog->table()->handleRowTap(8);
  ASSERT_TRUE(waitFor([&] { return host.dialogs().isEmpty(); }));
  QApplication::processEvents();
  EXPECT_EQ(controller.collect(), 8);
}

// Two ways out that must not write to the field: confirming when the id is 0 and no row was
// clicked, and cancelling after a tap.
TEST(EntityPicker, ConfirmWithoutSelectionLeavesFieldAndCancelToo) {
  HostWindow host;
  CreatureTable table = creatures(3);
  IntFieldController controller;
  controller.init(0);
  ZelkEntityPicker<Creature> picker(controller, table.delegate(), QStringLiteral("Entry"), false, &host.window);
  picker.show();
  picker.openDialog();
  host.top<PagedPickerDialog<Creature>>()->confirmButton()->click();
  QApplication::processEvents();
  EXPECT_EQ(controller.editingController().text(), QStringLiteral("0"));
  picker.openDialog();
  auto* dialog = host.top<PagedPickerDialog<Creature>>();
  dialog->table()->handleRowTap(1);
  dialog->cancelButton()->click();
  ASSERT_TRUE(waitFor([&] { return host.dialogs().isEmpty(); }));
  QApplication::processEvents();
  EXPECT_EQ(controller.editingController().text(), QStringLiteral("0"));
}

TEST(EntityPicker, LatestSearchWins) {
  // Two searches are held at once: on a machine with two cores the global
  // pool would have no thread left for the newest one.
  QThreadPool* pool = zelk::backgroundPool();
  const int threads = pool->maxThreadCount();
  // The pool is shared by the whole process, so the old limit is kept in `threads` and put back by
  // the guard below. A machine that already allows more than four threads keeps its larger limit.
  pool->setMaxThreadCount(std::max(threads, 4));
  HostWindow host;
  CreatureTable table = creatures(120);
  // A closed gate holds each search until it is released by number. It has to be in place before
  // `table.delegate()` below copies the pointer.
  table.gate = std::make_shared<Gate>(false);
  IntFieldController controller;
  ZelkEntityPicker<Creature> picker(controller, table.delegate(), QStringLiteral("Entry"), false, &host.window);
  // A failed step still lets the held searches go, so the picker can close.
  const auto release = qScopeGuard([&] {
    table.gate->openAll();
    pool->setMaxThreadCount(threads);
  });
  picker.show();
  picker.openDialog();
  auto* dialog = host.top<PagedPickerDialog<Creature>>();
  table.gate->release(1);
  ASSERT_TRUE(waitFor([&] { return !dialog->items().empty(); }));

  dialog->filterInputs()[1]->setText(QStringLiteral("生物1"));
  // Gate calls number the searches in the order they reach the worker.
  dialog->searchButton()->click();
  // Waiting for call 2 to reach the gate before clicking again fixes the numbering. Without the
  // wait, the two searches could arrive in either order and "#3" might mark the older one.
  ASSERT_TRUE(waitFor([&] { return table.gate->calls() == 2; }));
  dialog->searchButton()->click();
  ASSERT_TRUE(waitFor([&] { return table.gate->calls() == 3; }));
  table.gate->release(3);
  ASSERT_TRUE(waitFor([&] { return dialog->items().front().name.endsWith(QStringLiteral("#3")); }));
  table.gate->release(2);
  // The older answer arrives later and is dropped.
  ASSERT_TRUE(test::settleStartedWork());
  EXPECT_TRUE(dialog->items().front().name.endsWith(QStringLiteral("#3")));
  EXPECT_EQ(dialog->total(), 32);  // 1, 10-19, 100-120
  table.gate->openAll();
  dialog->dismiss();
}

TEST(EntityPicker, FailureKeepsRowsAndShowsErrorLine) {
  HostWindow host;
  CreatureTable table = creatures(120);
  table.gate = std::make_shared<Gate>(true);
  IntFieldController controller;
  ZelkEntityPicker<Creature> picker(controller, table.delegate(), QStringLiteral("Entry"), false, &host.window);
  picker.show();
  picker.openDialog();
  auto* dialog = host.top<PagedPickerDialog<Creature>>();
  ASSERT_TRUE(waitFor([&] { return dialog->items().size() == 50; }));
  // The key grows by one as soon as a page change is asked for, before any answer arrives, so it
  // is read here first.
  const int resetKey = dialog->tableResetKey();
  // Call 1 was the search on opening, so call 2 is the page change below. It fails once; the
  // repeated `paginate(2)` is call 3 and succeeds.
  table.gate->fail(2);
  dialog->paginate(2);
  EXPECT_EQ(dialog->tableResetKey(), resetKey + 1);
  ASSERT_TRUE(waitFor([&] { return dialog->error().has_value(); }));
  EXPECT_EQ(*dialog->error(), QStringLiteral("搜索生物失败: 操作失败，请重试（详情：search exploded）"));
  // A failed search leaves the 50 rows of page 1 in place, starting at entry 1, beside the error
  // line.
  EXPECT_EQ(dialog->items().size(), 50u);
  EXPECT_EQ(dialog->items().front().entry, 1);
  // The next good search clears the line and shows page 2.
  dialog->paginate(2);
  ASSERT_TRUE(waitFor([&] { return !dialog->error().has_value(); }));
  EXPECT_EQ(dialog->items().front().entry, 51);
  EXPECT_EQ(dialog->pagination()->page(), 2);
  dialog->dismiss();
}

// A page change that finds fewer pages than it asked for (it searches with what is typed, 查询 or not) shows the
// last page there is; the pager says that page together with its rows.
TEST(EntityPicker, APageChangePastTheEndShowsTheLastPage) {
  // `clicked` must be a page that the pager offers for the unfiltered 170 rows, which fill four
  // pages. `shown` and `pager` are what remains once the typed filter has been applied.
  struct Case {
    const char* name;
    QString typed;
    int clicked;
    std::vector<qint64> shown;
    QString pager;
  };
  const std::vector<Case> cases = {
      {"one row", QStringLiteral("7"), 2, {7}, "(<) [1] (>)"},
      {"no row", QStringLiteral("999"), 3, {}, "(<) [1] (>)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HostWindow host;
    CreatureTable table = creatures(170);
    IntFieldController controller;
    ZelkEntityPicker<Creature> picker(controller, table.delegate(), QStringLiteral("Entry"), false, &host.window);
    picker.show();
    picker.openDialog();
    auto* dialog = host.top<PagedPickerDialog<Creature>>();
    ASSERT_NE(dialog, nullptr);
    // The first, unfiltered answer must be in before typing, as the pager has no page 2 or 3 to
    // click until it knows the total.
    ASSERT_TRUE(waitFor([&] { return dialog->pagination()->total() == 170; }));
    dialog->filterInputs()[0]->setText(c.typed);
    test::clickPage(*dialog->pagination(), c.clicked);
    // Entry 7 gives a total of 1 and 999 gives 0, so any total other than 170 shows that the
    // filtered answer has arrived.
    ASSERT_TRUE(waitFor([&] { return dialog->pagination()->total() != 170; }));
    std::vector<qint64> shown;
    for (const Creature& row : dialog->items()) shown.push_back(row.entry);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(dialog->page(), 1);
    EXPECT_EQ(test::pagerText(*dialog->pagination()).toStdString(), c.pager.toStdString());
    std::lock_guard lock(*table.mutex);
    const QStringList typed{c.typed, QString()};
    // Three searches are expected: the opening one, the clicked page with the typed text, and page
    // 1 again because the clicked page no longer exists. An empty result also falls back to page
    // 1, not 0.
    EXPECT_EQ(*table.searches,
              (std::vector<std::pair<int, QStringList>>{{1, {QString(), QString()}}, {c.clicked, typed}, {1, typed}}));
    dialog->dismiss();
  }
}

TEST(EntityPicker, FilterLayoutEmptyTextAndReadOnly) {
  HostWindow host;
  CreatureTable table = creatures(0);
  IntFieldController controller;
  controller.init(7);
  // Without filters an initial id fills nothing and selects nothing.
  ZelkEntityPicker<Creature> none(controller, table.delegate(0, QStringLiteral("没有生物")), QStringLiteral("Entry"),
                                  false, &host.window);
  none.show();
  none.openDialog();
  auto* dialog = host.top<PagedPickerDialog<Creature>>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->selectedId());
  ASSERT_TRUE(waitFor([&] { return table.searches->size() == 1; }));
  QApplication::processEvents();
  EXPECT_TRUE(dialog->showsEmptyText());
  dialog->dismiss();
  // The button's share of the filter row shrinks as filters are added: one filter leaves it 3,
  // three filters leave it 1.
  EXPECT_EQ(entityPickerConfig(table.delegate(3), 0).buttonFlex, 1);
  EXPECT_EQ(entityPickerConfig(table.delegate(1), 0).buttonFlex, 3);

  ZelkEntityPicker<Creature> readOnly(controller, table.delegate(), QStringLiteral("Entry"), true, &host.window);
  readOnly.show();
  EXPECT_EQ(readOnly.button(), nullptr);
  EXPECT_TRUE(readOnly.isReadOnly());
  // Calling `openDialog()` directly has no effect on a read-only picker, so the rule does not rest
  // on the missing button alone.
  readOnly.openDialog();
  EXPECT_TRUE(host.dialogs().isEmpty());
}

// The field text is parsed before the picker dialog is built. "abc" is no integer, so an error
// dialog appears instead and no search is started.
TEST(EntityPicker, BadFieldTextShowsErrorInsteadOfDialog) {
  HostWindow host;
  CreatureTable table = creatures(3);
  IntFieldController controller;
  controller.editingController().setText(QStringLiteral("abc"));
  ZelkEntityPicker<Creature> picker(controller, table.delegate(), QStringLiteral("Entry"), false, &host.window);
  picker.show();
  picker.openDialog();
  ZelkDialog* error = host.top<ZelkDialog>();
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->titleLabel()->text(), QStringLiteral("错误"));
  EXPECT_EQ(error->descriptionLabel()->text(), QStringLiteral("输入格式不正确，请检查后重试"));
  EXPECT_EQ(table.searches->size(), 0u);
  error->dismiss();
}

// A table of ids 1 to 30 that ignores page and filters and just records the two filter texts.
// `calls` shows which of the two tables was asked, and row n has id n.
SignedEntitySource source(const QString& title, std::shared_ptr<std::vector<QStringList>> calls) {
  SignedEntitySource s;
  s.title = title;
  s.failureText = QStringLiteral("搜索失败");
  s.search = [calls](int, const QString& id, const QString& name, AbsentClientTables*) {
    calls->push_back({id, name});
    std::vector<SignedEntityBrief> rows;
    for (int i = 1; i <= 30; ++i) rows.push_back({i, QStringLiteral("行%1").arg(i)});
    return rows;
  };
  s.count = [](const QString&, const QString&, AbsentClientTables*) { return qint64(30); };
  return s;
}

TEST(SignedEntityPicker, SignChoosesTableAndResult) {
  HostWindow host;
  auto positiveCalls = std::make_shared<std::vector<QStringList>>();
  auto negativeCalls = std::make_shared<std::vector<QStringList>>();
  IntFieldController controller;
  controller.init(-25);
  // The first source serves negative values and the second serves zero and positive ones. For -25
  // the first is opened, with 25 in its id filter.
  ZelkSignedEntityPicker picker(controller, source(QStringLiteral("任务类别"), negativeCalls),
                                QStringLiteral("QuestSortID"), source(QStringLiteral("区域"), positiveCalls),
                                &host.window);
  picker.show();
  picker.openDialog();
  auto* dialog = host.top<PagedPickerDialog<SignedEntityBrief>>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->titleLabel()->text(), QStringLiteral("任务类别"));
  EXPECT_EQ(dialog->filterValues(), (QStringList{QStringLiteral("25"), QString()}));
  ASSERT_TRUE(waitFor([&] { return !dialog->items().empty(); }));
  EXPECT_EQ(negativeCalls->size(), 1u);
  EXPECT_TRUE(positiveCalls->empty());
  dialog->confirmButton()->click();  // no click: the initial id, negated
  QApplication::processEvents();
  EXPECT_EQ(controller.collect(), -25);

  picker.openDialog();
  dialog = host.top<PagedPickerDialog<SignedEntityBrief>>();
  ASSERT_TRUE(waitFor([&] { return !dialog->items().empty(); }));
  // Rows carry positive ids in both tables. Row 7 is written as -7 because the dialog was opened
  // on the negative table.
  dialog->table()->handleRowTap(7);
  dialog->confirmButton()->click();
  QApplication::processEvents();
  EXPECT_EQ(controller.collect(), -7);

  // Zero searches the positive table, with empty filters and no selection.
  controller.init(0);
  picker.openDialog();
  dialog = host.top<PagedPickerDialog<SignedEntityBrief>>();
  EXPECT_EQ(dialog->titleLabel()->text(), QStringLiteral("区域"));
  EXPECT_FALSE(dialog->selectedId());
  ASSERT_TRUE(waitFor([&] { return !dialog->items().empty(); }));
  dialog->table()->handleRowTap(12);
  dialog->table()->handleRowTap(12);
  ASSERT_TRUE(waitFor([&] { return host.dialogs().isEmpty(); }));
  QApplication::processEvents();
  EXPECT_EQ(controller.collect(), 12);
}

TEST(SignedEntityPicker, EmptyResultAndHeightLimits) {
  SignedEntitySource empty;
  empty.title = QStringLiteral("生物");
  empty.search = [](int, const QString&, const QString&, AbsentClientTables*) {
    return std::vector<SignedEntityBrief>{};
  };
  empty.count = [](const QString&, const QString&, AbsentClientTables*) { return qint64(0); };
  // Builds the settings without opening a dialog, so no search runs. The sign of the third
  // argument picks the source and also the sign that `resultOf` gives to a chosen id: 40 keeps 12
  // as 12, and -3 turns 7 into -7.
  const auto config = signedPickerConfig(empty, empty, 40, 800);
  EXPECT_EQ(config.emptyText, QStringLiteral("无匹配数据"));
  EXPECT_EQ(config.emptyBoxHeight, 400);
  EXPECT_EQ(config.tableMaxHeight, 400);
  EXPECT_EQ(config.resultOf(12), 12);
  EXPECT_EQ(signedPickerConfig(empty, empty, -3, 800).resultOf(7), -7);
}

TEST(FlagPicker, DialogBitsAndButtons) {
  HostWindow host;
  const std::vector<FlagItem> items = {{1, QStringLiteral("一"), {}}, {2, QStringLiteral("二"), {}}};
  FlagPickerDialog dialog(&host.window, QStringLiteral("标识"), items, 7);
  // 7 is 1 + 2 + 4, but 4 belongs to no listed item, so two items count as selected. With all
  // listed items set, the button offers to clear.
  EXPECT_EQ(dialog.descriptionText(), QStringLiteral("当前值: 7 (0x00000007)  |  已选: 2 项"));
  EXPECT_EQ(dialog.selectButton()->text(), QStringLiteral("清空"));
  dialog.selectButton()->click();
  EXPECT_EQ(dialog.currentValue(), 0);  // bit 0x4, which no item lists, is cleared too
  EXPECT_EQ(dialog.selectButton()->text(), QStringLiteral("全选"));

  FlagPickerDialog keep(&host.window, QStringLiteral("标识"), items, 4);
  // No listed item is set in 4, so the button selects all: 4 | 1 | 2 gives 7. Selecting keeps an
  // unlisted bit, while clearing drops it.
  keep.selectButton()->click();
  EXPECT_EQ(keep.currentValue(), 7);

  FlagPickerDialog multi(&host.window, QStringLiteral("标识"), {{3, QStringLiteral("双"), {}}}, 1);
  // An item covering several bits counts as selected when any of them is set: 1 & 3 is not 0.
  // Tapping it then removes all its bits, leaving 0.
  EXPECT_EQ(multi.selectedCount(), 1);
  multi.table()->handleRowTap(1);
  EXPECT_EQ(multi.currentValue(), 0);

  // With no items, "all selected" holds trivially, so the button shows the clear text although the
  // count is 0.
  FlagPickerDialog none(&host.window, QStringLiteral("标识"), {}, 0);
  EXPECT_EQ(none.descriptionText(), QStringLiteral("当前值: 0 (0x00000000)  |  已选: 0 项"));
  EXPECT_EQ(none.selectButton()->text(), QStringLiteral("清空"));
}

TEST(FlagPicker, HighBitsStayPositiveAndRoundTrip) {
  HostWindow host;
  // These are 2^31 and 2^32. In a signed 32-bit integer the first would turn negative and the
  // second would become 0, so the whole path has to stay 64 bits wide.
  const std::vector<FlagItem> items = {{2147483648LL, QStringLiteral("位31"), {}},
                                       {4294967296LL, QStringLiteral("位32"), {}}};
  FlagFieldController controller;
  controller.init(2147483648LL);
  ZelkFlagPicker picker(controller, items, QStringLiteral("标识"), QStringLiteral("flags"), &host.window);
  picker.show();
  EXPECT_EQ(picker.text(), QStringLiteral("2147483648 (0x80000000)"));
  picker.button()->click();
  auto* dialog = host.top<FlagPickerDialog>();
  ASSERT_NE(dialog, nullptr);
  // Column 0 holds the checkbox and column 1 the hexadecimal value, padded to eight digits and
  // longer when needed. `cellAt` counts rows from 0, unlike `handleRowTap`.
  EXPECT_EQ(dialog->table()->cellAt(0, 1).text, QStringLiteral("0x80000000"));
  EXPECT_EQ(dialog->table()->cellAt(1, 1).text, QStringLiteral("0x100000000"));
  EXPECT_EQ(dialog->table()->cellAt(0, 0).checked, true);
  dialog->toggleFlag(2147483648LL);
  EXPECT_EQ(dialog->currentValue(), 0);
  // The checkbox cell toggles too.
  dialog->table()->cellAt(1, 0).onToggled(true);
  EXPECT_EQ(dialog->descriptionText(), QStringLiteral("当前值: 4294967296 (0x100000000)  |  已选: 1 项"));
  dialog->confirmButton()->click();
  QApplication::processEvents();
  EXPECT_EQ(controller.editingController().text(), QStringLiteral("4294967296 (0x100000000)"));

  // Cancel leaves the field untouched.
  picker.openDialog();
  dialog = host.top<FlagPickerDialog>();
  // Changes the dialog's own value alone; the controller is written on confirm, so after
  // cancelling it still reads 2^32.
  dialog->selectNone();
  dialog->cancelButton()->click();
  QApplication::processEvents();
  EXPECT_EQ(controller.collect(), 4294967296LL);
}

}  // namespace
}  // namespace zelk
