// The game object quest items tab offscreen against the server: rows are
// chosen with a click and edited, copied and deleted from the toolbar; item
// names in the item quality colours, and an item this database lacks by its id.
#include <gtest/gtest.h>

#include <QPushButton>

#include <memory>

#include "app_game_object_editor/game_object_db.hpp"
#include "constant/item_quality.hpp"
#include "page/game_object/game_object_quest_item_view.hpp"
#include "support/qt_wait.hpp"
#include "widget/dialog/dialog_util.hpp"
#include "widget/dialog/zelk_dialog.hpp"

namespace {

using namespace zelk;
using test::pumpUntil;

// Every test gets its own top-level window, which serves both as the parent handed to the view and
// as the root that DialogUtil opens dialogs on.
class GameObjectQuestItemTabUiTest : public test::GameObjectDbTest {
 protected:
  void SetUp() override {
    GameObjectDbTest::SetUp();
    window = std::make_unique<QWidget>();
    window->resize(1200, 800);
    window->show();
    DialogUtil::instance().setRootWindow(window.get());
  }
  void TearDown() override {
    // Open dialogs are dismissed while their window still exists, and DialogUtil drops its pointer
    // before the window is destroyed, so the shared instance never keeps a dangling root into the
    // next test.
    for (auto* dialog : ZelkDialogPresenter::openDialogs(window.get())) dialog->dismiss();
    DialogUtil::instance().setRootWindow(nullptr);
    window.reset();
    GameObjectDbTest::TearDown();
  }
  GameObjectQuestItemView* show(std::int64_t entry) {
    auto* view = new GameObjectQuestItemView(
        entry, window.get(), std::make_unique<GameObjectQuestItemLinkedListViewModel>(repository, bus));
    view->resize(1000, 700);
    view->show();
    return view;
  }

  std::shared_ptr<GameObjectQuestItemRepository> repository = std::make_shared<GameObjectQuestItemRepository>();
  std::unique_ptr<QWidget> window;
};

TEST_F(GameObjectQuestItemTabUiTest, TheToolbarActsOnTheSelectedRow) {
  // With the locale off, item 25 is listed under its English name, which the cell text below
  // relies on.
  setLocale(false);
  // Slot 3 holds an item that exists and slot 4 an id with no item behind it. They sort after the
  // rows already stored for 58, so the checks count back from the end.
  exec("INSERT INTO " + table("gameobject_questitem") + " VALUES (58, 3, 25, NULL), (58, 4, 99999999, 1)");
  const std::string total = count("gameobject_questitem", "GameObjectEntry = 58");
  auto* view = show(58);
  auto* table = view->table();
  ASSERT_TRUE(pumpUntil([&] { return std::to_string(table->rows().size()) == total; }));
  ASSERT_NE(view->editButton(), nullptr);
  ASSERT_NE(view->copyButton(), nullptr);
  ASSERT_NE(view->deleteButton(), nullptr);
  EXPECT_FALSE(view->editButton()->isEnabled());
  EXPECT_FALSE(view->copyButton()->isEnabled());
  EXPECT_FALSE(view->deleteButton()->isEnabled());

  const int rows = table->dataRowCount();
  EXPECT_EQ(table->cellAt(rows - 2, 1).text, QStringLiteral("25 Worn Shortsword"));
  EXPECT_EQ(table->cellAt(rows - 2, 1).color, getItemQualityColor(1));
  EXPECT_EQ(table->cellAt(rows - 1, 1).text, QStringLiteral("99999999"));

  // The tap index runs one ahead of the cellAt index: with four rows, cellAt(2, ...) and
  // handleRowTap(3) both mean slot 3.
  table->handleRowTap(rows - 1);  // the row of slot 3
  EXPECT_EQ(view->viewModel().selectedKey.value(), (GameObjectQuestItemKey{.gameObjectEntry = 58, .idx = 3}));
  EXPECT_TRUE(view->editButton()->isEnabled());
  view->editButton()->click();
  // The dialog can be there before its record is loaded, so the wait covers both; otherwise the
  // item id could be read too early.
  ASSERT_TRUE(pumpUntil([&] { return view->rowDialog() != nullptr && !view->viewModel().loading.value(); }));
  EXPECT_EQ(view->rowDialog()->titleLabel()->text(), QStringLiteral("编辑任务物品"));
  EXPECT_EQ(view->viewModel().itemIdController().collect(), 25);
  view->rowDialog()->dismiss();
  ASSERT_TRUE(pumpUntil([&] { return view->rowDialog() == nullptr; }));

  view->copyButton()->click();
  // Dismissing the dialog left slot 3 selected, so the copy adds a second row with item 25.
  ASSERT_TRUE(pumpUntil([&] { return count("gameobject_questitem", "GameObjectEntry = 58 AND ItemId = 25") == "2"; }));
  // The row can reach the table before the view has finished. The button going back to disabled,
  // as it was with nothing selected, marks the end of the copy.
  ASSERT_TRUE(pumpUntil([&] { return !view->copyButton()->isEnabled(); }));
}

}  // namespace
