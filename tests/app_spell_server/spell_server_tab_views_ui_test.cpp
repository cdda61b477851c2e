// The spell area and bonus data tabs driven through their widgets, offscreen,
// against a scratch copy of the fixture: the area tab's create dialog with
// its defaults, a value outside its column refused with the column's range,
// the saved row in the table; the bonus tab's default row saved with its
// toast and a refused entry named by its label.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app_spell_server/spell_server_db.hpp"
#include "page/spell_server/spell_area_view.hpp"
#include "page/spell_server/spell_bonus_data_view.hpp"
#include "page/spell_server/spell_group_view.hpp"
#include "page/spell_server/spell_rank_view.hpp"
#include "support/qt_wait.hpp"
#include "widget/dialog/dialog_util.hpp"
#include "widget/dialog/zelk_dialog.hpp"
#include "widget/dialog/zelk_toast.hpp"
#include "widget/editor/refused_field.hpp"
#include "widget/zelk_header.hpp"

namespace {

using namespace zelk;
using test::pumpUntil;

class SpellServerTabViewsUiTest : public test::SpellServerDbTest {
 protected:
  void SetUp() override {
    SpellServerDbTest::SetUp();
    window.resize(1200, 800);
    window.show();
    DialogUtil::instance().setRootWindow(&window);
  }
  void TearDown() override {
    for (auto* dialog : ZelkDialogPresenter::openDialogs(&window)) dialog->dismiss();
    DialogUtil::instance().setRootWindow(nullptr);
    SpellServerDbTest::TearDown();
  }
  ZelkDialog* top() {
    const auto open = ZelkDialogPresenter::openDialogs(&window);
    return open.isEmpty() ? nullptr : open.back();
  }
  ZelkDialog* waitForDialog(const QString& title) {
    pumpUntil([&] { return top() && top()->titleLabel()->text() == title; });
    return top() && top()->titleLabel()->text() == title ? top() : nullptr;
  }
  template <class W>
  static W* byPlaceholder(QWidget* parent, const QString& placeholder) {
    for (auto* w : parent->findChildren<W*>()) {
      if (w->placeholderText() == placeholder) return w;
    }
    return nullptr;
  }
  static void retype(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    QTest::keyClicks(edit, text);
  }
  bool toastShown(const QString& text) {
    return pumpUntil([&] { return ZelkToaster::visibleMessages(&window).contains(text); });
  }
  // A one-row tab's refused save is told on its line, and no toast says it again.
  template <class View>
  bool toldOnTheLineAlone(View* view, const QString& text) {
    if (!pumpUntil([&] { return view->inlineError()->message() == text; })) return false;
    return test::drainQueue() && !ZelkToaster::visibleMessages(&window).contains(text);
  }

  QWidget window;
};

TEST_F(SpellServerTabViewsUiTest, TheRankTabShowsEachSpellByItsIdWithItsNameBeside) {
  // 145 has a name but no subtext; 146 has no client name here.
  exec("INSERT INTO " + table("spell_ranks") + " VALUES (133, 146, 4)");
  auto* view = new SpellRankView(133, &window,
                                 std::make_unique<SpellRankLinkedListViewModel>(std::make_shared<SpellRankRepository>(), bus));
  view->resize(1000, 600);
  view->show();
  auto* table = view->table();
  ASSERT_TRUE(pumpUntil([&] { return table->rows().size() == 4; }));
  const QString shown[][2] = {{"133 火球术 - 等级 1", "133 火球术 - 等级 1"},
                              {"133 火球术 - 等级 1", "143 火球术 - 等级 2"},
                              {"133 火球术 - 等级 1", "145 火球术"},
                              {"133 火球术 - 等级 1", "146"}};
  for (int row = 0; row < 4; ++row) {
    EXPECT_EQ(table->cellAt(row, 0).text, shown[row][0]) << row;
    EXPECT_EQ(table->cellAt(row, 1).text, shown[row][1]) << row;
  }
  delete view;
}

TEST_F(SpellServerTabViewsUiTest, TheAreaTabCreatesARowThroughItsDialog) {
  auto* view = new SpellAreaView(
      30550, &window, std::make_unique<SpellAreaLinkedListViewModel>(std::make_shared<SpellAreaRepository>(), bus));
  view->resize(1000, 700);
  view->show();
  ASSERT_TRUE(pumpUntil([&] { return view->table()->rows().size() == 1; }));
  EXPECT_EQ(view->tableWidget()->headerLabel(4), QStringLiteral("开始任务掩码"));

  view->createButton()->click();
  ZelkDialog* dialog = waitForDialog(QStringLiteral("新增区域技能"));
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->descriptionLabel()->text(), QStringLiteral("新增一条区域技能记录"));
  auto* area = byPlaceholder<QLineEdit>(dialog, QStringLiteral("area"));
  auto* startStatus = byPlaceholder<QLineEdit>(dialog, QStringLiteral("quest_start_status"));
  auto* gender = byPlaceholder<QComboBox>(dialog, QStringLiteral("gender"));
  ASSERT_TRUE(area && startStatus && gender);
  EXPECT_EQ(byPlaceholder<QLineEdit>(dialog, QStringLiteral("spell"))->text(), QStringLiteral("30550"));
  EXPECT_EQ(startStatus->text(), QStringLiteral("64 (0x00000040)"));
  EXPECT_EQ(gender->currentText(), QStringLiteral("不限"));

