// The creature and item list pages driven through their widgets over a
// scratch copy of the fixture: filter and 查询 / 重置, paging, opening a row or
// a new record through the router, the row menu with its confirm dialogs,
// toasts and error dialogs.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <string>

#include "app_creature_item/creature_item_db.hpp"
#include "app_editor_list/editor_list_support.hpp"
#include "page/creature/creature_template_list_page.hpp"
#include "page/item/item_template_list_page.hpp"
#include "router/router_facade.hpp"
#include "support/pager_text.hpp"
#include "support/relayed_editor.hpp"
#include "widget/dialog/zelk_toast.hpp"
#include "widget/zelk_pagination.hpp"
#include "widget/zelk_header.hpp"
#include "widget/zelk_string_input.hpp"

namespace {

using namespace zelk;
using test::waitFor;

class CreatureListPageDbTest : public test::CreatureItemDbTest {
 protected:
  void SetUp() override {
    test::ensureApplication();
    CreatureItemDbTest::SetUp();
    ServiceLocator::instance().registerSingleton(router);
    setLocale(true);
  }
  void TearDown() override {
    page.reset();
    CreatureItemDbTest::TearDown();
  }
  std::string count(const std::string& where) {
    return scalar("SELECT COUNT(*) FROM " + table("creature_template") + " WHERE " + where);
  }
  void open() {
    page = std::make_unique<CreatureTemplateListPage>(
        std::make_unique<CreatureTemplateListViewModel>(std::make_shared<CreatureTemplateRepository>(), bus),
        &host.window);
    page->resize(1300, 860);
    page->show();
    ASSERT_TRUE(waitFor([&] { return !vm().loading.value() && !vm().items.value().empty(); }));
  }
  CreatureTemplateListViewModel& vm() { return static_cast<CreatureTemplateListViewModel&>(page->viewModel()); }
  QString cell(int row, int column) { return page->table()->cellAt(row, column).text; }
  // The row menu of a data row, as the pointer's secondary tap opens it.
  QMenu* rowMenu(int row) {
    page->table()->handlePointerDown(Qt::RightButton, host.window.mapToGlobal(QPointF(300, 300)));
    page->table()->handleRowSecondaryTapDown(row + 1);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
  }
  void choose(int row, const QString& item) {
    QMenu* menu = rowMenu(row);
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions()) {
      if (action->text() == item) action->trigger();
    }
    menu->close();
  }
  // Presses a button of the open confirm dialog.
  void answer(const char* button) {
    ASSERT_TRUE(waitFor([&] { return !host.dialogs().isEmpty(); }));
    auto* pressed = host.dialogs().back()->findChild<QPushButton*>(QString::fromLatin1(button));
    ASSERT_NE(pressed, nullptr);
    pressed->click();
  }
  QString dialogText() {
    QStringList texts;
    for (auto* dialog : host.dialogs()) {
      for (auto* label : dialog->findChildren<QLabel*>()) texts << label->text();
    }
    return texts.join(u'|');
  }
  bool toastShown(const QString& text) { return ZelkToaster::visibleMessages(&host.window).contains(text); }

  test::ListHost host;
  std::shared_ptr<RouterFacade> router = std::make_shared<RouterFacade>();
  std::shared_ptr<EventBus> bus = std::make_shared<EventBus>();
  std::unique_ptr<CreatureTemplateListPage> page;
};

TEST_F(CreatureListPageDbTest, OpensOnTheFirstPageWithItsDeclaration) {
  open();
  EXPECT_NE(page->findChild<ZelkHeader*>(), nullptr);
  EXPECT_EQ(page->findChild<ZelkHeader*>()->text(), QStringLiteral("生物列表"));
  ASSERT_EQ(page->filterInputs().size(), 3u);
  EXPECT_EQ(page->filterInputs()[0]->placeholderText(), QStringLiteral("编号（entry）"));
  EXPECT_EQ(page->filterInputs()[2]->placeholderText(), QStringLiteral("称号（subname）"));
  QStringList labels;
  for (int c = 0; c < page->table()->columnCount(); ++c) labels << page->table()->headerLabel(c);
  EXPECT_EQ(labels, (QStringList{"编号", "姓名", "称号", "最低等级", "最高等级"}));
  EXPECT_EQ(page->table()->rows().size(), 50u);
  EXPECT_EQ(cell(0, 0).toStdString(), scalar("SELECT MIN(entry) FROM " + table("creature_template")));
  EXPECT_EQ(std::to_string(page->pagination()->total()), count("1 = 1"));
  EXPECT_EQ(page->pagination()->page(), 1);
  EXPECT_FALSE(page->errorLine()->message());
}

