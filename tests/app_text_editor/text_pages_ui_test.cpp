// The gossip menu page driven through its widgets (offscreen) against the server: its three tabs enabled
// by the stored menu, and the options tab opening the option dialog, whose save button reads "保存" also
// for a stored option and whose locale buttons open only for a stored one, and which asks before a copy
// and a delete in its own words; the page text translations' edit dialog; the list pages' filters.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QPushButton>
#include <QToolButton>

#include "support/application_look.hpp"
#include "app_text_editor/text_editor_ui.hpp"
#include "page/text/gossip_menu_option_view.hpp"
#include "page/text/text_detail_pages.hpp"
#include "page/text/text_list_pages.hpp"
#include "support/form_check.hpp"
#include "widget/dialog/zelk_dialog.hpp"
#include "widget/locale/zelk_locale_picker.hpp"
#include "widget/zelk_shad_select.hpp"
#include "widget/zelk_tab.hpp"
#include "widget/zelk_theme.hpp"

namespace {

using namespace zelk;
using test::pumpUntil;

// Holds the gossip menu page of a test together with its waits. Loading, saving and tab switches
// finish in the event loop, so a step is followed by pumpUntil on the state it must reach, which
// gives false when that state never comes.
class TextPagesUiTest : public test::TextEditorUiTest {
 protected:
  void TearDown() override {
    // The page has the fixture's window as its parent. The base TearDown destroys that window and
    // Qt deletes children with their parent, so the page must go first or its unique_ptr would
    // delete it a second time.
    page.reset();
    TextEditorUiTest::TearDown();
  }
  // The ASSERT macros need a function returning void, and a failing one leaves only this helper.
  // The caller runs on, so it still has to check what it reads from the tab.
  void choose(int index) {
    ASSERT_TRUE(pumpUntil([&] { return !page->tabs()->switching(); }));
    page->tabs()->handleTap(index);
    ASSERT_TRUE(pumpUntil([&] { return page->tabs()->index() == index && !page->tabs()->switching(); }));
  }

  // Menu 21 of NPC text 518 open on its options tab, once the tab lists its rows; null if it never did.
  GossipMenuOptionView* openMenuOptions() {
    page = std::make_unique<GossipMenuDetailPage>(GossipMenuKey{21, 518}, window.get());
    page->resize(1400, 900);
    page->show();
    // The child tabs are enabled by the stored menu, so choosing a tab before storedKey is set
    // would tap a disabled one. This function returns a pointer and can't use ASSERT; failures
    // come back as null for the caller to assert on.
    if (!pumpUntil([&] { return page->viewModel().storedKey.value().has_value(); })) return nullptr;
    choose(2);
    auto* options = dynamic_cast<GossipMenuOptionView*>(page->tabPage(2));
    if (!options || !pumpUntil([&] { return !options->viewModel().items.value().empty(); })) return nullptr;
    return options;
  }

