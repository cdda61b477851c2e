// The achievement and area detail pages offscreen against the server: the
// languages buttons off until a new record's first save, the save toasts, a
// refused check shown as a toast with nothing written, the reals typed as the
// forms show them saved bit for bit and listed so, and every list and detail
// route showing its page.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <limits>
#include <string>

#include "dbc_achievement_editor_support.hpp"
#include "page/dbc_achievement/achievement_pages.hpp"
#include "page/dbc_achievement/area_table_pages.hpp"
#include "support/dbc_route_pages.hpp"
#include "support/qt_wait.hpp"
#include "support/real_cases.hpp"
#include "widget/dialog/unsaved_changes.hpp"
#include "widget/dialog/zelk_toast.hpp"
#include "widget/editor/refused_field.hpp"
#include "widget/locale/zelk_locale_picker.hpp"

namespace zelk::test {
namespace {

// Fixture that drives one real page at a time. SetUp imports one area and one achievement, open()
// builds a detail page, shows it and waits until its form can be used, and the other helpers look
// into the page that open() left in `page`. They therefore need a detail page opened first.
class AchievementAreaPageTest : public DbcAchievementEditorTest {
 protected:
  void SetUp() override {
    DbcAchievementEditorTest::SetUp();
    // These rows fix the numbers the tests expect: the highest achievement ID 1 makes a new one 2,
    // and area 3 with bit 5 makes a new area ID 4 with bit 6.
    importRecords({{"dbc_area_table",
                    {dbcRecord("dbc_area_table", {{"ID", std::int64_t{3}}, {"AreaBit", std::int64_t{5}},
                                                  {"AreaName_lang_zhCN", std::string("山谷")}})}},
                   {"dbc_achievement", {dbcRecord("dbc_achievement", {{"ID", std::int64_t{1}}})}}});
  }
  // The page goes while the base fixture is still set up, so its widgets and view models do not
  // outlive that state.
  void TearDown() override {
    page.reset();
    DbcAchievementEditorTest::TearDown();
  }
  // Opens the detail page P on a stored key, or on a new record for nullopt. The returned pointer
  // is owned by `page`: the next open() or a page.reset() deletes the object, so it must not be
  // kept across either.
  template <class P>
  P* open(std::optional<std::int64_t> key) {
    auto* p = new P(key);
    page.reset(p);
    p->resize(1400, 900);
    p->show();
    // A failed load ends as a timeout here, with the view model's error in the message. EXPECT
    // does not stop the test, so the page is returned even then.
    EXPECT_TRUE(pumpUntil([&] { return !p->viewModel().loading.value() && p->viewModel().record.value(); }))
        << p->viewModel().error.value().value_or(QString()).toStdString();
    // The form tab may come after the record, and the helpers dereference view() unchecked, hence
    // this second wait.
    EXPECT_TRUE(pumpUntil([&] { return view() != nullptr; }));
    return p;
  }
  DbcFormView* view() const { return dynamic_cast<DbcFormView*>(dynamic_cast<DetailPageBase*>(page.get())->tabPage(0)); }
  // Every line edit matches the type by meta-object: the pickers by their own type.
  QList<ZelkLocalePicker*> localePickers() const {
    QList<ZelkLocalePicker*> out;
    for (QObject* child : view()->findChildren<QObject*>()) {
      if (auto* picker = dynamic_cast<ZelkLocalePicker*>(child)) out << picker;
    }
    return out;
  }
  bool toastShown(const char* text) const {
    return pumpUntil([&] { return ZelkToaster::visibleMessages(page.get()).contains(QString::fromUtf8(text)); });
  }
  // False when there is no picker at all, so a wait on it does not end while the form is being
  // rebuilt and has none.
  bool languagesEnabled() const {
    const auto pickers = localePickers();
    if (pickers.isEmpty()) return false;
    for (auto* p : pickers) {
      if (!p->button()->isEnabled()) return false;
    }
    return true;
  }