TEST_F(CreatureListPageDbTest, TypingFiltersOnlyOnSearchAndResetClears) {
  open();
  QTest::keyClicks(page->filterInputs()[0], QStringLiteral("54"));
  QApplication::processEvents();
  EXPECT_EQ(page->table()->rows().size(), 50u);  // typing alone does not load
  page->searchButton()->click();
  ASSERT_TRUE(waitFor([&] { return page->table()->rows().size() == 1; }));
  EXPECT_EQ(cell(0, 0), QStringLiteral("54"));
  EXPECT_EQ(cell(0, 1), QStringLiteral("科瑞娜·斯蒂利"));
  EXPECT_EQ(page->pagination()->total(), 1);

  // The name filter follows the locale switch.
  page->filterInputs()[0]->clear();
  page->filterInputs()[1]->insert(QStringLiteral("蜘蛛"));  // as an input method commits it
  page->searchButton()->click();
  ASSERT_TRUE(waitFor([&] { return !vm().loading.value() && page->pagination()->total() == 1; }));
  setLocale(false);
  page->searchButton()->click();
  ASSERT_TRUE(waitFor([&] { return !vm().loading.value() && page->table()->rows().empty(); }));

  page->resetButton()->click();
  ASSERT_TRUE(waitFor([&] { return page->table()->rows().size() == 50; }));
  for (auto* input : page->filterInputs()) EXPECT_EQ(input->text(), QString());
  EXPECT_EQ(std::to_string(page->pagination()->total()), count("1 = 1"));
}

TEST_F(CreatureListPageDbTest, PagingAndOpeningRowsGoThroughTheRouter) {
  open();
  const int version = vm().queryVersion.value();
  page->pagination()->handleClick(2);
  ASSERT_TRUE(waitFor([&] { return !vm().loading.value() && page->pagination()->page() == 2; }));
  EXPECT_EQ(vm().queryVersion.value(), version + 1);
  EXPECT_EQ(cell(0, 0).toStdString(),
            scalar("SELECT entry FROM " + table("creature_template") + " ORDER BY entry LIMIT 1 OFFSET 50"));

  const auto lastRoute = [&] { return router->nodes.value().back()->route; };
  const qint64 entry = page->table()->rows()[3].entry;
  page->table()->handleRowTap(4);
  page->table()->handleRowTap(4);
  ASSERT_FALSE(router->nodes.value().empty());
  EXPECT_EQ(lastRoute().name(), RouteName::CreatureTemplateDetailRoute);
  EXPECT_EQ(lastRoute().recordKey().toLongLong(), entry);

  page->addButton()->click();
  EXPECT_EQ(lastRoute().name(), RouteName::CreatureTemplateDetailRoute);
  EXPECT_FALSE(lastRoute().recordKey().isValid());

  choose(0, QStringLiteral("编辑"));
  EXPECT_EQ(lastRoute().recordKey().toLongLong(), page->table()->rows()[0].entry);
  EXPECT_TRUE(host.dialogs().isEmpty());
}

