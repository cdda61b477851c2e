// The loot tab views offscreen against the server: the cells of the creature tab, a row added
// through "新增" and the row dialog, the edit dialog's slots with a whole mask and a long comment
// that round-trips, a loot id of 0 with "新增" disabled, and the game object tab's selection
// driving its toolbar.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app_loot_editor/loot_editor_test_support.hpp"
#include "di/registration.hpp"
#include "event/event_bus.hpp"
#include "page/loot/loot_template_views.hpp"
#include "page/loot/reference_loot_template_list_page.hpp"
#include "support/form_check.hpp"
#include "support/qt_wait.hpp"
#include "widget/dialog/zelk_dialog.hpp"
#include "widget/picker/zelk_flag_picker.hpp"
#include "widget/zelk_form_item.hpp"
#include "widget/zelk_string_input.hpp"

namespace zelk {
namespace {

using test::pumpUntil;
using test::showsWholeText;

// The labelled cell of an open dialog whose label reads `label`.
ZelkFormItem* cellOf(ZelkDialog* dialog, const QString& label) {
  // The item has no meta-object of its own: found by its C++ type.
  for (auto* widget : dialog->findChildren<QWidget*>()) {
    auto* item = dynamic_cast<ZelkFormItem*>(widget);
    // The first cell with this label wins, so labels have to be unique within a dialog.
    if (item && item->labelText() == label) return item;
  }
  // Null means no such label; the cell lambda below turns that into a test failure and an empty
  // rectangle.
  return nullptr;
}

// Registers what one tab needs: a single repository instance shared through the locator, and a
// factory for its view model. It has to run before a view of that tab is constructed.
template <class Repo, class VM>
void registerTab(ServiceLocator& locator) {
  locator.registerSingleton(std::make_shared<Repo>());
  di::factory<VM>(locator);
}

// Fixture for the tab views. A test calls openTab first, then changes rows through admin() if it
// needs special data, and calls show last, so the view's first load already sees those rows.
class LootTabViewDbTest : public test::LootDbTest {
 protected:
  // Opens the tables and fills the locator. Both tabs are registered whichever table is opened, so
  // one set-up serves the creature and the game object tests.
  void openTab(const std::string& lootTable, const std::vector<std::string>& more = {}) {
    openLoot(lootTable, more);
    auto& locator = ServiceLocator::instance();
    locator.registerSingleton(std::make_shared<EventBus>());
    registerTab<CreatureLootTemplateRepository, CreatureLootTemplateLinkedListViewModel>(locator);
    registerTab<GameObjectLootTemplateRepository, GameObjectLootTemplateLinkedListViewModel>(locator);
  }
  void TearDown() override {
    // Deletes the view with its window while the base fixture's state still exists; the reverse
    // order would leave a live view during the base tear-down.
    window.reset();
    LootDbTest::TearDown();
  }
  // Builds a view for the loot id in a fresh window and returns a pointer the window owns: it is
  // valid until window is reset, which a second call also does. The window is made the dialogs'
  // root before it is shown, so row dialogs opened later have a place to attach.
  template <class View>
  View* show(std::int64_t link) {
    window = std::make_unique<QWidget>();
    window->resize(1200, 900);
    auto* view = new View(link, window.get());
    view->resize(1200, 900);
    DialogUtil::instance().setRootWindow(window.get());
    window->show();
    return view;
  }
  // The loot id with the most rows. Ties go to the lower Entry, so the choice is repeatable: if 7
  // and 9 both have four rows, the result is 7.
  std::int64_t busiest(const std::string& lootTable) {
    return std::stoll(
        scalar("SELECT Entry FROM " + table(lootTable) + " GROUP BY Entry ORDER BY COUNT(*) DESC, Entry LIMIT 1"));
  }

