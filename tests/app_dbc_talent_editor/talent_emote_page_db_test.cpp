// The talent and emote text pages offscreen against the server: the talent
// form's sections and controls, a stored "加入法术书" value without an option
// shown as its number and saved back, the save toast; the emote text form's
// sixteen variant pickers and the page re-keyed by its first save; the list
// pages' boxes and columns; every route showing its page.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <functional>

#include "page/dbc_achievement/emote_text_pages.hpp"
#include "page/dbc_achievement/talent_pages.hpp"
#include "support/dbc_route_pages.hpp"
#include "support/qt_wait.hpp"
#include "talent_editor_support.hpp"
#include "widget/dialog/zelk_toast.hpp"
#include "widget/picker/zelk_entity_picker.hpp"
#include "widget/zelk_entity_picker_delegates.hpp"
#include "widget/zelk_form_section.hpp"
#include "widget/zelk_shad_select.hpp"
#include "widget/zelk_string_input.hpp"

namespace zelk::test {
namespace {

// Opens the real talent and emote text pages and checks what a user would meet: sections, pickers,
// toasts, page keys and list columns. open() creates a page, shows it and waits until its record
// and form exist; tests then change values through the page's view model and click the form's save
// button. Loading and saving finish while the event loop runs, so results are awaited with
// pumpUntil() instead of being read straight after a click. The fixture is built on the talent
// editor, so emote text rows are checked through cell() by table name.
class TalentEmotePageTest : public TalentEditorTestBase<TalentEditor> {
 protected:
  void SetUp() override {
    TalentEditorTestBase::SetUp();
    // One row per table, so each list page shows exactly one row, and the next free emote text ID
    // is 3 + 1 = 4.
    importRecords({{"dbc_talent", {dbcRecord("dbc_talent", {{"ID", 7}, {"Flags", 2}, {"SpellRank3", 133}})}},
                   {"dbc_emotes_text", {dbcRecord("dbc_emotes_text", {{"ID", 3}, {"Name", std::string("bow")}})}}});
  }
  void TearDown() override {
    // Destroys the page before the base class tears down. As a member it would otherwise live
    // until the fixture's destructor, which runs after TearDown().
    page.reset();
    TalentEditorTestBase::TearDown();
  }
  // The fixture's page member owns the new widget, so the returned reference is valid until page
  // is reset or another page is opened. A null key opens a new record.
  template <class Page>
  Page& open(std::optional<std::int64_t> key) {
    auto* p = new Page(key);
    page.reset(p);
    p->resize(1400, 900);
    p->show();
    // Both conditions are needed: the loading flag alone could also read false before a load has
    // started or after one has failed.
    EXPECT_TRUE(pumpUntil([&] { return !p->viewModel().loading.value() && p->viewModel().record.value(); }));
    // Waited for separately, since the form widget may appear later than the record it displays.
    EXPECT_TRUE(pumpUntil([&] { return view() != nullptr; }));
    return *p;
  }
  // Gives null when no page is open or its first tab is not a form, which open() uses as its
  // signal to keep waiting.
  DbcFormView* view() const {
    auto* shell = dynamic_cast<DetailPageBase*>(page.get());
    return shell ? dynamic_cast<DbcFormView*>(shell->tabPage(0)) : nullptr;
  }
  void saveAndSee(const QString& toast) {
    QTest::mouseClick(view()->saveButton(), Qt::LeftButton);
    // On failure the assertion leaves just this helper, and the test body carries on with its next
    // line.
    ASSERT_TRUE(pumpUntil([&] { return ZelkToaster::visibleMessages(page.get()).contains(toast); })) << toast.toStdString();
  }
  // The view's widgets of a class template (no meta-object of its own).
  template <class W>
  int countOf() const {
    int n = 0;
    // Each cast result adds 1 or 0. findChildren<W*>() cannot filter on these templates, because
    // they have no meta-object of their own, so every widget is listed and cast.
    for (auto* w : view()->findChildren<QWidget*>()) n += dynamic_cast<W*>(w) != nullptr;
    return n;
  }
  // Returns the first match or null, so it suits widgets that occur once in the form.
  template <class W>
  W* findOne() const {
    for (auto* w : view()->findChildren<QWidget*>()) {
      if (auto* hit = dynamic_cast<W*>(w)) return hit;
    }
    return nullptr;
  }
  // Each section's title: the first label it holds.
  QStringList sectionTitles() const {
    QStringList titles;
    // The search covers all nested levels, so a section is found however deep the layout places
    // it; one without any label is left out of the list.
    for (auto* w : view()->findChildren<QWidget*>()) {
      if (dynamic_cast<ZelkFormSection*>(w) == nullptr) continue;
      const auto labels = w->findChildren<QLabel*>();
      if (!labels.isEmpty()) titles << labels.first()->text();
    }
    return titles;
  }