// A page change that finds fewer pages than it asked for shows the last page there is, and the pager says so:
// a filter typed without 查询 (the page change searches with it), rows gone meanwhile, a filter that finds
// nothing. 查询 afterwards shows the same.
TEST_F(CreatureListPageDbTest, APageChangePastTheEndShowsTheLastPage) {
  const std::int64_t all = std::stoll(count("1 = 1"));
  ASSERT_GT(all, ListPageBase::kPageSize) << "the fixture has two pages of creatures";
  const std::string firstEntry = scalar("SELECT MIN(entry) FROM " + table("creature_template"));
  struct Case {
    const char* name;
    QString typed;    // in 编号 on page 1, without 查询
    int deleteAfter;  // the rows from this position on are deleted meanwhile (0: none)
    int clicked;
    int shown;
    std::size_t rows;
    QString pager;
  };
  const std::vector<Case> cases = {
      {"a typed filter of one row", QString::fromStdString(firstEntry), 0, 2, 1, 1, "(<) [1] (>)"},
      {"a typed filter of no row", QStringLiteral("999999999"), 0, 2, 1, 0, "(<) [1] (>)"},
      // Last: it leaves one page.
      {"rows gone", QString(), ListPageBase::kPageSize - 10, 2, 1, ListPageBase::kPageSize - 10, "(<) [1] (>)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open();
    QTest::keyClicks(page->filterInputs()[0], c.typed);
    if (c.deleteAfter > 0) {
      const std::string from = scalar("SELECT entry FROM " + table("creature_template") + " ORDER BY entry LIMIT 1 OFFSET " +
                                      std::to_string(c.deleteAfter));
      exec("DELETE FROM " + table("creature_template") + " WHERE entry >= " + from);
    }
    test::clickPage(*page->pagination(), c.clicked);
    ASSERT_TRUE(vm().loading.value());
    ASSERT_TRUE(waitFor([&] { return !vm().loading.value(); }));
    EXPECT_EQ(vm().page.value(), c.shown);
    EXPECT_EQ(page->pagination()->page(), c.shown);
    EXPECT_EQ(page->table()->rows().size(), c.rows);
    EXPECT_EQ(page->table()->showsEmptyText(), c.rows == 0);
    EXPECT_EQ(test::pagerText(*page->pagination()).toStdString(), c.pager.toStdString());
    if (!c.typed.isEmpty()) {
      page->searchButton()->click();
      ASSERT_TRUE(waitFor([&] { return !vm().loading.value(); }));
      EXPECT_EQ(page->table()->rows().size(), c.rows);
      EXPECT_EQ(test::pagerText(*page->pagination()).toStdString(), c.pager.toStdString());
      if (c.rows == 1) { EXPECT_EQ(cell(0, 0).toStdString(), firstEntry); }
    }
    page.reset();
  }
}

TEST_F(CreatureListPageDbTest, TheRowMenuConfirmsCopiesAndDeletes) {
  open();
  const std::int64_t total = vm().total.value();
  const std::int64_t entry = page->table()->rows()[0].entry;

  // While a write runs only 编辑 is offered.
  vm().busy = true;
  QMenu* menu = rowMenu(0);
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->actions().size(), 3);
  EXPECT_EQ(menu->actions()[0]->text(), QStringLiteral("编辑"));
  EXPECT_TRUE(menu->actions()[0]->isEnabled());
  EXPECT_FALSE(menu->actions()[1]->isEnabled());
  EXPECT_FALSE(menu->actions()[2]->isEnabled());
  menu->close();
  vm().busy = false;

  // Cancelling changes nothing.
  choose(0, QStringLiteral("删除"));
  ASSERT_TRUE(waitFor([&] { return !host.dialogs().isEmpty(); }));
  EXPECT_TRUE(dialogText().contains(QStringLiteral("确认删除")));
  EXPECT_TRUE(dialogText().contains(QStringLiteral("确定要删除这条记录吗？此操作不可撤销。")));
  answer("confirmCancel");
  ASSERT_TRUE(waitFor([&] { return host.dialogs().isEmpty(); }));
  QApplication::processEvents();
  EXPECT_EQ(count("entry = " + std::to_string(entry)), "1");

  // The toast names the entry the copy went under.
  const std::string next = scalar("SELECT MAX(entry) + 1 FROM " + table("creature_template"));
  choose(0, QStringLiteral("复制"));
  ASSERT_TRUE(waitFor([&] { return dialogText().contains(QStringLiteral("确定要复制这条记录吗？")); }));
  answer("confirmAccept");
  const QString copied = QStringLiteral("复制成功（编号 %1）").arg(QString::fromStdString(next));
  ASSERT_TRUE(waitFor([&] { return toastShown(copied); })) << ZelkToaster::visibleMessages(&host.window).join(u'|').toStdString();
  EXPECT_EQ(vm().total.value(), total + 1);
  EXPECT_EQ(count("entry = " + next), "1");

  choose(0, QStringLiteral("删除"));
  answer("confirmAccept");
  ASSERT_TRUE(waitFor([&] { return toastShown(QStringLiteral("删除成功")); }));
  EXPECT_EQ(count("entry = " + std::to_string(entry)), "0");
  EXPECT_EQ(vm().total.value(), total);
  EXPECT_NE(page->table()->rows()[0].entry, entry);
}

