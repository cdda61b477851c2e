// The quest's long texts offscreen against the server, as a user sees them:
// the descriptions, the request and the reward text in text areas of several
// lines across their rows, saved back byte for byte (NULL included) when
// untouched; the reward and completion translations open for the quest's ID
// with or without their row; the translation dialog keeping its rows after a
// duplicate locale was refused.
#include <QComboBox>
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>

#include "app_quest_editor/quest_db.hpp"
#include "di/subsystem_registration.hpp"
#include "page/quest/quest_satellite_views.hpp"
#include "page/quest/quest_template_detail_page.hpp"
#include "page/quest/quest_template_view.hpp"
#include "support/qt_wait.hpp"
#include "widget/dialog/dialog_util.hpp"
#include "support/form_check.hpp"
#include "widget/locale/database_locale_editor.hpp"
#include "widget/zelk_form_item.hpp"
#include "widget/zelk_tab.hpp"
#include "widget/zelk_text_area.hpp"

namespace {

using namespace zelk;
using test::formItemOf;
using test::pumpUntil;

// Runs the real detail page inside a shown window. A test calls open first, which builds the page
// and waits for its quest, then select for the tab it needs; the other helpers use the page and
// are not valid before open.
class QuestTextAreasUiTest : public test::QuestDbTest {
 protected:
  void SetUp() override {
    QuestDbTest::SetUp();
    auto& locator = ServiceLocator::instance();
    registerQuestServices(locator, di::Group::Repositories);
    registerQuestServices(locator, di::Group::InteractionViewModels);
    window = std::make_unique<QWidget>();
    window->resize(1400, 900);
    window->show();
    DialogUtil::instance().setRootWindow(window.get());
  }
  void TearDown() override {
    // The page goes first: the window is its Qt parent and would delete it too, leaving the
    // unique_ptr with a dangling pointer. The dialog root is cleared before the window it points
    // to is destroyed.
    page.reset();
    DialogUtil::instance().setRootWindow(nullptr);
    window.reset();
    QuestDbTest::TearDown();
  }
  // Returns once the record is loaded, since the page is built before its data arrives. The helper
  // returns void because gtest's ASSERT macros need that, and a failed ASSERT leaves only the
  // helper, not the calling test.
  void open(std::int64_t id) {
    page = std::make_unique<QuestTemplateDetailPage>(id, window.get());
    page->resize(1400, 900);
    page->show();
    ASSERT_TRUE(pumpUntil([&] { return !page->viewModel().loading.value() && page->viewModel().record.value(); }));
  }
  // A tab switch takes time, so a switch still running is waited out before the tap and the new
  // one after it. The last processEvents lets pending layout work run, so that sizes measured next
  // are settled.
  void select(int index) {
    ASSERT_TRUE(pumpUntil([&] { return !page->tabs()->switching(); }));
    page->tabs()->handleTap(index);
    ASSERT_TRUE(pumpUntil([&] { return page->tabs()->index() == index && !page->tabs()->switching(); }));
    QApplication::processEvents();
  }
  // Gives nullptr when tab 0 does not hold this view, so the tests check it or select the tab
  // first. The page keeps ownership.
  QuestTemplateView* form() const { return dynamic_cast<QuestTemplateView*>(page->tabPage(0)); }
  // Hex text makes differences visible that plain text could hide, such as a lost carriage return.
  // CONCAT_WS skips NULL arguments, so callers wrap nullable columns in IFNULL; the word NULL
  // cannot be mistaken for hex, which has no N, U or L.
  std::string hexOf(const std::string& columns, const std::string& from, int id = 1) {
    return scalar("SELECT CONCAT_WS('|', " + columns + ") FROM " + table(from) + " WHERE ID = " + std::to_string(id));
  }