  // Stays null in the tests that build another kind of page on the stack; resetting it in TearDown
  // then does nothing.
  std::unique_ptr<GossipMenuDetailPage> page;
};

TEST_F(TextPagesUiTest, TheGossipMenuPageOpensTheOptionDialog) {
  exec("INSERT INTO " + table("gossip_menu_option") + " (MenuID, OptionID, OptionText) VALUES (21, 5, '选项五')");
  page = std::make_unique<GossipMenuDetailPage>(GossipMenuKey{21, 518}, window.get());
  page->resize(1400, 900);
  page->show();
  ASSERT_TRUE(pumpUntil([&] { return page->viewModel().storedKey.value().has_value(); }));
  // Each child tab takes its own half of the key {21, 518}: tab 1 the text 518, tab 2 the menu 21.
  EXPECT_EQ(page->pageKey(1), QStringLiteral("518"));
  EXPECT_EQ(page->pageKey(2), QStringLiteral("21"));
  choose(2);
  auto* options = dynamic_cast<GossipMenuOptionView*>(page->tabPage(2));
  ASSERT_NE(options, nullptr);
  ASSERT_TRUE(pumpUntil([&] { return !options->viewModel().items.value().empty(); }));

  options->editRow({21, 5});
  ASSERT_TRUE(pumpUntil([&] { return options->rowDialog() != nullptr; }));
  auto* save = options->rowDialog()->findChild<QPushButton*>(QStringLiteral("rowDialogSave"));
  ASSERT_NE(save, nullptr);
  EXPECT_EQ(save->text(), QStringLiteral("保存"));  // also for a stored option
  // Translations are rows under the option's MenuID and OptionID. This option is stored, so both
  // locale buttons can open.
  const auto pickers = test::localeControlsOf(options->rowDialog());
  ASSERT_EQ(pickers.size(), 2u);
  for (auto* picker : pickers) EXPECT_TRUE(picker->button()->isEnabled());
  EXPECT_EQ(options->viewModel().optionTextController().collect(), QStringLiteral("选项五"));
  // Kept only to be compared. The closed dialog may still be reported for a moment, and the wait
  // below must not take it for the new one.
  QWidget* edited = options->rowDialog();
  edited->close();

  options->showCreateDialog();
  ASSERT_TRUE(pumpUntil([&] { return options->rowDialog() != nullptr && options->rowDialog() != edited; }));
  for (auto* picker : test::localeControlsOf(options->rowDialog())) {
    EXPECT_FALSE(picker->button()->isEnabled()) << "a new option has no translations yet";
  }
  options->rowDialog()->close();
}

// The option dialog's icon select shows its four-character names whole ("白色气泡", not "白色气"), also beside a
// mask field grown to show a long mask. With ZELK_SCREENSHOT_DIR set the dialog is saved there.
TEST_F(TextPagesUiTest, TheOptionDialogShowsTheIconNameWhole) {
  // Drawn as the application draws.
  const test::ApplicationLook look;
  // The mask 4194303 is 2^22 - 1, so its 22 lowest bits are all set, which makes the mask field's
  // text long. Icon 0 is the one shown as "白色气泡", the name the search below looks for.
  exec("INSERT INTO " + table("gossip_menu_option") +
       " (MenuID, OptionID, OptionIcon, OptionText, OptionNpcFlag) VALUES (21, 5, 0, '选项五', 4194303)");
  auto* options = openMenuOptions();
  ASSERT_NE(options, nullptr);
  options->editRow({21, 5});
  ASSERT_TRUE(pumpUntil([&] { return options->rowDialog() != nullptr; }));
  QApplication::processEvents();
  ZelkShadSelect<qint64>* icon = nullptr;
  // The dialog holds several combo boxes, so the icon select is found by the name it shows. The
  // cast leaves null if the match is no select over qint64, and the assertion below stops the
  // test.
  for (auto* select : options->rowDialog()->findChildren<QComboBox*>()) {
    if (select->currentText() == QStringLiteral("白色气泡")) icon = dynamic_cast<ZelkShadSelect<qint64>*>(select);
  }
  ASSERT_NE(icon, nullptr);
  ASSERT_TRUE(pumpUntil([&] { return icon->isVisible() && icon->width() > 0; }));
  // initFrom copies the widget's general state, such as its rectangle and font metrics, but not
  // the text, which is set by hand. The edit field rectangle is the room the style leaves for the
  // name beside frame and arrow; it must be at least as wide as the name drawn in the select's
  // font.
  QStyleOptionComboBox option;
  option.initFrom(icon);
  option.currentText = icon->currentText();
  const QRect text = icon->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, icon);
  EXPECT_GE(text.width(), icon->fontMetrics().horizontalAdvance(QStringLiteral("白色气泡")));
  const QString dir = qEnvironmentVariable("ZELK_SCREENSHOT_DIR");
  if (!dir.isEmpty()) {
    QDir().mkpath(dir);
    // Waiting runs the event loop, so pending paints reach the window before it is grabbed.
    QTest::qWait(300);
    window->screen()->grabWindow(window->winId()).save(dir + QStringLiteral("/gossip_option_dialog.png"));
  }
  options->rowDialog()->close();
}

// Without a key there is nothing stored to wait for, so this test waits for the record that the
// form edits, not for storedKey as the others do.
TEST_F(TextPagesUiTest, ANewGossipMenuKeepsItsChildTabsDisabled) {
  page = std::make_unique<GossipMenuDetailPage>(std::nullopt, window.get());
  page->show();
  ASSERT_TRUE(pumpUntil([&] { return page->viewModel().record.value().has_value(); }));
  // A tap the bar takes starts a switch at once; the index moves only when the switch's timers have run.
  page->tabs()->handleTap(2);
  EXPECT_FALSE(page->tabs()->switching()) << "the disabled tab took the tap";
  ASSERT_TRUE(pumpUntil([&] { return !page->tabs()->switching(); }));
  EXPECT_EQ(page->tabs()->index(), 0);
}

TEST_F(TextPagesUiTest, APageTextSavedUnderAnotherIdKeepsItsTabsAndRelinksTheTranslations) {
  // Lives on the stack, so it is destroyed at the end of the test body, before TearDown destroys
  // its parent window.
  PageTextDetailPage texts(15, window.get());
  texts.resize(1400, 900);
  texts.show();
  ASSERT_TRUE(pumpUntil([&] { return texts.viewModel().storedKey.value() == 15; }));
  ASSERT_TRUE(pumpUntil([&] { return !texts.tabs()->switching(); }));
  texts.tabs()->handleTap(1);
  ASSERT_TRUE(pumpUntil([&] { return texts.tabs()->index() == 1 && !texts.tabs()->switching(); }));
  // Both pointers are taken before the save and compared after it: the same objects must still be
  // there, as rebuilt tabs would lose their state.
  PageTextLocaleView* locales = texts.localeView();
  DetailFormView* form = texts.formView();
  ASSERT_NE(locales, nullptr);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(locales->parentKey(), 15);
  // A stored translation's dialog saves with "保存", as a new one's does.
  ASSERT_TRUE(pumpUntil([&] { return locales->table()->dataRowCount() > 0; }));
  locales->editRow(PageTextLocaleKey{15, "deDE"});
  ASSERT_TRUE(pumpUntil([&] { return locales->rowDialog() != nullptr; }));
  EXPECT_EQ(locales->rowDialog()->titleLabel()->text(), QStringLiteral("编辑本地化"));
  EXPECT_EQ(locales->rowDialog()->findChild<QPushButton*>(QStringLiteral("rowDialogSave"))->text(),
            QStringLiteral("保存"));
  // Cancelling leaves the translation as it was. The wait for the dialog to go keeps it from lying
  // over the form when that is saved.
  locales->rowDialog()->findChild<QPushButton*>(QStringLiteral("rowDialogCancel"))->click();
  ASSERT_TRUE(pumpUntil([&] { return locales->rowDialog() == nullptr; }));

  texts.viewModel().idController().init(7715);
  form->buttons()->saveButton()->click();
  ASSERT_TRUE(pumpUntil([&] { return texts.viewModel().storedKey.value() == 7715; }));
  EXPECT_EQ(texts.localeView(), locales) << "the translations follow in place";
  EXPECT_EQ(texts.formView(), form);
  EXPECT_EQ(locales->parentKey(), 7715);
  // One row for the two IDs means that page 15 was moved to 7715. A count of 2 would mean that it
  // was copied and the old row left behind.
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM " + table("page_text") + " WHERE ID IN (15, 7715)"), "1");
}

