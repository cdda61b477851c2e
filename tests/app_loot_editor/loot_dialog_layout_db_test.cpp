// The loot row dialog's layout offscreen against the server: its slots line
// up from row to row, "备注" takes its whole row, and the loot mode shows its
// whole text.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <map>
#include <string_view>

#include "app_loot_editor/loot_editor_test_support.hpp"
#include "di/registration.hpp"
#include "event/event_bus.hpp"
#include "page/loot/loot_template_views.hpp"
#include "support/qt_wait.hpp"
#include "widget/dialog/dialog_util.hpp"
#include "widget/dialog/zelk_dialog.hpp"
#include "widget/picker/zelk_flag_picker.hpp"
#include "widget/zelk_form_item.hpp"

namespace zelk {
namespace {

using test::pumpUntil;

// Fixture for a test that builds one loot view by hand; it owns the top-level window, and through
// Qt's parent-child ownership the view placed in it.
class LootDialogLayoutDbTest : public test::LootDbTest {
 protected:
  void TearDown() override {
    // The window goes first, so the view and its widgets are deleted before the base fixture takes
    // down what it set up.
    window.reset();
    LootDbTest::TearDown();
  }
  std::unique_ptr<QWidget> window;
};

TEST_F(LootDialogLayoutDbTest, SlotsLineUpTheCommentTakesItsRowAndTheLootModeShowsWhole) {
  openLoot("creature_loot_template");
  auto& locator = ServiceLocator::instance();
  // Registered before the view is built, because the constructor below is handed just a loot id
  // and a parent.
  locator.registerSingleton(std::make_shared<EventBus>());
  locator.registerSingleton(std::make_shared<CreatureLootTemplateRepository>());
  di::factory<CreatureLootTemplateLinkedListViewModel>(locator);
  // The smallest Entry is a loot id that has rows. With an empty table there is no number to
  // parse, and std::stoll throws.
  const auto link = std::stoll(scalar("SELECT MIN(Entry) FROM " + table("creature_loot_template")));
  window = std::make_unique<QWidget>();
  window->resize(1296, 783);
  auto* view = new CreatureLootTemplateView(link, window.get());
  view->resize(1296, 783);
  DialogUtil::instance().setRootWindow(window.get());
  window->show();
  ASSERT_TRUE(pumpUntil([&] { return view->createButton()->isEnabled(); }));
  view->createButton()->click();
  ASSERT_TRUE(pumpUntil([&] { return view->openDialog() != nullptr; }));
  ZelkDialog* dialog = view->openDialog();
  // Every mask bit the dialog can set.
  view->viewModel().lootModeController().init(65535);
  // Lets pending layout and paint events run before geometry is read.
  QApplication::processEvents();

  // Maps label text to the cell's rectangle in dialog coordinates; mapTo makes cells under
  // different parents comparable.
  std::map<QString, QRect> cells;
  for (auto* item : dialog->findChildren<ZelkFormItem*>()) {
    cells[item->label()->text()] = QRect(item->mapTo(dialog, QPoint(0, 0)), item->size());
  }
  // at() throws for an absent label, so a renamed field fails here instead of being compared as an
  // empty rectangle.
  const auto cell = [&](const char* label) { return cells.at(QString::fromUtf8(label)); };
  // Each inner list is one visual column, top to bottom, and its first label is the reference for
  // x and width. "备注" shares the left edge but spans the row, so its width is left out.
  for (const auto& column : std::vector<std::vector<const char*>>{{"掉落模板 ID", "掉落几率", "组ID", "备注"},
                                                                  {"物品ID", "需要任务", "最小数量"},
                                                                  {"关联ID", "掉落模式", "最大数量"}}) {
    for (const char* label : column) {
      SCOPED_TRACE(label);
      EXPECT_EQ(cell(label).x(), cell(column[0]).x());
      if (std::string_view(label) != "备注") {
        EXPECT_EQ(cell(label).width(), cell(column[0]).width());
      }
    }
  }
  EXPECT_EQ(cell("备注").right(), cell("关联ID").right());

  QLineEdit* mode = nullptr;
  // Keeps the last picker found; with none, mode stays null and the next check stops the test.
  for (auto* picker : dialog->findChildren<ZelkFlagPicker*>()) mode = picker;
  ASSERT_NE(mode, nullptr);
  // Room for text is the width less both text margins: 200 wide with margins 8 and 24 leaves 168,
  // so the text may advance 167 at most.
  ASSERT_TRUE(pumpUntil([&] {
    return mode->width() - mode->textMargins().left() - mode->textMargins().right() >
           QFontMetrics(mode->font()).horizontalAdvance(mode->text());
  })) << mode->text().toStdString() << " in " << mode->width();
  EXPECT_LE(dialog->width(), window->width());
  dialog->dismiss();
}

}  // namespace
}  // namespace zelk