  // Declared before the page, so that the page is also destroyed first when the members are torn
  // down in reverse order.
  std::unique_ptr<QWidget> window;
  std::unique_ptr<QuestTemplateDetailPage> page;
};

TEST_F(QuestTextAreasUiTest, TheLongTextsShowInAreasAndAnUntouchedSaveKeepsThem) {
  // Sets up what a text widget loses most easily: a CR LF line break and a NULL. The repeated
  // sentence of 12 characters makes 360, enough to need several lines.
  exec("UPDATE " + table("quest_template") + " SET QuestDescription = CONCAT('第一段', CHAR(13), CHAR(10), " +
       "REPEAT('这是一段很长的任务描述。', 30)), AreaDescription = NULL WHERE ID = 1");
  const std::string columns =
      "HEX(LogTitle), HEX(LogDescription), HEX(QuestDescription), IFNULL(HEX(AreaDescription), 'NULL'), "
      "IFNULL(HEX(QuestCompletionLog), 'NULL')";
  const std::string before = hexOf(columns, "quest_template");
  open(1);
  select(0);
  ASSERT_NE(form(), nullptr);
  const BuiltForm& built = form()->form();

  struct Case {
    const char* field;
    int lines;
  };
  for (const Case& c : {Case{"questDescription", 6}, Case{"logDescription", 3}, Case{"areaDescription", 3},
                        Case{"questCompletionLog", 3}}) {
    SCOPED_TRACE(c.field);
    auto* area = built.controlAs<ZelkLocaleTextArea>(c.field);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->visibleLines(), c.lines);
    // visibleLines is what the area was set up for; the viewport height proves that the layout
    // really gave it that room. At a line spacing of 16 pixels, six lines need at least 96.
    EXPECT_GE(area->viewport()->height(), c.lines * area->fontMetrics().lineSpacing());
  }
  // The description takes the whole row, the area and completion texts half of one each.
  QWidget* description = formItemOf(built.control("questDescription"));
  QWidget* area = formItemOf(built.control("areaDescription"));
  QWidget* completion = formItemOf(built.control("questCompletionLog"));
  QWidget* objective1 = formItemOf(built.control("objectiveText1"));
  QWidget* objective4 = formItemOf(built.control("objectiveText4"));
  EXPECT_EQ(description->x(), objective1->x());
  // The 2 pixels allow for rounding where a row's width is divided into whole pixels.
  EXPECT_NEAR(description->geometry().right(), objective4->geometry().right(), 2);
  EXPECT_NEAR(area->width(), completion->width(), 2);
  EXPECT_NEAR(completion->geometry().right(), objective4->geometry().right(), 2);
  EXPECT_NE(built.controlAs<ZelkLocalePicker>("logTitle"), nullptr) << "the title stays one line";
  EXPECT_NE(built.controlAs<ZelkLocalePicker>("objectiveText1"), nullptr);

  form()->saveButton()->click();
  // The save goes on after click returns, so the table is read again only when busy has dropped.
  ASSERT_TRUE(pumpUntil([&] { return !page->viewModel().busy.value(); }));
  EXPECT_EQ(hexOf(columns, "quest_template"), before);
}

TEST_F(QuestTextAreasUiTest, TheRequestAndRewardTextsShowInAreas) {
  exec("UPDATE " + table("quest_request_items") + " SET CompletionText = CONCAT('带来十张狼皮。', CHAR(10), '快去吧。') " +
       "WHERE ID = 2");
  const std::string requestBefore = hexOf("IFNULL(HEX(CompletionText), 'NULL')", "quest_request_items", 2);
  open(2);  // a quest with both rows
  select(2);
  auto* request = dynamic_cast<QuestRequestItemsView*>(page->tabPage(2));
  ASSERT_NE(request, nullptr);
  // The tab loads its own record, which the wait in open does not cover.
  ASSERT_TRUE(pumpUntil([&] { return request->viewModel().record.value().has_value(); }));
  auto* completion = request->builtForm().controlAs<ZelkLocaleTextArea>("completionText");
  ASSERT_NE(completion, nullptr);
  QApplication::processEvents();
  EXPECT_GE(completion->viewport()->height(), 6 * completion->fontMetrics().lineSpacing());
  // A share of the row no wider than a few short fields would fail here: the text must be more
  // than three times as wide as the emote field.
  EXPECT_GT(formItemOf(completion)->width(), 3 * formItemOf(request->builtForm().control("emoteOnComplete"))->width());
  request->buttons()->saveButton()->click();
  ASSERT_TRUE(pumpUntil([&] { return !request->viewModel().busy.value(); }));
  EXPECT_EQ(hexOf("IFNULL(HEX(CompletionText), 'NULL')", "quest_request_items", 2), requestBefore);

  select(3);
  auto* reward = dynamic_cast<QuestOfferRewardView*>(page->tabPage(3));
  ASSERT_NE(reward, nullptr);
  ASSERT_TRUE(pumpUntil([&] { return reward->viewModel().record.value().has_value(); }));
  auto* text = reward->builtForm().controlAs<ZelkLocaleTextArea>("rewardText");
  ASSERT_NE(text, nullptr);
  QApplication::processEvents();
  EXPECT_GE(text->viewport()->height(), 6 * text->fontMetrics().lineSpacing());
}