TEST_F(TextPagesUiTest, TheListPagesSearchTheirFilters) {
  GossipMenuListPage list(window.get());
  // The first load must be over before the search, or its late result could be mistaken for the
  // filtered one.
  ASSERT_TRUE(pumpUntil([&] { return !list.viewModel().loading.value() && list.viewModel().total.value() > 0; }));
  list.viewModel().filterController("menuId").init(QStringLiteral("21"));
  list.viewModel().search();
  // The total is checked along with loading because loading can also be false before the search
  // has begun, while the total is still the unfiltered one.
  ASSERT_TRUE(pumpUntil([&] { return !list.viewModel().loading.value() && list.viewModel().total.value() == 2; }));
  PageTextListPage pages(window.get());
  pages.viewModel().filterController("id").init(QStringLiteral("15"));
  pages.viewModel().search();
  ASSERT_TRUE(pumpUntil([&] { return !pages.viewModel().loading.value() && pages.viewModel().total.value() == 1; }));
}

TEST_F(TextPagesUiTest, TheOptionsTabAsksBeforeItCopiesOrDeletes) {
  exec("INSERT INTO " + table("gossip_menu_option") + " (MenuID, OptionID, OptionText) VALUES (21, 5, '选项五')");
  auto* options = openMenuOptions();
  ASSERT_NE(options, nullptr);
  // The total is the yardstick for both actions: the confirmed copy must bring it to before + 1
  // and the delete back to before.
  const std::int64_t before = options->viewModel().total.value();
  auto top = [&]() -> ZelkDialog* {
    const auto open = ZelkDialogPresenter::openDialogs(window.get());
    return open.isEmpty() ? nullptr : open.back();
  };
  // Answers the confirmation on top: waits for its title, compares its message and accept label,
  // then clicks. It returns only once no dialog is open, so that the second copy, whose title is
  // the same, can't be answered through the first one's dialog.
  auto answer = [&](const char* title, const char* message, const char* accept, bool yes) {
    ASSERT_TRUE(pumpUntil([&] { return top() && top()->titleLabel()->text() == QString::fromUtf8(title); })) << title;
    EXPECT_EQ(top()->descriptionLabel()->text(), QString::fromUtf8(message));
    auto* confirm = top()->findChild<QPushButton*>(QStringLiteral("confirmAccept"));
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->text(), QString::fromUtf8(accept));
    top()->findChild<QPushButton*>(yes ? QStringLiteral("confirmAccept") : QStringLiteral("confirmCancel"))->click();
    ASSERT_TRUE(pumpUntil([&] { return top() == nullptr; }));
  };
  // Counted in the table itself, since a refused copy changes nothing in the view model that could
  // be waited for.
  const std::string countOfMenu = "SELECT COUNT(*) FROM " + table("gossip_menu_option") + " WHERE MenuID = 21";
  const std::string stored = scalar(countOfMenu);

  options->copyRow({21, 5});
  answer("确认复制", "确认复制该选项？", "复制", false);
  EXPECT_EQ(scalar(countOfMenu), stored) << "a copy refused at its confirmation writes nothing";
  options->copyRow({21, 5});
  answer("确认复制", "确认复制该选项？", "复制", true);
  ASSERT_TRUE(pumpUntil([&] { return options->viewModel().total.value() == before + 1; }));

  // Deletes the original, not the copy. The copy lies under another number, so the total returns
  // to before while no row with OptionID 5 is left.
  options->destroyRow({21, 5});
  answer("确认删除", "将永久删除该选项，确认继续？", "删除", true);
  ASSERT_TRUE(pumpUntil([&] { return options->viewModel().total.value() == before; }));
  EXPECT_EQ(rows("gossip_menu_option", "OptionID", "MenuID = 21 AND OptionID = 5", "OptionID"), std::vector<std::string>{});
}

}  // namespace
