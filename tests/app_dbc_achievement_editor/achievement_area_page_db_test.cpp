// The achievement and area detail pages offscreen against the server: the
// languages buttons off until a new record's first save, the save toasts, a
// refused check shown as a toast with nothing written, and every list and
// detail route showing its page.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <functional>

#include "dbc_achievement_editor_support.hpp"
#include "page/dbc_achievement/achievement_pages.hpp"
#include "page/dbc_achievement/area_table_pages.hpp"
#include "support/dbc_route_pages.hpp"
#include "support/qt_wait.hpp"
#include "widget/dialog/zelk_toast.hpp"
#include "widget/editor/refused_field.hpp"
#include "widget/locale/zelk_locale_picker.hpp"

namespace zelk::test {
namespace {

class AchievementAreaPageTest : public DbcAchievementEditorTest {
 protected:
  void SetUp() override {
    DbcAchievementEditorTest::SetUp();
    importRecords({{"dbc_area_table",
                    {dbcRecord("dbc_area_table", {{"ID", std::int64_t{3}}, {"AreaBit", std::int64_t{5}},
                                                  {"AreaName_lang_zhCN", std::string("山谷")}})}},
                   {"dbc_achievement", {dbcRecord("dbc_achievement", {{"ID", std::int64_t{1}}})}}});
  }
  void TearDown() override {
    page.reset();
    DbcAchievementEditorTest::TearDown();
  }
  template <class P>
  P* open(std::optional<std::int64_t> key) {
    auto* p = new P(key);
    page.reset(p);
    p->resize(1400, 900);
    p->show();
    EXPECT_TRUE(pumpUntil([&] { return !p->viewModel().loading.value() && p->viewModel().record.value(); }))
        << p->viewModel().error.value().value_or(QString()).toStdString();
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
  bool languagesEnabled() const {
    const auto pickers = localePickers();
    if (pickers.isEmpty()) return false;
    for (auto* p : pickers) {
      if (!p->button()->isEnabled()) return false;
    }
    return true;
  }

  std::unique_ptr<QWidget> page;
};

TEST_F(AchievementAreaPageTest, ANewAchievementGetsItsLanguagesWithItsFirstSave) {
  auto* p = open<AchievementDetailPage>(std::nullopt);
  ASSERT_EQ(localePickers().size(), 3);
  for (auto* picker : localePickers()) EXPECT_FALSE(picker->button()->isEnabled());
  EXPECT_EQ(p->pageKey(), QStringLiteral("main-null"));
  p->viewModel().titleLangZhCNController().init(QStringLiteral("初次成就"));
  QTest::mouseClick(view()->saveButton(), Qt::LeftButton);
  ASSERT_TRUE(toastShown("成就数据已保存"));
  ASSERT_TRUE(pumpUntil([&] { return languagesEnabled(); })) << "the form is rebuilt under the stored key";
  EXPECT_EQ(p->pageKey(), QStringLiteral("main-2"));
  EXPECT_EQ(cell("dbc_achievement", 2, "Title_lang_zhCN"), "初次成就");
  EXPECT_EQ(cell("dbc_achievement", 2, "Faction"), "-1");
}

TEST_F(AchievementAreaPageTest, AnAreaWithAMissingParentIsRefusedWithAToast) {
  auto* p = open<AreaTableDetailPage>(std::nullopt);
  EXPECT_FALSE(languagesEnabled());
  EXPECT_EQ(p->viewModel().idController().collect(), 4);
  p->viewModel().parentAreaIdController().init(77);
  QTest::mouseClick(view()->saveButton(), Qt::LeftButton);
  // What is wrong, and the field to correct marked.
  ASSERT_TRUE(toastShown("父级区域 77 不存在：请选择已有的区域，或填 0 表示没有父级区域"));
  QWidget* parent = findFieldControl(p->viewModel().form(), "parentAreaId");
  ASSERT_NE(parent, nullptr);
  ASSERT_TRUE(pumpUntil([&] {
    auto* mark = parent->window()->findChild<RefusedFieldMark*>();
    return mark && mark->control() == parent;
  }));
  EXPECT_EQ(rows("dbc_area_table"), 1);
  EXPECT_FALSE(languagesEnabled());

  p->viewModel().parentAreaIdController().init(3);
  QTest::mouseClick(view()->saveButton(), Qt::LeftButton);
  ASSERT_TRUE(toastShown("区域数据已保存"));
  ASSERT_TRUE(pumpUntil([&] { return languagesEnabled(); }));
  EXPECT_EQ(p->pageKey(), QStringLiteral("main-4"));
  EXPECT_EQ(cell("dbc_area_table", 4, "ParentAreaID"), "3");
  EXPECT_EQ(cell("dbc_area_table", 4, "AreaBit"), "6");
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