TEST_F(QuestTextAreasUiTest, TranslationsWithoutTheirRowOpenForTheQuestsId) {
  // The test depends on this state of the fixture: quest 1 has two reward translations but no
  // reward row of its own.
  ASSERT_EQ(count("quest_offer_reward", "ID = 1"), "0");
  ASSERT_EQ(count("quest_offer_reward_locale", "ID = 1"), "2");
  open(1);
  select(3);
  auto* reward = dynamic_cast<QuestOfferRewardView*>(page->tabPage(3));
  ASSERT_NE(reward, nullptr);
  auto* text = reward->builtForm().controlAs<ZelkLocaleTextArea>("rewardText");
  ASSERT_NE(text, nullptr);
  // A record is present even without a row, so it cannot tell whether one is stored; the stored
  // key can. Both conditions are awaited because the key is only meaningful once loading has
  // ended.
  ASSERT_TRUE(pumpUntil([&] { return reward->viewModel().record.value().has_value() && !reward->viewModel().loading.value(); }));
  EXPECT_FALSE(reward->viewModel().storedKey.value().has_value()) << "no quest_offer_reward row";
  ASSERT_TRUE(text->button()->isEnabled()) << "the quest's reward translations can be reached";
  text->openLocaleDialog();
  DatabaseLocaleEditor* editor = nullptr;
  // The lambda also sets editor: the cast gives nullptr for other kinds of dialog, and the wait
  // ends at the first translation editor found. The failed ASSERT would stop the test before a
  // null editor is used.
  ASSERT_TRUE(pumpUntil([&] {
    for (ZelkDialog* open : ZelkDialogPresenter::openDialogs(window.get())) {
      if ((editor = dynamic_cast<DatabaseLocaleEditor*>(open))) return true;
    }
    return false;
  }));
  EXPECT_EQ(editor->lineCount(), 2) << "frFR and zhCN of quest 1";
  editor->dismiss();
  select(2);
  auto* request = dynamic_cast<QuestRequestItemsView*>(page->tabPage(2));
  ASSERT_NE(request, nullptr);
  auto* completion = request->builtForm().controlAs<ZelkLocaleTextArea>("completionText");
  ASSERT_NE(completion, nullptr);
  ASSERT_TRUE(pumpUntil([&] { return request->viewModel().record.value().has_value() && !request->viewModel().loading.value(); }));
  EXPECT_TRUE(completion->button()->isEnabled()) << "whether or not the quest has a request row";
}

TEST_F(QuestTextAreasUiTest, TheTranslationDialogKeepsItsRowsAfterADuplicateLocaleIsRefused) {
  open(1);
  select(0);
  auto* title = form()->form().controlAs<ZelkLocalePicker>("logTitle");
  ASSERT_NE(title, nullptr);
  ASSERT_TRUE(title->button()->isEnabled());
  title->openLocaleDialog();
  DatabaseLocaleEditor* editor = nullptr;
  ASSERT_TRUE(pumpUntil([&] {
    for (ZelkDialog* open : ZelkDialogPresenter::openDialogs(window.get())) {
      if ((editor = dynamic_cast<DatabaseLocaleEditor*>(open))) return true;
    }
    return false;
  }));
  QApplication::processEvents();
  ASSERT_GE(editor->lineCount(), 2);
  auto* lines = editor->findChild<QScrollArea*>();
  ASSERT_NE(lines, nullptr);
  // Measured before the refused save, as the error shown afterwards must not take its space from
  // the rows. The check that more than three rows fit at the start gives the later check its
  // meaning.
  const int height = editor->height();
  const int lineHeight = editor->localeSelect(0)->height();
  ASSERT_GT(lines->viewport()->height(), 3 * lineHeight);

  editor->addRow();
  const int added = editor->lineCount() - 1;
  // The new row takes the first row's locale, which is what makes the save a duplicate.
  editor->localeSelect(added)->setCurrentText(editor->localeSelect(0)->currentText());
  editor->input(added, 1)->setText(QStringLiteral("重复的语言"));
  editor->save();
  // Waits for the error as well as the end of saving; a save that wrongly succeeded would never
  // set one and the wait would fail.
  ASSERT_TRUE(pumpUntil([&] { return !editor->saving() && editor->error().has_value(); }));
  QApplication::processEvents();
  EXPECT_GE(editor->height(), height) << "the dialog keeps its size";
  EXPECT_GT(lines->viewport()->height(), 3 * lineHeight) << "and shows several of its rows, not one";
  editor->dismiss();
}

}  // namespace