  // Owns the shown view through the parent link; raw view, table and dialog pointers in the tests
  // depend on it.
  std::unique_ptr<QWidget> window;
};

// Follows a row both ways: one inserted by SQL must show up as cells, and one entered in the
// dialog must reach the table and then the reloaded list.
TEST_F(LootTabViewDbTest, TheCreatureTabShowsItsRowsAndAddsOneThroughTheRowDialog) {
  openTab("creature_loot_template", {"reference_loot_template"});
  const auto link = busiest("creature_loot_template");
  // The busiest loot id gets a row that pulls in a reference template, so the reference cells are seen.
  const std::string reference = scalar("SELECT MIN(Entry) FROM " + table("reference_loot_template"));
  // MIN over no rows is SQL NULL, seen here as the text "NULL"; stopping keeps that word out of
  // the INSERT below.
  ASSERT_NE(reference, "NULL");
  admin().exec("INSERT INTO " + table("creature_loot_template") + " (Entry, Item, Reference) VALUES (" +
               std::to_string(link) + ", 1, " + reference + ")");
  auto* view = show<CreatureLootTemplateView>(link);
  auto* table = view->table();
  ASSERT_TRUE(pumpUntil([&] { return !table->rows().empty(); }));
  // Compares the list with a plain count of the loot id's rows, so a join that dropped or doubled
  // a row would show here.
  EXPECT_EQ(std::to_string(table->rows().size()), count("creature_loot_template", "Entry = " + std::to_string(link)));
  EXPECT_TRUE(view->createButton()->isEnabled());

  int referenceRows = 0;
  for (int row = 0; row < table->dataRowCount(); ++row) {
    const auto& brief = table->rows()[std::size_t(row)];
    if (brief.reference == 0) continue;
    ++referenceRows;
    EXPECT_EQ(table->cellAt(row, 0).text, QString::number(brief.reference) + " (R)");
    EXPECT_EQ(table->cellAt(row, 1).text, "关联掉落");
  }
  // Without this the loop above could pass having checked no reference row at all.
  EXPECT_GE(referenceRows, 1);

  view->createButton()->click();
  ASSERT_TRUE(pumpUntil([&] { return view->openDialog() != nullptr; }));
  auto* dialog = view->openDialog();
  EXPECT_EQ(dialog->titleLabel()->text(), "新增掉落");
  EXPECT_EQ(view->saveButton()->text(), "保存");
  EXPECT_EQ(view->viewModel().entryController().editingController().text(), QString::number(link));
  // The item number must not yet occur under this loot id, since the count after saving has to be
  // exactly 1.
  view->viewModel().itemController().editingController().setText("2000001");
  view->saveButton()->click();
  // The dialog closing is the sign that the save went through, so the table is queried only after
  // it.
  ASSERT_TRUE(pumpUntil([&] { return view->openDialog() == nullptr; }));
  EXPECT_EQ(count("creature_loot_template", "Entry = " + std::to_string(link) + " AND Item = 2000001"), "1");
  // The list catches up with the save asynchronously, so its size is polled against a fresh count
  // instead of being read once.
  ASSERT_TRUE(pumpUntil([&] { return std::to_string(table->rows().size()) ==
                                     count("creature_loot_template", "Entry = " + std::to_string(link)); }));
}

// The edit dialog of a stored row: the slots line up from row to row, the
// loot mode shows its whole text, and the comment takes the whole last row; a
// long comment typed there is stored exactly and shows again in the dialog.
TEST_F(LootTabViewDbTest, TheRowDialogShowsTheWholeMaskAndALongCommentAcrossItsRowThatRoundTrips) {
  openTab("creature_loot_template");
  const auto link = busiest("creature_loot_template");
  const std::string where = "Entry = " + std::to_string(link) + " AND Reference = 0";
  // Takes the lowest item among rows without a reference, giving a row that can be found again by
  // item both in SQL and in the loaded list.
  const std::string item = scalar("SELECT MIN(Item) FROM " + table("creature_loot_template") + " WHERE " + where);
  const std::string row = "Entry = " + std::to_string(link) + " AND Item = " + item;
  // The mask is set before the view is shown; otherwise the list and dialog could hold the earlier
  // value.
  admin().exec("UPDATE " + table("creature_loot_template") + " SET LootMode = 65535 WHERE " + row);
  auto* view = show<CreatureLootTemplateView>(link);
  auto* list = view->table();
  ASSERT_TRUE(pumpUntil([&] { return !list->rows().empty(); }));
  // Finds the stored row's key in the loaded list. The lambda returns an optional because ASSERT
  // macros cannot be used in a function that returns a value; the check follows outside.
  const auto key = [&]() -> std::optional<decltype(list->rows().front().key())> {
    for (const auto& brief : list->rows()) {
      if (brief.item == std::stoll(item) && brief.reference == 0) return brief.key();
    }
    return std::nullopt;
  }();
  ASSERT_TRUE(key.has_value());
  // Waits for the dialog and for the end of loading. An open dialog alone does not show that the
  // row's values have arrived, and the checks below read and overwrite them.
  const auto openEdit = [&] {
    view->editRow(*key);
    return pumpUntil([&] { return view->openDialog() != nullptr && !view->viewModel().loading.value(); });
  };
  ASSERT_TRUE(openEdit());
  ZelkDialog* dialog = view->openDialog();
  QApplication::processEvents();
  // Measures a cell in dialog coordinates at the moment of the call. A missing label is reported
  // with EXPECT, since a value-returning lambda cannot use ASSERT.
  const auto cell = [&](const char* label) {
    ZelkFormItem* found = cellOf(dialog, QString::fromUtf8(label));
    EXPECT_NE(found, nullptr) << label;
    return found ? QRect(found->mapTo(dialog, QPoint(0, 0)), found->size()) : QRect();
  };
  for (const auto& column : {std::vector<const char*>{"掉落模板 ID", "掉落几率", "组ID", "备注"},
                             std::vector<const char*>{"物品ID", "需要任务", "最小数量"},
                             std::vector<const char*>{"关联ID", "掉落模式", "最大数量"}}) {
    for (const char* label : column) {
      SCOPED_TRACE(label);
      EXPECT_EQ(cell(label).x(), cell(column[0]).x());
      if (std::string_view(label) != "备注") {
        EXPECT_EQ(cell(label).width(), cell(column[0]).width());
      }
    }
  }
  EXPECT_EQ(cell("备注").right(), cell("关联ID").right());
  auto* mode = dynamic_cast<ZelkFlagPicker*>(cellOf(dialog, QStringLiteral("掉落模式"))->child());
  ASSERT_NE(mode, nullptr);
  // 65535 is 0xFFFF, sixteen set bits; the text pads the hex form to eight digits, which makes it
  // the long case for the width check that follows.
  EXPECT_EQ(mode->text(), QStringLiteral("65535 (0x0000FFFF)"));
  EXPECT_TRUE(showsWholeText(mode)) << mode->width();
  EXPECT_LE(dialog->width(), window->width());

  auto* comment = dynamic_cast<ZelkStringInput*>(cellOf(dialog, QStringLiteral("备注"))->child());
  ASSERT_NE(comment, nullptr);
  // Mixes Chinese, ASCII, double quotes and an apostrophe, so the stored text also depends on
  // correct escaping and encoding. The piece is 24 characters long and ten copies make exactly
  // 240.
  QString text;
  while (text.size() < 240) text += QStringLiteral("掉落说明 drop note \"甲\" it's；");
  // Cuts nothing while the piece has 24 characters; it keeps the length at 240 if the piece is
  // ever edited to another size.
  text.truncate(240);
  // insert replaces the selection, as typing over the old comment would.
  comment->selectAll();
  comment->insert(text);
  view->saveButton()->click();
  ASSERT_TRUE(pumpUntil([&] { return view->openDialog() == nullptr; }));
  EXPECT_EQ(scalar("SELECT Comment FROM " + table("creature_loot_template") + " WHERE " + row), text.toStdString());
  // Saving a changed comment must leave the mask as it was, with no bit lost in the picker.
  EXPECT_EQ(scalar("SELECT LootMode FROM " + table("creature_loot_template") + " WHERE " + row), "65535");

  ASSERT_TRUE(openEdit());
  // Looks the cell up in the newly opened dialog; the pointer from the first opening belongs to a
  // dialog that has closed.
  auto* again = dynamic_cast<QLineEdit*>(cellOf(view->openDialog(), QStringLiteral("备注"))->child());
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->text(), text);
  view->openDialog()->dismiss();
}

// Needs neither window nor server: it compares the shared text function with the column builder of
// the reference list.
TEST(LootTexts, OneQuestRequiredValueReadsTheSameInEveryLootList) {
  const auto referenceList = ReferenceLootTemplateListPage::declaration();
  // The column is taken by position, and the label check below stops the test if columns are
  // reordered.
  const auto& questColumn = referenceList.columns.at(4);
  ASSERT_EQ(questColumn.label, "需要任务");
  // Only 0 and 1 become words. Other values keep their number, so an unusual 2, -1 or 255 is not
  // passed off as a plain yes.
  const struct {
    std::int64_t value;
    QString text;
  } cases[] = {{0, "否"}, {1, "是"}, {2, "2"}, {-1, "-1"}, {255, "255"}};
  for (const auto& c : cases) {
    EXPECT_EQ(lootQuestRequiredText(c.value), c.text) << c.value;
    BriefReferenceLootTemplateEntity row;
    row.questRequired = c.value;
    EXPECT_EQ(questColumn.builder(row).text, c.text) << c.value;
  }
  // Custom words replace the texts for 1 and 0 only; 3 still reads as its number.
  EXPECT_EQ(lootQuestRequiredText(1, "需要", "不需要"), "需要");
  EXPECT_EQ(lootQuestRequiredText(3, "需要", "不需要"), "3");
  // A reference row names its reference template, whatever its Item holds.
  EXPECT_EQ(lootItemIdText(1, 34001), "34001 (R)");
  // With a Reference of 0 the item number is shown without the marker.
  EXPECT_EQ(lootItemIdText(25, 0), "25");
}

// Opens a row with awkward values and saves it untouched. Equal table checksums before and after
// show that neither the display text nor the form controls altered a stored value.
TEST_F(LootTabViewDbTest, AQuestRequiredOfTwoAndAFloatChanceShowAsStoredAndSaveUnchanged) {
  openTab("creature_loot_template");
  const auto link = busiest("creature_loot_template");
  const std::string where = "Entry = " + std::to_string(link) + " AND Reference = 0";
  const std::string item = scalar("SELECT MIN(Item) FROM " + table("creature_loot_template") + " WHERE " + where);
  // The UPDATE covers each row with this loot id and item, so whichever match the search below
  // ends on carries the same two values.
  admin().exec("UPDATE " + table("creature_loot_template") + " SET QuestRequired = 2, Chance = 33.3 WHERE Entry = " +
       std::to_string(link) + " AND Item = " + item);
  const auto checksum = [&] { return admin().query("CHECKSUM TABLE " + table("creature_loot_template")).at(0).at(1); };
  // Taken after the UPDATE, so it stands for the prepared state and not the fixture's own.
  const auto before = checksum();
  auto* view = show<CreatureLootTemplateView>(link);
  auto* table = view->table();
  ASSERT_TRUE(pumpUntil([&] { return !table->rows().empty(); }));
  int row = -1;
  for (int i = 0; i < table->dataRowCount(); ++i) {
    if (table->rows()[std::size_t(i)].item == std::stoll(item)) row = i;
  }
  ASSERT_GE(row, 0);
  // A FLOAT holds 33.3 as roughly 33.2999992; the cell has to show the short form, not those
  // digits.
  EXPECT_EQ(table->cellAt(row, 2).text, "33.3%");
  EXPECT_EQ(table->cellAt(row, 4).text, "2");

  view->editRow(table->rows()[std::size_t(row)].key());
  ASSERT_TRUE(pumpUntil([&] { return view->openDialog() != nullptr && !view->viewModel().loading.value(); }));
  EXPECT_EQ(view->viewModel().chanceController().editingController().text(), "33.3");
  // The control must hand back 2 itself; reducing it to yes or no would write 1 or 0 on saving.
  EXPECT_EQ(view->viewModel().questRequiredController().collect(), 2);
  view->saveButton()->click();
  ASSERT_TRUE(pumpUntil([&] { return view->openDialog() == nullptr; }));
  EXPECT_EQ(checksum(), before);
}

// A save of the row dialog the server refuses names the fields by their labels, in the error dialog and on the
// tab's line, never by their columns; the line goes with the dialog once the user discards it.
TEST_F(LootTabViewDbTest, ARefusedSaveNamesItsFieldsInTheErrorDialogAndNotAgainOnTheTabsLine) {
  openTab("creature_loot_template");
  const auto link = busiest("creature_loot_template");
  // A new row collides only if all four key columns match. The filter on Reference 0 and GroupId 0
  // picks an item that clashes with a new row whose two fields stand at 0.
  const std::string taken = scalar("SELECT MIN(Item) FROM " + table("creature_loot_template") + " WHERE Entry = " +
                                   std::to_string(link) + " AND Reference = 0 AND GroupId = 0");
  ASSERT_NE(taken, "NULL");
  const auto checksum = [&] { return admin().query("CHECKSUM TABLE " + table("creature_loot_template")).at(0).at(1); };
  const auto before = checksum();
  auto* view = show<CreatureLootTemplateView>(link);
  ASSERT_TRUE(pumpUntil([&] { return !view->table()->rows().empty(); }));
  // Asked anew on each call, because error and confirmation dialogs come and go on top of the row
  // dialog.
  const auto dialogs = [&] { return ZelkDialogPresenter::openDialogs(window.get()); };
  // Returns the first open dialog with this title, or null, which lets the waits below poll for
  // one to appear.
  const auto titled = [&](const QString& title) -> ZelkDialog* {
    for (ZelkDialog* d : dialogs()) {
      if (d->titleLabel()->text() == title) return d;
    }
    return nullptr;
  };
  auto& vm = view->viewModel();
  // Each case breaks one rule: the first pairs an overlong comment of 300 characters with a
  // separate item number, the second reuses a taken key with an empty comment.
  const struct {
    const char* name;
    QString item;
    QString comment;
    QString says;
  } cases[] = {
      {"a comment longer than its column", "2000003", QString(300, QLatin1Char('x')),
       "「备注」的内容过长，请检查后重试"},
      {"a key another row holds", QString::fromStdString(taken), "",
       "相同主键的记录已存在：「掉落模板 ID」、「物品ID」、「关联ID」与「组ID」的这组值已被占用，请换一个值后重试"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    view->createButton()->click();
    // Waits until the view model is idle as well, so that preparing the new row cannot overwrite
    // the values typed next.
    ASSERT_TRUE(pumpUntil([&] { return view->openDialog() != nullptr && !vm.busy.value(); }));
    vm.itemController().editingController().setText(c.item);
    vm.commentController().editingController().setText(c.comment);
    view->saveButton()->click();
    ASSERT_TRUE(pumpUntil([&] { return titled(QStringLiteral("错误")) != nullptr; }));
    EXPECT_EQ(titled(QStringLiteral("错误"))->descriptionLabel()->text(), QStringLiteral("保存失败：") + c.says);
    EXPECT_EQ(view->inlineError()->message(), std::nullopt) << "told in the dialog and again on the tab";
    titled(QStringLiteral("错误"))->dismiss();

    // "取消", then "放弃" to the question of the unsaved changes.
    ZelkDialog* rowDialog = view->openDialog();
    ASSERT_NE(rowDialog, nullptr);
    // The typed values count as unsaved changes, so cancelling first raises a question; the row
    // dialog closes only once that is accepted.
    rowDialog->findChild<QPushButton*>(QStringLiteral("rowDialogCancel"))->click();
    ASSERT_TRUE(pumpUntil([&] { return titled(QStringLiteral("放弃未保存的修改？")) != nullptr; }));
    titled(QStringLiteral("放弃未保存的修改？"))->findChild<QPushButton*>(QStringLiteral("confirmAccept"))->click();
    ASSERT_TRUE(pumpUntil([&] { return view->openDialog() == nullptr; }));
    EXPECT_EQ(view->inlineError()->message(), std::nullopt) << "the refusal stays after its dialog went";
    EXPECT_TRUE(view->inlineError()->isHidden());
  }
  // Covers both cases together: neither the refused saves nor the discarded dialogs left a trace
  // in the table.
  EXPECT_EQ(checksum(), before);
}

// A row is stored under loot id 0 on purpose. The empty list then shows that 0 is treated as no
// loot id, not merely that nothing matched.
TEST_F(LootTabViewDbTest, ALootIdOfZeroShowsAnEmptyTabWithoutNew) {
  openTab("creature_loot_template");
  admin().exec("INSERT INTO " + table("creature_loot_template") + " (Entry, Item) VALUES (0, 25)");
  auto* view = show<CreatureLootTemplateView>(0);
  // The expected outcome is that nothing loads, which gives no change to wait for, so pending
  // events are run once.
  QCoreApplication::processEvents();
  EXPECT_FALSE(view->createButton()->isEnabled());
  EXPECT_TRUE(view->table()->rows().empty());
  EXPECT_TRUE(view->table()->showsEmptyText());
  EXPECT_FALSE(view->inlineError()->message());
}

// Walks the selection through its life: none at first, set by a tap, kept when the dialog is
// dismissed, and dropped when the page is loaded again.
TEST_F(LootTabViewDbTest, TheGameObjectTabActsOnTheSelectedRowFromItsToolbar) {
  openTab("gameobject_loot_template");
  auto* view = show<GameObjectLootTemplateView>(busiest("gameobject_loot_template"));
  auto* table = view->table();
  ASSERT_TRUE(pumpUntil([&] { return !table->rows().empty(); }));
  EXPECT_FALSE(view->editButton()->isEnabled());
  EXPECT_FALSE(view->deleteButton()->isEnabled());

  // Taps number the first body row 1, while isHighlighted numbers it 0, so this tap highlights row
  // 0.
  table->handleRowTap(1);  // the first body row
  EXPECT_TRUE(view->editButton()->isEnabled());
  EXPECT_TRUE(view->deleteButton()->isEnabled());
  EXPECT_TRUE(table->isHighlighted(0));
  EXPECT_FALSE(table->isHighlighted(1));

  view->editButton()->click();
  ASSERT_TRUE(pumpUntil([&] { return view->openDialog() != nullptr; }));
  EXPECT_EQ(view->openDialog()->titleLabel()->text(), "编辑掉落");
  EXPECT_EQ(view->saveButton()->text(), "更新");
  // LootMode is a plain number here: the stored one of the selected row.
  const auto& selected = table->rows().front();
  // Entry and Item alone may match several rows; adding Reference and GroupId pins down the one
  // selected.
  const std::string lootMode =
      scalar("SELECT LootMode FROM " + this->table("gameobject_loot_template") + " WHERE Entry = " +
             std::to_string(selected.entry) + " AND Item = " + std::to_string(selected.item) +
             " AND Reference = " + std::to_string(selected.reference) + " AND GroupId = " +
             std::to_string(selected.groupId));
  EXPECT_EQ(view->viewModel().lootModeController().editingController().text(), QString::fromStdString(lootMode));
  view->openDialog()->dismiss();
  ASSERT_TRUE(pumpUntil([&] { return view->openDialog() == nullptr; }));
  EXPECT_TRUE(view->editButton()->isEnabled());  // closing without saving keeps the selection

  // Asking for page 1 again is enough to clear the selection. The buttons are polled because the
  // load finishes later.
  view->viewModel().paginate(1);
  ASSERT_TRUE(pumpUntil([&] { return !view->editButton()->isEnabled(); }));
  EXPECT_FALSE(table->isHighlighted(0));
}

}  // namespace
}  // namespace zelk