  // Owns the page under test. A raw pointer from open() is a view into it.
  std::unique_ptr<QWidget> page;
};

TEST_F(AchievementAreaPageTest, ANewAchievementGetsItsLanguagesWithItsFirstSave) {
  auto* p = open<AchievementDetailPage>(std::nullopt);
  // The count is checked first, since the loop below would pass unnoticed over an empty list.
  ASSERT_EQ(localePickers().size(), 3);
  for (auto* picker : localePickers()) EXPECT_FALSE(picker->button()->isEnabled());
  EXPECT_EQ(p->pageKey(), QStringLiteral("main-null"));
  p->viewModel().titleLangZhCNController().init(QStringLiteral("初次成就"));
  QTest::mouseClick(view()->saveButton(), Qt::LeftButton);
  ASSERT_TRUE(toastShown("成就数据已保存"));
  ASSERT_TRUE(pumpUntil([&] { return languagesEnabled(); })) << "the form is rebuilt under the stored key";
  // The page key follows the stored key: "main-null" before the first save, "main-2" after it,
  // because 1 was the highest ID.
  EXPECT_EQ(p->pageKey(), QStringLiteral("main-2"));
  EXPECT_EQ(cell("dbc_achievement", 2, "Title_lang_zhCN"), "初次成就");
  // The test sets no faction, so -1 shows that the new record's default reached the row.
  EXPECT_EQ(cell("dbc_achievement", 2, "Faction"), "-1");
}

TEST_F(AchievementAreaPageTest, AnAreaWithAMissingParentIsRefusedWithAToast) {
  auto* p = open<AreaTableDetailPage>(std::nullopt);
  EXPECT_FALSE(languagesEnabled());
  EXPECT_EQ(p->viewModel().idController().collect(), 4);
  // Area 3 is the only row, so 77 names no area.
  p->viewModel().parentAreaIdController().init(77);
  QTest::mouseClick(view()->saveButton(), Qt::LeftButton);
  // What is wrong, and the field to correct marked.
  ASSERT_TRUE(toastShown("父级区域 77 不存在：请选择已有的区域，或填 0 表示没有父级区域"));
  QWidget* parent = findFieldControl(p->viewModel().form(), "parentAreaId");
  ASSERT_NE(parent, nullptr);
  // The mark is searched from the window and compared by its control, which proves that it belongs
  // to this field. It is waited for because it need not be there at the moment the toast is.
  ASSERT_TRUE(pumpUntil([&] {
    auto* mark = parent->window()->findChild<RefusedFieldMark*>();
    return mark && mark->control() == parent;
  }));
  // The one row is the imported area. Without a stored record the languages stay off.
  EXPECT_EQ(rows("dbc_area_table"), 1);
  EXPECT_FALSE(languagesEnabled());

  // The retry runs on the same page, so it also shows that a refused save leaves the form usable.
  p->viewModel().parentAreaIdController().init(3);
  QTest::mouseClick(view()->saveButton(), Qt::LeftButton);
  ASSERT_TRUE(toastShown("区域数据已保存"));
  ASSERT_TRUE(pumpUntil([&] { return languagesEnabled(); }));
  EXPECT_EQ(p->pageKey(), QStringLiteral("main-4"));
  EXPECT_EQ(cell("dbc_area_table", 4, "ParentAreaID"), "3");
  // 5 + 1: the bit proposed when the page opened survived the refused save.
  EXPECT_EQ(cell("dbc_area_table", 4, "AreaBit"), "6");
}

// 最低海拔 and 环境系数 (FLOAT columns) typed over with what the forms show: each
// is a change that leaving asks about, and is saved as the float the text
// stands for, bit for bit. The list shows each stored value as its form does.
TEST_F(AchievementAreaPageTest, ARealTypedAsTheFormShowsItIsSavedAsThatFloatAndListedSo) {
  const bool mysql = onMysql();
  // Selected plainly, a FLOAT column can come back as text rounded to about six digits. The cast
  // to DOUBLE keeps every bit of the stored float for the comparison.
  const auto storedReal = [&](const std::string& column) {
    return realOfText(admin_.scalar("SELECT CAST(`" + column + "` AS DOUBLE) FROM zelk.dbc_area_table WHERE ID = 3"));
  };
  // A case whose old and new values are stored with the same bits is skipped: typing it over would
  // be no change, and the unsaved-changes check below would fail.
  for (const auto& c : typedOverCases()) {
    // MariaDB keeps no -0 to type 0 over.
    if (bitsOf(storedBy(mysql, c.before)) == bitsOf(storedBy(mysql, c.value))) continue;
    // Written before open(), because the page takes its starting values from the row when it
    // loads.
    admin_.exec("UPDATE zelk.dbc_area_table SET MinElevation = " + realLiteral(c.before) +
                 ", Ambient_multiplier = " + realLiteral(c.before) + " WHERE ID = 3");
    auto* p = open<AreaTableDetailPage>(3);
    for (const char* field : {"minElevation", "ambientMultiplier"}) {
      auto* edit = dynamic_cast<QLineEdit*>(findFieldControl(p->viewModel().form(), field));
      ASSERT_NE(edit, nullptr) << field;
      // With everything selected, insert() replaces the old text in the control itself, so the
      // path from the line edit to the record is tested too.
      edit->selectAll();
      edit->insert(QString::fromUtf8(c.typed));
    }
    EXPECT_TRUE(hasUnsavedChanges(page.get())) << c.name;
    QTest::mouseClick(view()->saveButton(), Qt::LeftButton);
    ASSERT_TRUE(toastShown("区域数据已保存"))
        << c.name << ": " << ZelkToaster::visibleMessages(page.get()).join(QStringLiteral(" | ")).toStdString();
    for (const char* column : {"MinElevation", "Ambient_multiplier"}) {
      const double stored = storedReal(column);
      // Bits are compared because 0 and -0 are equal as doubles, and a tolerance would accept a
      // neighbouring float.
      EXPECT_EQ(bitsOf(stored), bitsOf(storedBy(mysql, c.value))) << c.name << ", " << column << ": " << stored;
    }
    // The saved values are the new starting point, so leaving would no longer ask.
    EXPECT_FALSE(hasUnsavedChanges(page.get())) << c.name;
  }
  page.reset();

  // The shortest text that leads back to the same float is expected, not the digits of the double.
  // For example 0.1f widened is about 0.10000000149 but is listed as 0.1, and the smallest
  // denormal, about 1.4e-45, as 1e-45.
  const struct {
    double value;
    const char* shown;
  } listed[] = {{double(std::numeric_limits<float>::max()), "3.4028235e+38"},
                {double(std::numeric_limits<float>::lowest()), "-3.4028235e+38"},
                {double(std::numeric_limits<float>::denorm_min()), "1e-45"},
                {double(0.1f), "0.1"},
                {-500.0, "-500.0"}};
  for (const auto& l : listed) {
    admin_.exec("UPDATE zelk.dbc_area_table SET MinElevation = " + realLiteral(l.value) + " WHERE ID = 3");
    // A new list page each round, so that it loads the value just written.
    AreaTableListPage list;
    list.show();
    ASSERT_TRUE(pumpUntil([&] { return list.table()->dataRowCount() == 1; }));
    // The column is found by its header, so its position is free to change. A missing header
    // leaves -1 and fails the check below.
    int column = -1;
    for (int k = 0; k < list.table()->columnCount(); ++k) {
      if (list.table()->headerLabel(k) == QStringLiteral("最低海拔")) column = k;
    }
    ASSERT_GE(column, 0);
    EXPECT_EQ(list.table()->cellAt(0, column).text, QString::fromUtf8(l.shown)) << l.value;
  }
}

TEST_F(AchievementAreaPageTest, EachRouteShowsItsPage) {
  RoutePageBuilders builders;
  registerDbcAchievementRoutes(builders);
  test::expectDbcRoutesShowTheirPages(
      builders,
      {test::dbcRouteCase<AchievementListPage, AchievementDetailPage>(RouteName::AchievementListRoute,
                                                                      RouteName::AchievementDetailRoute),
       test::dbcRouteCase<AreaTableListPage, AreaTableDetailPage>(RouteName::AreaTableListRoute,
                                                                  RouteName::AreaTableDetailRoute)},
      3);
  // The record key is printed under a name of its own for each table, and an absent page key as
  // null.
  const struct {
    RouteName detail;
    const char* args;
  } texts[] = {{RouteName::AchievementDetailRoute, "AchievementDetailRouteArgs{key: null, achievementKey: 3}"},
               {RouteName::AreaTableDetailRoute, "AreaTableDetailRouteArgs{key: null, areaTableKey: 3}"}};
  for (const auto& text : texts) {
    const DbcDetailRouteArgs args{.route = text.detail, .key = std::nullopt, .recordKey = 3};
    EXPECT_EQ(args.toString(), QString::fromUtf8(text.args));
  }
}

}  // namespace
}  // namespace zelk::test
