// The pages of the stat and quest category editors offscreen against the
// server: the quest sort form's languages button off until the first save
// and the save's toast, a taken number named in it and a stored translation
// leaving nothing unsaved, "新增" of the quest faction rewards off while both
// fixed rows are shown, the stat badges cut to their cell, and every route
// showing its page.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <functional>

#include "dbc_stat_editor_support.hpp"
#include "page/dbc_stat/quest_faction_reward_pages.hpp"
#include "page/dbc_stat/quest_info_pages.hpp"
#include "page/dbc_stat/quest_sort_pages.hpp"
#include "page/dbc_stat/scaling_stat_distribution_pages.hpp"
#include "page/dbc_stat/scaling_stat_value_pages.hpp"
#include "page/dbc_stat/stat_badges.hpp"
#include "support/dbc_route_pages.hpp"
#include "widget/dialog/unsaved_changes.hpp"
#include "widget/dialog/zelk_toast.hpp"
#include "widget/locale/dbc_locale_field_editor.hpp"
#include "widget/locale/zelk_locale_picker.hpp"
#include "widget/zelk_shad_select.hpp"

namespace zelk::test {
namespace {

// Runs the pages as a user would, with clicks on save and languages buttons, and checks toasts,
// button states and stored cells after polling the event loop. The quest sort and quest info pages
// share one templated scenario, which takes table, field prefix and column prefix as arguments.
// Its numbers rest on the imported row 4, which makes 5 the next number, so a test must import
// that row before calling it. The stat badge test needs no page at all: it hands slots and a
// measuring function straight to the fitting code.
class DbcStatPagesTest : public DbcStatEditorTest {
 protected:
  // A new record stored under a taken number, then a translation saved through
  // the languages dialog: the toast names the number the record went under, and
  // the stored translation leaves nothing unsaved for 取消 to ask about.
  // `prefix`: the name's fields ("sortNameLang"), `column`: its columns ("SortName_lang_").
  template <class Page>
  void saveTakenNumberThenATranslation(const char* table, const char* prefix, const char* column,
                                       const QString& savedText) {
    SCOPED_TRACE(table);
    Page page(std::nullopt);
    page.resize(1200, 800);
    page.show();
    // Both are needed: the tab page must already be the form, and the view model must hold the new
    // record, or the two init calls below would come too early.
    ASSERT_TRUE(pumpUntil([&] { return dynamic_cast<DbcFormView*>(page.tabPage()) && page.viewModel().record.value(); }));
    auto* view = dynamic_cast<DbcFormView*>(page.tabPage());
    // Row 4 exists, so the store has to move the record on to 5.
    page.viewModel().idController().init(4);
    page.viewModel().nameController().init(QStringLiteral("新的"));
    QTest::mouseClick(view->saveButton(), Qt::LeftButton);
    // The list is searched for a whole message, so a toast without the number does not pass. For
    // quest sorts the text is "任务排序数据已保存（编号 5）".
    ASSERT_TRUE(pumpUntil([&] { return ZelkToaster::visibleMessages(&page).contains(savedText + QStringLiteral("（编号 5）")); }))
        << ZelkToaster::visibleMessages(&page).join(QStringLiteral(" / ")).toStdString();
    EXPECT_EQ(cell(table, 4, "ID"), "4") << "the taken row stays";
    EXPECT_FALSE(hasUnsavedChanges(&page));

    ZelkLocalePicker* picker = nullptr;
    // The form is searched anew at each poll, and a page without a tab at that moment counts as
    // not ready. After the wait, picker points to the one whose button was found enabled.
    ASSERT_TRUE(pumpUntil([&] {
      picker = page.tabPage() ? localePickerIn(page.tabPage()) : nullptr;
      return picker && picker->button()->isEnabled();
    }));
    QTest::mouseClick(picker->button(), Qt::LeftButton);
    DbcLocaleFieldEditor* editor = nullptr;
    // Dialogs of other types leave editor null and the search goes on; the wait ends with editor
    // set to the languages dialog.
    ASSERT_TRUE(pumpUntil([&] {
      for (ZelkDialog* open : ZelkDialogPresenter::openDialogs(page.window())) {
        if ((editor = dynamic_cast<DbcLocaleFieldEditor*>(open))) return true;
      }
      return false;
    }));
    // The dialog may be deleted once it closes. The QPointer turns null then, so the wait below
    // accepts both a closed and a deleted dialog without touching freed memory; the raw pointer is
    // not used after the click.
    QPointer<DbcLocaleFieldEditor> open(editor);
    // Input 1 belongs to koKR, the slot read from the form and from the table below.
    editor->input(1)->setText(QStringLiteral("새 이름"));
    editor->saveButton()->click();
    ASSERT_TRUE(pumpUntil([&] { return !open || open->isClosed(); }));
    auto& koKR = page.viewModel().form().stringController(dbcLocaleFieldName(prefix, DbcLocale::koKR));
    // The dialog's closing does not prove that the form has taken the text, so this is waited for
    // on its own before the unsaved check.
    ASSERT_TRUE(pumpUntil([&] { return koKR.editingController().text() == QStringLiteral("새 이름"); }));
    // Read from row 5, where the record went, and not from 4, the number asked for.
    EXPECT_EQ(cell(table, 5, std::string(column) + "koKR"), "새 이름");
    EXPECT_FALSE(hasUnsavedChanges(&page)) << "a stored translation is not an unsaved change";
    // The counterpart of the checks above: they would also pass if hasUnsavedChanges reported
    // nothing at all.
    page.viewModel().nameController().editingController().setText(QStringLiteral("再改"));
    EXPECT_TRUE(hasUnsavedChanges(&page)) << "a typed name still is";
  }
};

TEST_F(DbcStatPagesTest, TheQuestSortFormTurnsItsLanguagesOnWithTheFirstSave) {
  importRecords({{"dbc_quest_sort", {localeRecord(4, "旧", 0)}}});
  QuestSortDetailPage page(std::nullopt);
  page.resize(1200, 800);
  page.show();
  // ASSERT_TRUE cannot be used in a lambda that returns a value, so the wait is an EXPECT_TRUE.
  // After a time-out the cast may give null, which the ASSERT_NE below catches.
  auto* view = [&]() -> DbcFormView* {
    EXPECT_TRUE(pumpUntil([&] {
      return dynamic_cast<DbcFormView*>(page.tabPage()) && page.viewModel().record.value();
    }));
    return dynamic_cast<DbcFormView*>(page.tabPage());
  }();
  ASSERT_NE(view, nullptr);
  auto* picker = localePickerIn(view);
  ASSERT_NE(picker, nullptr);
  EXPECT_FALSE(picker->button()->isEnabled()) << "no languages for a record not yet stored";
  EXPECT_EQ(picker->placeholderText(), QStringLiteral("SortName_lang_zhCN"));
  page.viewModel().nameController().init(QStringLiteral("新分类"));
  QTest::mouseClick(view->saveButton(), Qt::LeftButton);
  // The number offered was free, so the toast is the plain text without a number.
  ASSERT_TRUE(pumpUntil([&] { return ZelkToaster::visibleMessages(&page).contains(QStringLiteral("任务排序数据已保存")); }));
  // One above the imported row 4; the ID was left as the page offered it.
  EXPECT_EQ(page.pageKey(), QStringLiteral("main-5"));
  ASSERT_TRUE(pumpUntil([&] {
    auto* p = page.tabPage() ? localePickerIn(page.tabPage()) : nullptr;
    return p && p->button()->isEnabled();
  }));
  EXPECT_EQ(cell("dbc_quest_sort", 5, "SortName_lang_zhCN"), "新分类");
}

TEST_F(DbcStatPagesTest, ATakenNumberIsNamedAndAStoredTranslationLeavesNothingUnsaved) {
  // Both tables get a row 4, since the scenario expects its new record to end up as 5 in each.
  importRecords({{"dbc_quest_sort", {localeRecord(4, "旧", 0)}}, {"dbc_quest_info", {localeRecord(4, "旧", 0)}}});
  saveTakenNumberThenATranslation<QuestSortDetailPage>("dbc_quest_sort", "sortNameLang", "SortName_lang_",
                                                       QStringLiteral("任务排序数据已保存"));
  saveTakenNumberThenATranslation<QuestInfoDetailPage>("dbc_quest_info", "infoNameLang", "InfoName_lang_",
                                                       QStringLiteral("任务信息数据已保存"));
}

TEST_F(DbcStatPagesTest, QuestFactionRewardsOfferNewOnlyWhileAFixedKeyIsNotShown) {
  // The rows carry the two fixed keys, 1 and 2, so no key is left for a new record.
  importRecords({{"dbc_quest_faction_reward", {intRecord({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
                                               intRecord({2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})}}});
  QuestFactionRewardListPage page;
  ASSERT_TRUE(pumpUntil([&] { return page.viewModel().items.value().size() == 2; }));
  EXPECT_FALSE(page.addButton()->isEnabled());
  // No row has ID 5, so the list becomes empty while both rows stay in the table. The button
  // therefore follows the rows shown, not the rows stored.
  page.viewModel().filterController("id").init(QStringLiteral("5"));
  ASSERT_EQ(settle(page.viewModel().search()), "");
  EXPECT_TRUE(page.addButton()->isEnabled());
}

TEST_F(DbcStatPagesTest, AFailedLoadLeavesNoSaveToPress) {
  load({{"dbc_quest_faction_reward", {intRecord({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
                                      intRecord({2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})}}});
  // A new record finds both fixed keys taken, 1 is a stored row, and 9 has no row. Only the stored
  // one may be saved.
  const struct {
    std::optional<std::int64_t> key;
    bool saveable;
  } cases[] = {{std::nullopt, false}, {1, true}, {9, false}};
  for (const auto& c : cases) {
    QuestFactionRewardDetailPage page(c.key);
    page.show();
    // The wait asks for a tab page and not for a record, unlike the other tests, because two of
    // the three loads are meant to fail.
    ASSERT_TRUE(pumpUntil([&] { return !page.viewModel().loading.value() && page.tabPage(); }));
    auto* view = dynamic_cast<DbcFormView*>(page.tabPage());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->saveButton()->isEnabled(), c.saveable) << c.key.value_or(0);
  }
}

TEST_F(DbcStatPagesTest, StatBadgesFitTheirCellAndSumUpTheRest) {
  // Every text measures 10 px a character, so a badge is 10 * length + 16.
  const auto width = [](const QString& text) { return 10.0 * text.size() + 16; };
  // Slot 0 gives "耐力(10)". Slot 1 has type -1, so its bonus of 99 is ignored, and slot 2 with type
  // 0 and bonus 0 gives no badge either. Type 2 has no name and appears as its number, "2(5)".
  StatSlots types{7, -1, 0, 2, 4, -1, -1, -1, -1, -1};
  StatSlots bonuses{10, 99, 0, 5, 3, 0, 0, 0, 0, 0};
  const auto texts = [](const std::vector<StatBadge>& badges) {
    QStringList out;
    // Brackets mark the overflow badge, so the expected strings tell it from a stat's own badge.
    for (const auto& b : badges) out << (b.overflow ? QStringLiteral("[%1]").arg(b.text) : b.text);
    return out.join(QStringLiteral(" "));
  };
  // Badges "耐力(10)" 76, "2(5)" 56, "力量(3)" 66; "+N" 36.
  const struct {
    // The cases sit on both sides of each limit, with 4 px between badges. All three need 76 + 4 +
    // 56 + 4 + 66 = 206, so 205 drops the last. Two and "+1" need 76 + 4 + 56 + 4 + 36 = 176, one
    // and "+2" need 76 + 4 + 36 = 116. Below that "+3" stands alone, and it is kept even in a cell
    // of 10, narrower than its own 36.
    double cell;
    const char* shown;
  } cases[] = {{1000, "耐力(10) 2(5) 力量(3)"}, {206, "耐力(10) 2(5) 力量(3)"}, {205, "耐力(10) 2(5) [+1]"},
               {176, "耐力(10) 2(5) [+1]"},   {175, "耐力(10) [+2]"},          {116, "耐力(10) [+2]"},
               {115, "[+3]"},               {10, "[+3]"}};
  for (const auto& c : cases) {
    EXPECT_EQ(texts(fitStatBadges(types, bonuses, c.cell, width)), QString::fromUtf8(c.shown)) << c.cell;
  }
  EXPECT_TRUE(fitStatBadges(StatSlots{-1, -1, 0, -1, -1, -1, -1, -1, -1, -1}, StatSlots{}, 500, width).empty());
  // An entity without a used slot shows "-" as plain text and gets no painter.
  BriefScalingStatDistributionEntity empty{};
  EXPECT_EQ(statBadgeCell(empty).text, QStringLiteral("-"));
  EXPECT_FALSE(statBadgeCell(empty).paint);
  BriefScalingStatDistributionEntity used = empty;
  // One used slot is enough for the painter, even with the other slots left empty.
  used.statId4 = 7;
  used.bonus4 = 1;
  EXPECT_TRUE(statBadgeCell(used).paint);
  const auto& options = *statTypeOptions();
  // The values run from -1 to 48 but there are 45 options, so the list has gaps and a position in
  // it cannot be turned into a type by arithmetic.
  ASSERT_EQ(options.size(), 45u);
  EXPECT_EQ(options.front(), (std::pair<qint64, QString>{-1, QStringLiteral("空槽")}));
  EXPECT_EQ(options.back(), (std::pair<qint64, QString>{48, QStringLiteral("格挡值")}));
}

TEST_F(DbcStatPagesTest, EachRouteShowsItsPage) {
  // load() is used because the lists are empty: it creates every table through one synthetic
  // record and deletes that again, so the pages find empty tables instead of missing ones.
  load({{"dbc_quest_sort", {}},
                 {"dbc_quest_info", {}},
                 {"dbc_quest_faction_reward", {}},
                 {"dbc_scaling_stat_distribution", {}},
                 {"dbc_scaling_stat_values", {}}});
  RoutePageBuilders builders;
  registerDbcStatRoutes(builders);
  test::expectDbcRoutesShowTheirPages(
      builders,
      {test::dbcRouteCase<QuestSortListPage, QuestSortDetailPage>(RouteName::QuestSortListRoute,
                                                                  RouteName::QuestSortDetailRoute),
       test::dbcRouteCase<QuestInfoListPage, QuestInfoDetailPage>(RouteName::QuestInfoListRoute,
                                                                  RouteName::QuestInfoDetailRoute),
       test::dbcRouteCase<QuestFactionRewardListPage, QuestFactionRewardDetailPage>(
           RouteName::QuestFactionRewardListRoute, RouteName::QuestFactionRewardDetailRoute),
       test::dbcRouteCase<ScalingStatDistributionListPage, ScalingStatDistributionDetailPage>(
           RouteName::ScalingStatDistributionListRoute, RouteName::ScalingStatDistributionDetailRoute),
       test::dbcRouteCase<ScalingStatValueListPage, ScalingStatValueDetailPage>(
           RouteName::ScalingStatValueListRoute, RouteName::ScalingStatValueDetailRoute)},
      12);
  // The record key's label follows the route's name here as well, and the absent key still appears
  // as null.
  const DbcDetailRouteArgs args{
      .route = RouteName::ScalingStatDistributionDetailRoute, .key = std::nullopt, .recordKey = 3};
  EXPECT_EQ(args.toString(),
            QStringLiteral("ScalingStatDistributionDetailRouteArgs{key: null, scalingStatDistributionKey: 3}"));
}

}  // namespace
}  // namespace zelk::test