// Back from a detail page the list shows what was saved there meanwhile, on the
// page it was left at, and a row whose key changed is copied under its new key.
TEST_F(CreatureListPageDbTest, AListShownAgainReloadsItsCurrentPage) {
  open();
  page->pagination()->handleClick(2);
  ASSERT_TRUE(waitFor([&] { return !vm().loading.value() && page->pagination()->page() == 2; }));
  const std::int64_t first = page->table()->rows()[0].entry;
  const std::int64_t second = page->table()->rows()[1].entry;
  const std::string moved = scalar("SELECT MAX(entry) + 1000 FROM " + table("creature_template"));
  page->hide();  // the detail page covers the list
  exec("UPDATE " + table("creature_template") + " SET minlevel = 77 WHERE entry = " + std::to_string(first));
  exec("UPDATE " + table("creature_template") + " SET entry = " + moved + " WHERE entry = " + std::to_string(second));
  EXPECT_NE(cell(0, 3), QStringLiteral("77"));
  page->show();
  ASSERT_TRUE(waitFor([&] { return !vm().loading.value() && cell(0, 3) == QStringLiteral("77"); }));
  EXPECT_EQ(page->pagination()->page(), 2);
  EXPECT_NE(page->table()->rows()[1].entry, second);

  const std::int64_t total = vm().total.value();
  const auto row = [&](const std::string& entry) {
    const auto& rows = page->table()->rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (std::to_string(rows[i].entry) == entry) return static_cast<int>(i);
    }
    return -1;
  };
  // The moved row sorts last: back to the last page, where it is.
  page->pagination()->handleClick(ZelkPagination::pageCount(page->pagination()->total(), ListPageBase::kPageSize));
  ASSERT_TRUE(waitFor([&] { return !vm().loading.value() && row(moved) >= 0; }));
  choose(row(moved), QStringLiteral("复制"));
  answer("confirmAccept");
  ASSERT_TRUE(waitFor([&] { return vm().total.value() == total + 1; }));
  EXPECT_TRUE(host.dialogs().isEmpty()) << dialogText().toStdString();
}

TEST_F(CreatureListPageDbTest, AFailedDeleteShowsItsPrefixedErrorInItsMessageAlone) {
  open();
  const std::int64_t entry = page->table()->rows()[0].entry;
  exec("DELETE FROM " + table("creature_template") + " WHERE entry = " + std::to_string(entry));
  choose(0, QStringLiteral("删除"));
  answer("confirmAccept");
  const QString expected = QStringLiteral("删除失败：记录不存在，可能已被其他操作修改或删除");
  ASSERT_TRUE(waitFor([&] { return dialogText().contains(expected); })) << dialogText().toStdString();
  // Told in the message alone: the view model's line holds it, the page's line does not repeat it.
  EXPECT_EQ(vm().error.value(), QStringLiteral("记录不存在，可能已被其他操作修改或删除"));
  EXPECT_EQ(page->errorLine()->message(), std::nullopt);
  EXPECT_FALSE(vm().busy.value());
}

TEST_F(CreatureListPageDbTest, ALeftPageShowsNothingForItsWrite) {
  test::RelayedEditorConnection server(scratch_->name());
  open();
  const std::string before = count("1 = 1");
  choose(0, QStringLiteral("复制"));
  server.holdNext();  // the copy is still on its way when the page goes
  answer("confirmAccept");
  ASSERT_TRUE(server.held());
  page.reset();  // gone before the copy's answer
  server.resume();
  ASSERT_TRUE(waitFor([&] { return count("1 = 1") != before; }));
  for (int i = 0; i < 10; ++i) QApplication::processEvents();
  EXPECT_TRUE(ZelkToaster::visibleMessages(&host.window).isEmpty());
  EXPECT_TRUE(host.dialogs().isEmpty());
}

TEST_F(CreatureListPageDbTest, TheItemPageShowsNamesAndQualityColours) {
  test::ItemIconSchema icons;
  exec("UPDATE " + table("item_template") + " SET class = 17 WHERE entry = 36");
  exec("UPDATE " + table("item_template") + " SET InventoryType = 29, Quality = 8 WHERE entry = 37");
  auto items = std::make_unique<ItemTemplateListPage>(
      std::make_unique<ItemTemplateListViewModel>(std::make_shared<ItemTemplateRepository>(), bus), &host.window);
  items->show();
  ASSERT_TRUE(waitFor([&] { return !items->viewModel().loading.value() && !items->table()->rows().empty(); }));
  const auto rowOf = [&](std::int64_t entry) {
    const auto& rows = items->table()->rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (rows[i].entry == entry) return int(i);
    }
    return -1;
  };
  const struct {
    std::int64_t entry;
    int column;
    const char* text;
  } cases[] = {
      {25, 1, "破损的短剑"}, {25, 2, "武器"},      {25, 4, "主手"},       {36, 2, "未知"},
      {36, 3, "未知"},       {37, 4, "未知"},      {38, 1, "Recruit's Shirt"},
  };
  for (const auto& c : cases) {
    const int row = rowOf(c.entry);
    ASSERT_GE(row, 0) << c.entry;
    EXPECT_EQ(items->table()->cellAt(row, c.column).text, QString::fromUtf8(c.text)) << c.entry << " " << c.column;
  }
  EXPECT_EQ(items->table()->cellAt(rowOf(17), 1).color, QColor(0xE6, 0xCC, 0x80));
  EXPECT_EQ(items->table()->cellAt(rowOf(37), 1).color, QColor(Qt::black));
  items->addButton()->click();
  EXPECT_EQ(router->nodes.value().back()->route.name(), RouteName::ItemTemplateDetailRoute);
}

}  // namespace
