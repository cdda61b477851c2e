// The long texts of the text editors offscreen against the server, as a user
// sees them: page text, the NPC text groups and the gossip option's texts in
// text areas of several lines across their rows, saved back unchanged (line
// breaks, NULL) when untouched; the translations of a text ID without its row
// open; the page text translations' table taking the tab's width and its
// dialog's text in an area.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QToolButton>

#include "app_text_editor/text_editor_ui.hpp"
#include "page/text/gossip_menu_option_view.hpp"
#include "page/text/npc_text_view.hpp"
#include "page/text/page_text_locale_view.hpp"
#include "page/text/text_detail_pages.hpp"
#include "support/children_of_class.hpp"
#include "support/form_check.hpp"
#include "support/qt_wait.hpp"
#include "widget/dialog/dialog_util.hpp"
#include "widget/dialog/zelk_dialog.hpp"
#include "widget/zelk_form_item.hpp"
#include "widget/zelk_tab.hpp"
#include "widget/zelk_text_area.hpp"

namespace {

using namespace zelk;
using test::formItemOf;
using test::pumpUntil;

// Every line the area asks for shows, and it is more than one.
void expectLines(ZelkTextArea* area, int lines) {
  // A fatal assertion leaves just this helper, and the calling test runs on, so a test that uses
  // the pointer afterwards has to check it itself.
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->visibleLines(), lines);
  // A lower bound taken from the font: ten lines at a spacing of 20 pixels need a viewport at
  // least 200 pixels high.
  EXPECT_GE(area->viewport()->height(), lines * area->fontMetrics().lineSpacing());
}

class TextAreasUiTest : public test::TextEditorUiTest {
 protected:
  // Hex makes a changed line break or encoding show up as different digits. A NULL comes back as
  // the word NULL, which no hex string can equal, while an empty text comes back empty.
  std::string hexOf(const std::string& column, const std::string& from, const std::string& where) {
    return scalar("SELECT IFNULL(HEX(" + column + "), 'NULL') FROM " + table(from) + " WHERE " + where);
  }
};

TEST_F(TextAreasUiTest, APageTextShowsInAnAreaAcrossTheFormAndSavesBackUnchanged) {
  // Mixes a CR LF break, a bare LF and a last paragraph of 40 times 8 characters, long enough to
  // wrap. Text read back from the widget would have one kind of break, so the CR shows whether an
  // untouched field is written over.
  exec("UPDATE " + table("page_text") + " SET Text = CONCAT('第一段', CHAR(13), CHAR(10), '第二段', CHAR(10), " +
       "REPEAT('很长的一页文字。', 40)) WHERE ID = 15");
  const std::string before = hexOf("Text", "page_text", "ID = 15");
  PageTextDetailPage page(15, window.get());
  page.resize(1400, 900);
  page.show();
  ASSERT_TRUE(pumpUntil([&] { return page.viewModel().storedKey.value() == 15; }));
  DetailFormView* form = page.formView();
  ASSERT_NE(form, nullptr);
  auto* text = form->form().controlAs<ZelkTextArea>("text");
  ASSERT_NE(text, nullptr);
  // The stored key alone does not show that the text has reached its control, so this is waited
  // for separately.
  ASSERT_TRUE(pumpUntil([&] { return text->toPlainText().startsWith(QStringLiteral("第一段")); }));
  // Lets pending layout work run before sizes and positions are measured.
  QApplication::processEvents();
  expectLines(text, 10);
  // Two breaks give three paragraphs; blocks count paragraphs, so the wrapping of the long one
  // adds nothing.
  EXPECT_GE(text->blockCount(), 3);
  // Alone in its row: as wide as the three cells of the row above together.
  QWidget* id = formItemOf(form->form().control("id"));
  QWidget* build = formItemOf(form->form().control("verifiedBuild"));
  // Positions are relative to the parent widget, so these comparisons rely on the form items
  // sharing one.
  EXPECT_EQ(formItemOf(text)->x(), id->x());
  EXPECT_GT(formItemOf(text)->geometry().right(), build->geometry().right());

  form->buttons()->saveButton()->click();
  ASSERT_TRUE(pumpUntil([&] { return !page.viewModel().busy.value(); }));
  EXPECT_EQ(hexOf("Text", "page_text", "ID = 15"), before) << "an untouched text keeps every byte";
}

TEST_F(TextAreasUiTest, TheTranslationsOfATextIdWithoutItsRowOpen) {
  // One above the highest ID, so no npc_text row can have it. MAX is NULL on an empty table, so
  // the copied table must hold rows.
  const std::string id = scalar("SELECT MAX(ID) + 1 FROM " + table("npc_text"));
  exec("INSERT INTO " + table("npc_text_locale") + " (ID, Locale, Text0_0) VALUES (" + id + ", 'zhCN', '孤立的翻译')");
  NpcTextView view(std::stoll(id), window.get());
  view.resize(1400, 900);
  view.show();
  // The stored key stays empty in this case, so the wait is for a filled record and the end of
  // loading instead.
  ASSERT_TRUE(pumpUntil([&] { return view.viewModel().record.value().has_value() && !view.viewModel().loading.value(); }));
  EXPECT_FALSE(view.viewModel().storedKey.value().has_value()) << "no npc_text row";
  auto* male = view.builtForm().controlAs<ZelkLocaleTextArea>("text00");
  ASSERT_NE(male, nullptr);
  EXPECT_TRUE(male->button()->isEnabled()) << "its translations can be seen, edited and removed";
}