  std::unique_ptr<QWidget> page;
};

TEST_F(TalentEmotePageTest, TheTalentFormShowsItsControlsAndKeepsAFlagsValueWithoutAnOption) {
  auto& p = open<TalentDetailPage>(7);
  EXPECT_EQ(p.pageKey(), QStringLiteral("main-7"));
  EXPECT_EQ(sectionTitles(), (QStringList{QStringLiteral("基础信息"), QStringLiteral("法术等级"),
                                          QStringLiteral("前置条件"), QStringLiteral("分类掩码")}));
  EXPECT_EQ(countOf<ZelkEntityPicker<BriefSpellEntity>>(), 10) << "nine ranks and the required spell";
  EXPECT_EQ(countOf<ZelkEntityPicker<BriefTalentEntity>>(), 3);
  EXPECT_EQ(countOf<ZelkEntityPicker<BriefTalentTabEntity>>(), 1);
  // The template argument must be exactly the select's value type, since a cast to a select over
  // another integer type would give null.
  auto* select = findOne<ZelkShadSelect<qint64>>();
  ASSERT_NE(select, nullptr);
  EXPECT_EQ(select->currentText(), QStringLiteral("未知 (2)")) << "a value without an option shows as its number, marked unknown";

  // The toast appears even though nothing has changed, so it confirms the save without proving
  // that a row was written.
  saveAndSee(QStringLiteral("天赋数据已保存"));
  EXPECT_EQ(cell("dbc_talent", 7, "Flags"), "2");
  EXPECT_EQ(cell("dbc_talent", 7, "SpellRank3"), "133");
  EXPECT_EQ(lastLog(), "") << "saved unchanged: nothing written, nothing logged";

  // A value the column cannot hold: refused, and the message names the field.
  p.viewModel().form().intController("tierId").init(std::int64_t{1} << 40);
  // 1 shifted left by 40 is 1099511627776, far above 2147483647. The controller accepts it, so the
  // refusal comes from the save.
  QTest::mouseClick(view()->saveButton(), Qt::LeftButton);
  // Looks for the field's label inside the visible messages instead of comparing a whole text, and
  // on failure prints the toasts that were there.
  EXPECT_TRUE(pumpUntil([&] {
    for (const auto& m : ZelkToaster::visibleMessages(page.get())) {
      if (m.contains(QStringLiteral("「层」"))) return true;
    }
    return false;
  })) << ZelkToaster::visibleMessages(page.get()).join(QStringLiteral(" / ")).toStdString();
  EXPECT_EQ(cell("dbc_talent", 7, "TierID"), "0") << "nothing is written";
}

TEST_F(TalentEmotePageTest, AnEmoteTextPageIsReKeyedByItsFirstSave) {
  auto& p = open<EmoteTextDetailPage>(std::nullopt);
  // A new record has no key yet, so the page key holds "null" where the talent page above holds 7.
  EXPECT_EQ(p.pageKey(), QStringLiteral("main-null"));
  EXPECT_EQ(sectionTitles(), (QStringList{QStringLiteral("基本信息"), QStringLiteral("表情文本")}));
  EXPECT_EQ(countOf<ZelkEntityPicker<BriefEmoteTextDataEntity>>(), 16);
  EXPECT_EQ(countOf<ZelkEntityPicker<BriefDbcEmoteEntity>>(), 1);
  p.viewModel().nameController().init(QStringLiteral("wave"));
  saveAndSee(QStringLiteral("表情文本数据已保存"));
  // The toast and the new page key need not arrive together, so the key is awaited on its own.
  ASSERT_TRUE(pumpUntil([&] { return p.pageKey() == QStringLiteral("main-4"); }));
  EXPECT_EQ(cell("dbc_emotes_text", 4, "Name"), "wave");

  // Closed while the save runs: no toast to show, the row is still written.
  p.viewModel().nameController().init(QStringLiteral("bye"));
  // The page is destroyed right after the click, with no event loop turn in between, so the save
  // has to finish without the widget that started it.
  QTest::mouseClick(view()->saveButton(), Qt::LeftButton);
  page.reset();
  // With no page left to watch, the table itself is polled until the new name arrives.
  EXPECT_TRUE(pumpUntil([&] { return cell("dbc_emotes_text", 4, "Name") == "bye"; }));
}

TEST_F(TalentEmotePageTest, TheListPagesShowTheirBoxesAndRows) {
  // The pages have different types, so each case holds a function that creates its page, and the
  // loop handles them through ListPageBase.
  const struct {
    std::function<ListPageBase*()> make;
    QStringList placeholders;
    int columns;
  } lists[] = {
      {[] { return new TalentListPage(); }, {QStringLiteral("编号（ID）"), QStringLiteral("法术编号（SpellRank0..8）")}, 5},
      {[] { return new EmoteTextListPage(); }, {QStringLiteral("编号（ID）"), QStringLiteral("名称（Name）")}, 3},
  };
  for (const auto& l : lists) {
    std::unique_ptr<ListPageBase> list(l.make());
    list->show();
    QStringList placeholders;
    // Collected in the order the page returns its inputs, so the comparison covers the order of
    // the boxes as well as their texts.
    for (auto* input : list->filterInputs()) placeholders << input->placeholderText();
    EXPECT_EQ(placeholders, l.placeholders);
    auto* model = list->tableWidget()->view()->model();
    // Waiting for the single imported row shows that the page loads its data by itself once shown.
    ASSERT_TRUE(pumpUntil([&] { return model->rowCount() == 1; }));
    EXPECT_EQ(model->columnCount(), l.columns);
  }
}

TEST_F(TalentEmotePageTest, EachRouteShowsItsPage) {
  // Starts from an empty set of builders, so the pages found below come from this one registration
  // call.
  RoutePageBuilders builders;
  registerDbcAchievementRoutes(builders);
  test::expectDbcRoutesShowTheirPages(
      builders,
      {test::dbcRouteCase<TalentListPage, TalentDetailPage>(RouteName::TalentListRoute, RouteName::TalentDetailRoute),
       test::dbcRouteCase<EmoteTextListPage, EmoteTextDetailPage>(RouteName::EmoteTextListRoute,
                                                                  RouteName::EmoteTextDetailRoute)},
      7);
  const struct {
    RouteName detail;
    const char* args;
  } texts[] = {{RouteName::TalentDetailRoute, "TalentDetailRouteArgs{key: null, talentKey: 7}"},
               {RouteName::EmoteTextDetailRoute, "EmoteTextDetailRouteArgs{key: null, emoteTextKey: 7}"}};
  for (const auto& text : texts) {
    // Both routes share one argument type. The printed text takes its type name and the label of
    // the record key, talentKey or emoteTextKey, from the route, while an absent key prints as
    // null.
    const DbcDetailRouteArgs args{.route = text.detail, .key = std::nullopt, .recordKey = 7};
    EXPECT_EQ(args.toString(), QString::fromUtf8(text.args));
  }
}

}  // namespace
}  // namespace zelk::test