  // Outside the unsigned column: refused before the write, the dialog stays.
  retype(area, QStringLiteral("-1"));
  auto* save = dialog->findChild<QPushButton*>(QStringLiteral("rowDialogSave"));
  ASSERT_NE(save, nullptr);
  save->click();
  ZelkDialog* error = waitForDialog(QStringLiteral("错误"));
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->descriptionLabel()->text(),
            QStringLiteral("保存失败：「区域」的值必须在 0 到 4294967295 之间，请检查后重试"));
  error->dismiss();
  ASSERT_TRUE(pumpUntil([&] { return top() == dialog; }));

  retype(area, QStringLiteral("3000"));
  gender->setCurrentIndex(1);
  emit gender->activated(1);
  save->click();
  ASSERT_TRUE(toastShown(QStringLiteral("保存成功")));
  ASSERT_TRUE(pumpUntil([&] { return view->table()->rows().size() == 2; }));
  EXPECT_EQ(rows("spell_area", "area, gender, quest_start_status, quest_end_status", "spell = 30550"),
            (std::vector<std::string>{"3000|1|64|11", "3457|2|64|11"}));
}

TEST_F(SpellServerTabViewsUiTest, TheBonusTabSavesTheDefaultRowAndNamesARefusedField) {
  auto* view = new SpellBonusDataView(
      117, &window,
      std::make_unique<SpellBonusDataLinkedDetailViewModel>(std::make_shared<SpellBonusDataRepository>(), bus));
  view->show();
  ASSERT_TRUE(pumpUntil([&] { return view->viewModel().record.value().has_value(); }));
  auto* entry = view->builtForm().controlAs<QLineEdit>("entry");
  auto* direct = view->builtForm().controlAs<QLineEdit>("directBonus");
  ASSERT_TRUE(entry && direct);
  EXPECT_EQ(entry->text(), QStringLiteral("117"));
  EXPECT_EQ(direct->placeholderText(), QStringLiteral("direct_bonus"));

  direct->setText(QStringLiteral("1.14286"));
  view->buttons()->saveButton()->click();
  ASSERT_TRUE(toastShown(QStringLiteral("奖励系数已保存")));
  EXPECT_EQ(scalar("SELECT direct_bonus FROM " + table("spell_bonus_data") + " WHERE entry = 117"), "1.14286");

  entry->setText(QStringLiteral("-1"));
  view->buttons()->saveButton()->click();
  // Refused before it was sent: the view model's line has nothing of it, the toast tells it.
  ASSERT_TRUE(toastShown(QStringLiteral("「编号」的值必须在 0 到 4294967295 之间，请检查后重试")));
  EXPECT_EQ(view->inlineError()->message(), std::nullopt);
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM " + table("spell_bonus_data") + " WHERE entry = 117"), "1");

  // The server's refusal of a text too long for its column, by the field's label on the tab's line.
  entry->setText(QStringLiteral("117"));
  auto* comments = view->builtForm().controlAs<QLineEdit>("comments");
  ASSERT_NE(comments, nullptr);
  comments->setText(QString(300, QLatin1Char('x')));
  view->buttons()->saveButton()->click();
  const QString tooLong = QStringLiteral("「备注」的内容过长，请检查后重试");
  ASSERT_TRUE(toldOnTheLineAlone(view, tooLong)) << ZelkToaster::visibleMessages(&window).join('|').toStdString();
}

// special_flag has no range of the form's own: the server refuses -1 for its
// unsigned column, and the dialog names the field by its label and marks it.
// The failure is told once, where the user is: the tab's line stays empty.
TEST_F(SpellServerTabViewsUiTest, TheGroupTabsDialogNamesAServerRefusalByItsLabelOnce) {
  auto* view = new SpellGroupView(
      469, &window, std::make_unique<SpellGroupLinkedListViewModel>(std::make_shared<SpellGroupRepository>(), bus));
  view->resize(1000, 700);
  view->show();
  ASSERT_TRUE(pumpUntil([&] { return !view->table()->rows().empty(); }));
  const auto before = rows("spell_group", "id, special_flag", "spell_id = 469");

  view->createButton()->click();
  ZelkDialog* dialog = waitForDialog(QStringLiteral("新增技能组"));
  ASSERT_NE(dialog, nullptr);
  auto* flag = byPlaceholder<QLineEdit>(dialog, QStringLiteral("special_flag"));
  ASSERT_NE(flag, nullptr);
  retype(flag, QStringLiteral("-1"));
  dialog->findChild<QPushButton*>(QStringLiteral("rowDialogSave"))->click();
  ZelkDialog* error = waitForDialog(QStringLiteral("错误"));
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->descriptionLabel()->text(), QStringLiteral("保存失败：「特殊标志」的值超出允许范围，请检查后重试"));
  auto* mark = dialog->findChild<RefusedFieldMark*>();
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->control(), flag);
  EXPECT_EQ(view->inlineError()->message(), std::nullopt) << "told in the dialog and again on the tab";
  error->dismiss();
  ASSERT_TRUE(pumpUntil([&] { return top() == dialog; }));
  EXPECT_EQ(view->inlineError()->message(), std::nullopt);
  EXPECT_EQ(rows("spell_group", "id, special_flag", "spell_id = 469"), before);
}

}  // namespace