TEST_F(TextAreasUiTest, TheNpcTextGroupsShowTheirTwoTextsSideBySideAndKeepANull) {
  exec("UPDATE " + table("npc_text") + " SET text0_0 = CONCAT('你好，旅行者。', CHAR(10), '这里很危险。'), " +
       "text0_1 = NULL WHERE ID = 518");
  NpcTextView view(518, window.get());
  view.resize(1400, 900);
  view.show();
  ASSERT_TRUE(pumpUntil([&] { return view.viewModel().storedKey.value().has_value(); }));
  auto* male = view.builtForm().controlAs<ZelkLocaleTextArea>("text00");
  auto* female = view.builtForm().controlAs<ZelkLocaleTextArea>("text01");
  ASSERT_NE(male, nullptr);
  ASSERT_NE(female, nullptr);
  // An empty area already counts one block, so two blocks mean the text with its line break has
  // arrived.
  ASSERT_TRUE(pumpUntil([&] { return male->blockCount() == 2; }));
  QApplication::processEvents();
  // Both areas show four lines although one holds two paragraphs and the other nothing: the height
  // does not follow the content.
  expectLines(male, 4);
  expectLines(female, 4);
  EXPECT_TRUE(male->button()->isEnabled()) << "the translations of a stored text open";
  EXPECT_EQ(male->y(), female->y());
  EXPECT_NEAR(formItemOf(male)->width(), formItemOf(female)->width(), 2) << "each takes half the row";
  EXPECT_GT(formItemOf(male)->width(), 2 * formItemOf(view.builtForm().control("probability0"))->width());

  view.buttons()->saveButton()->click();
  ASSERT_TRUE(pumpUntil([&] { return !view.viewModel().busy.value(); }));
  // A NULL and an empty text look the same in the area; here an empty text would read back as an
  // empty string and fail.
  EXPECT_EQ(scalar("SELECT IFNULL(text0_1, 'NULL') FROM " + table("npc_text") + " WHERE ID = 518"), "NULL")
      << "an untouched NULL stays NULL";
  EXPECT_EQ(scalar("SELECT text0_0 = CONCAT('你好，旅行者。', CHAR(10), '这里很危险。') FROM " + table("npc_text") +
                   " WHERE ID = 518"),
            "1");
}

TEST_F(TextAreasUiTest, TheGossipOptionDialogShowsItsTextsAcrossTheDialog) {
  exec("INSERT INTO " + table("gossip_menu_option") +
       " (MenuID, OptionID, OptionText, BoxText) VALUES (21, 5, '我想看看你的货物，顺便问一下附近有什么危险。', NULL)");
  GossipMenuOptionView options(21, window.get());
  options.resize(1400, 900);
  options.show();
  ASSERT_TRUE(pumpUntil([&] { return !options.viewModel().items.value().empty(); }));
  // The row is picked by its key, MenuID then OptionID, so other options of menu 21 do not matter.
  options.editRow({21, 5});
  ASSERT_TRUE(pumpUntil([&] { return options.rowDialog() != nullptr; }));
  QApplication::processEvents();
  QWidget* dialog = options.rowDialog();
  const auto areas = test::childrenOfClass<ZelkLocaleTextArea>(dialog);
  ASSERT_EQ(areas.size(), 2);
  const auto inputs = dialog->findChildren<QLineEdit*>();
  ASSERT_FALSE(inputs.isEmpty());
  int right = 0;
  // Finds the right edge of the dialog's last column: items ending at 300, 620 and 940 give 940,
  // and each area must then end between 938 and 942.
  for (QLineEdit* input : inputs) right = std::max(right, formItemOf(input)->geometry().right());
  for (ZelkLocaleTextArea* area : areas) {
    expectLines(area, 3);
    EXPECT_TRUE(area->button()->isEnabled());
    EXPECT_NEAR(formItemOf(area)->geometry().right(), right, 2) << "across the dialog's three slots";
  }
  // Relies on the option text's area coming before the box text's in the list.
  EXPECT_EQ(areas[0]->toPlainText(), QStringLiteral("我想看看你的货物，顺便问一下附近有什么危险。"));
  dialog->findChild<QPushButton*>(QStringLiteral("rowDialogSave"))->click();
  ASSERT_TRUE(pumpUntil([&] { return !options.viewModel().busy.value(); }));
  EXPECT_EQ(scalar("SELECT IFNULL(BoxText, 'NULL') FROM " + table("gossip_menu_option") +
                   " WHERE MenuID = 21 AND OptionID = 5"),
            "NULL");
}

TEST_F(TextAreasUiTest, ThePageTextTranslationsTakeTheTabsWidthAndEditTheirTextInAnArea) {
  PageTextLocaleView locales(15, window.get());
  locales.resize(1300, 800);
  locales.show();
  ASSERT_TRUE(pumpUntil([&] { return !locales.viewModel().loading.value(); }));
  QApplication::processEvents();
  ZelkDataTableBase* table = locales.table();
  ASSERT_NE(table, nullptr);
  // With the tab 1300 pixels wide, the table must be wider than 1260.
  EXPECT_GT(table->width(), locales.width() - 40);
  const auto widths = table->currentColumnWidths();
  double sum = 0;
  for (double w : widths) sum += w;
  // Compared with the viewport, which leaves out the frame and any vertical scroll bar; the one
  // pixel allows for fractional column widths.
  EXPECT_NEAR(sum, table->view()->viewport()->width(), 1.0) << "the columns reach the table's right edge";

  locales.showCreateDialog();
  ASSERT_TRUE(pumpUntil([&] { return locales.rowDialog() != nullptr; }));
  QApplication::processEvents();
  auto* text = locales.rowDialog()->findChild<ZelkTextArea*>();
  // Also covers a dialog without an area, since the helper fails on null.
  expectLines(text, 8);
  locales.rowDialog()->findChild<QPushButton*>(QStringLiteral("rowDialogCancel"))->click();
}

}  // namespace
