// The dashboard page as a widget, offscreen, over in-memory repositories: the
// favourites grid and its lines, the trail a favourite opens, the feed, the
// error dialog of a failed load and the cards' shadow.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "core_fakes.hpp"
#include "event/event_bus.hpp"
#include "page/window/main_window.hpp"
#include "page/dashboard/dashboard_page.hpp"
#include "support/qt_wait.hpp"
#include "view_model/core/dashboard_read_view_model.hpp"
#include "widget/dialog/dialog_util.hpp"
#include "widget/dialog/zelk_dialog.hpp"
#include "widget/editor/staged_build.hpp"
#include "widget/zelk_feature_card.hpp"
#include "widget/zelk_theme.hpp"

namespace zelk {
namespace {

using test::trail;

QRgb pixelAt(QWidget* widget, QPoint point) { return widget->grab().toImage().pixel(point); }

// These views have no meta-object of their own, so findChildren cannot tell them apart.
QList<ZelkFeatureCard*> featureCards(QWidget* root) {
  QList<ZelkFeatureCard*> out;
  for (auto* widget : root->findChildren<QWidget*>()) {
    if (auto* card = dynamic_cast<ZelkFeatureCard*>(widget); card && !card->isHidden()) out << card;
  }
  return out;
}

class DashboardPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_.resize(1296, 783);
    DialogUtil::instance().setRootWindow(&window_);
  }
  void TearDown() override { DialogUtil::instance().setRootWindow(nullptr); }

  DashboardPage* open() {
    page_ = new DashboardPage();
    window_.setContent(page_);
    window_.show();
    // Its parts come in turns of their own.
    EXPECT_TRUE(test::pumpUntil([&] { return StagedBuild::allComplete(page_); }));
    return page_;
  }
  bool loaded() {
    return test::pumpUntil([&] { return !page_->viewModel().loading.value() && page_->viewModel().moduleCount.value() > 0; });
  }
  QList<QWidget*> cells() {
    QList<QWidget*> out;
    for (auto* cell : page_->findChildren<QWidget*>(QStringLiteral("moduleCell"))) {
      if (!cell->isHidden()) out << cell;
    }
    return out;
  }

  test::CoreServices services_;
  MainWindow window_;
  DashboardPage* page_ = nullptr;
};

TEST_F(DashboardPageTest, FavouritesFillThreeColumnsWithInnerLinesOnly) {
  services_.featureState->replaceFeatures({test::feature(1, "生物", "creatureTemplate", false, true),
                                           test::feature(2, "物品", "itemTemplate", false, true),
                                           test::feature(3, "法术", "spell", false, true),
                                           test::feature(4, "任务", "questTemplate", false, true),
                                           test::feature(5, "成就", "achievement", false, false)});
  services_.features->features = services_.featureState->features.value();
  open();
  ASSERT_TRUE(loaded());
  const QList<QWidget*> grid = cells();
  ASSERT_EQ(grid.size(), 6);  // three cards, then one card and two empty cells
  EXPECT_EQ(featureCards(page_).size(), 4);
  const QRgb line = theme::border().rgb();
  for (int index = 0; index < grid.size(); ++index) {
    SCOPED_TRACE(index);
    QWidget* cell = grid[index];
    const QImage image = cell->grab().toImage();
    const int middleY = cell->height() / 2;
    const int middleX = cell->width() / 2;
    EXPECT_EQ(image.pixel(cell->width() - 1, middleY) == line, index % 3 < 2) << "right line";
    EXPECT_EQ(image.pixel(middleX, cell->height() - 1) == line, index < 3) << "bottom line";
    EXPECT_EQ(cell->height(), 160);
  }
  EXPECT_EQ(grid[0]->width(), grid[2]->width());
  EXPECT_EQ(grid[4]->width(), grid[1]->width());
}

TEST_F(DashboardPageTest, AFavouriteOpensItsListWithTheMoreTrailUnlessPinned) {
  services_.featureState->replaceFeatures({test::feature(1, "生物", "creatureTemplate", true, true),
                                           test::feature(2, "法术", "spell", false, true)});
  open();
  const auto cards = featureCards(page_);
  ASSERT_EQ(cards.size(), 2);
  const auto tap = [&](const char* menu) {
    for (auto* card : cards) {
      if (card->feature()->routerMenu == menu) QTest::mouseClick(card, Qt::LeftButton);
    }
  };
  tap("spell");
  EXPECT_EQ(trail(*services_.facade), (std::vector<QString>{"工作台", "更多", "法术列表"}));
  tap("creatureTemplate");
  EXPECT_EQ(trail(*services_.facade), (std::vector<QString>{"工作台", "生物列表"}));
}

// The parts of the page's column made so far: its heading, the greeting and the four cards.
int madeParts(QWidget* page) {
  auto* content = page->findChild<QWidget*>(QStringLiteral("dashboardContent"));
  return static_cast<int>(content->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size());
}

// The parts made at each paint of the page, each count once.
class PaintLog final : public QObject {
 public:
  explicit PaintLog(QWidget* page) : page_(page) { qApp->installEventFilter(this); }
  ~PaintLog() override { qApp->removeEventFilter(this); }
  std::vector<int> seen;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::Paint && widget && (widget == page_ || page_->isAncestorOf(widget))) {
      const int now = madeParts(page_);
      if (seen.empty() || seen.back() != now) seen.push_back(now);
    }
    return false;
  }

 private:
  QWidget* page_;
};

// The page makes its frame and greeting at once and the cards in later turns, painted between: the first
// dashboard after connecting never holds the UI thread for the whole page and its paint in one stretch.
TEST_F(DashboardPageTest, TheFrameIsPaintedBeforeTheCardsAreMade) {
  services_.features->features = {test::feature(1, "生物", "creatureTemplate", false, true)};
  services_.featureState->replaceFeatures(services_.features->features);
  window_.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
  page_ = new DashboardPage();
  EXPECT_EQ(madeParts(page_), 2) << "the heading and the greeting alone";
  PaintLog log(page_);
  window_.setContent(page_);
  ASSERT_TRUE(test::pumpUntil(
      [&] { return StagedBuild::allComplete(page_) && !log.seen.empty() && log.seen.back() == 6; }));
  EXPECT_LT(log.seen.front(), 6) << "first painted with every part";
  ASSERT_TRUE(loaded());
  EXPECT_EQ(featureCards(page_).size(), 1);
  EXPECT_EQ(page_->findChild<QLabel*>(QStringLiteral("moduleCount"))->text(), QStringLiteral("1"));
}

// The rows of the feed as "text | source | time", top first.
std::vector<QString> feedRows(QWidget* page) {
  std::vector<QString> rows;
  for (auto* row : page->findChildren<QWidget*>(QStringLiteral("trendItem"))) {
    // The rows an earlier fill took down; a new one may not be shown yet.
    if (row->testAttribute(Qt::WA_WState_ExplicitShowHide) && row->isHidden()) continue;
    rows.push_back(row->findChild<QLabel*>(QStringLiteral("trendText"))->text() + QStringLiteral(" | ") +
                   row->findChild<QLabel*>(QStringLiteral("trendSource"))->text() + QStringLiteral(" | ") +
                   row->findChild<QLabel*>(QStringLiteral("trendTime"))->text());
  }
  return rows;
}

TEST_F(DashboardPageTest, NoFavouritesShowsTheHintAndTheFeedFollowsWrites) {
  services_.features->features = {test::feature(1, "生物", "creatureTemplate")};
  services_.logs->count = 3;
  open();
  ASSERT_TRUE(loaded());
  auto* hint = page_->findChild<QLabel*>(QStringLiteral("noFavorites"));
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->text(), QStringLiteral("还没有收藏的功能，在\"更多功能\"中右键卡片即可收藏。"));
  EXPECT_NE(page_->findChild<QLabel*>(QStringLiteral("noActivities")), nullptr);
  EXPECT_EQ(page_->findChild<QLabel*>(QStringLiteral("usageCount"))->text(), QStringLiteral("3"));
  EXPECT_TRUE(page_->findChild<QLabel*>(QStringLiteral("versionText"))->text().contains(QStringLiteral("核心版本：core 1")));

  ActivityLogEntity written;
  written.module = "creature_template";
  written.actionType = ActivityActionType::create;
  written.entityName = "暴风城卫兵";
  written.createdAt = QDateTime::currentDateTime();
  ServiceLocator::instance().get<EventBus>().fire(EntityWrittenEvent(written));
  // Shown at once as waiting, then as stored once the log's writer stored it.
  ASSERT_TRUE(test::pumpUntil([&] {
    const auto* time = page_->findChild<QLabel*>(QStringLiteral("usageCount"));
    return time && time->text() == QStringLiteral("4");
  }));
  EXPECT_EQ(feedRows(page_), std::vector<QString>{QStringLiteral("新建 暴风城卫兵 | 生物 | 刚刚")});
  EXPECT_EQ(page_->findChild<QLabel*>(QStringLiteral("trendText"))->toolTip(), QStringLiteral("新建 暴风城卫兵 · 生物"));
  EXPECT_EQ(page_->findChild<QLabel*>(QStringLiteral("trendSource"))->text(), QStringLiteral("生物"));
  EXPECT_EQ(page_->findChild<QLabel*>(QStringLiteral("usageCount"))->text(), QStringLiteral("4"));
}

ActivityLogEntity written(std::string module, ActivityActionType action, std::string name, std::string key,
                          std::string token) {
  ActivityLogEntity entity{std::move(module), action, std::move(name), QDateTime::currentDateTime(), std::move(key),
                           std::move(token)};
  return entity;
}

// Each line says which editor or table wrote it and tells records of one name
// apart by their key; a key the name already ends with is not repeated.
TEST_F(DashboardPageTest, EachFeedLineNamesItsEditorAndItsRecord) {
  const struct {
    ActivityLogEntity entry;
    const char* line;
  } cases[] = {
      {written("pickpocketing_loot_template", ActivityActionType::create, "破损的短剑", "1/2589", "a1"),
       "新建 破损的短剑（编号 1/2589） | 偷窃掉落 | 刚刚"},
      {written("item_template", ActivityActionType::create, "破损的短剑", "2589", "a2"),
       "新建 破损的短剑（编号 2589） | 物品 | 刚刚"},
      {written("reference_loot_template", ActivityActionType::update, "Bloodstone", "10001/23077", "a3"),
       "更新 Bloodstone（编号 10001/23077） | 关联掉落 | 刚刚"},
      {written("dbc_achievement", ActivityActionType::copy, "影自霆寒1", "4521", "a4"),
       "复制 影自霆寒1（编号 4521） | 成就 | 刚刚"},
      {written("dbc_achievement", ActivityActionType::delete_, "影自霆寒1", "4520", "a5"),
       "删除 影自霆寒1（编号 4520） | 成就 | 刚刚"},
      {written("npc_vendor", ActivityActionType::create, "商人 66/2320/5", "66/2320/5", "a6"),
       "新建 商人 66/2320/5 | 商人 | 刚刚"},
      {written("creature_questitem", ActivityActionType::update, "任务物品 1/2", "1/2", "a7"),
       "更新 任务物品 1/2 | 生物任务物品 | 刚刚"},
      {written("gameobject_questitem", ActivityActionType::update, "任务物品 1/2", "1/2", "a8"),
       "更新 任务物品 1/2 | 游戏对象任务物品 | 刚刚"},
      {written("gossip_menu_option", ActivityActionType::delete_, "选项 21/1", "", "a9"),
       "删除 选项 21/1 | 对话选项 | 刚刚"},
      // A row stored before entries had keys, and a table no editor here names.
      {written("creature_template", ActivityActionType::update, "暴风城卫兵", "", ""), "更新 暴风城卫兵 | 生物 | 刚刚"},
      {written("some_new_table", ActivityActionType::update, "x", "7", "a10"), "更新 x（编号 7） | some_new_table | 刚刚"},
  };
  services_.features->features = {test::feature(1, "生物", "creatureTemplate")};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    services_.logs->rows = {c.entry};
    services_.logs->rows.front().stored = true;
    open();
    ASSERT_TRUE(loaded());
    EXPECT_EQ(feedRows(page_), std::vector<QString>{QString::fromUtf8(c.line)});
  }
}

// The feed shows an entry once the log's writer took it, marked as waiting
// until it is stored; one the writer gave up leaves the feed.
TEST_F(DashboardPageTest, AnEntryNotStoredYetIsMarkedUntilItIs) {
  services_.features->features = {test::feature(1, "生物", "creatureTemplate")};
  open();
  ASSERT_TRUE(loaded());
  auto& bus = ServiceLocator::instance().get<EventBus>();
  const auto entry = written("creature_template", ActivityActionType::delete_, "暴风城卫兵", "68", "t1");
  bus.fire(ActivityEntryEvent(entry, ActivityEntryEvent::State::waiting));
  ASSERT_TRUE(test::pumpUntil([&] { return feedRows(page_).size() == 1; }));
  EXPECT_EQ(feedRows(page_), std::vector<QString>{QStringLiteral("删除 暴风城卫兵（编号 68） | 生物 | 待写入")});
  EXPECT_EQ(page_->findChild<QLabel*>(QStringLiteral("usageCount"))->text(), QStringLiteral("0"));

  bus.fire(ActivityEntryEvent(entry, ActivityEntryEvent::State::stored));
  ASSERT_TRUE(test::pumpUntil([&] { return feedRows(page_).front().endsWith(QStringLiteral("刚刚")); }));
  EXPECT_EQ(feedRows(page_), std::vector<QString>{QStringLiteral("删除 暴风城卫兵（编号 68） | 生物 | 刚刚")});
  EXPECT_EQ(page_->findChild<QLabel*>(QStringLiteral("usageCount"))->text(), QStringLiteral("1"));
  // Told late that it waits: a stored entry stays stored.
  bus.fire(ActivityEntryEvent(entry, ActivityEntryEvent::State::waiting));
  const auto other = written("creature_template", ActivityActionType::update, "x", "1", "t2");
  bus.fire(ActivityEntryEvent(other, ActivityEntryEvent::State::waiting));
  bus.fire(ActivityEntryEvent(other, ActivityEntryEvent::State::refused));
  const auto last = written("creature_template", ActivityActionType::update, "y", "2", "t3");
  bus.fire(ActivityEntryEvent(last, ActivityEntryEvent::State::waiting));
  ASSERT_TRUE(test::pumpUntil([&] { return feedRows(page_).front().startsWith(QStringLiteral("更新 y")); }));
  EXPECT_EQ(feedRows(page_), (std::vector<QString>{QStringLiteral("更新 y（编号 2） | 生物 | 待写入"),
                                                   QStringLiteral("删除 暴风城卫兵（编号 68） | 生物 | 刚刚")}));
}

TEST_F(DashboardPageTest, AFailedLoadShowsTheErrorDialogOnce) {
  services_.versions->empty = true;
  open();
  QString shown;
  ASSERT_TRUE(test::pumpUntil([&] {
    for (auto* dialog : ZelkDialogPresenter::openDialogs(&window_)) shown = dialog->descriptionLabel()->text();
    return !shown.isEmpty();
  }));
  EXPECT_EQ(shown, QStringLiteral("加载仪表板数据失败：数据库操作失败，请检查后重试（详情：No record found）"));
  EXPECT_EQ(ZelkDialogPresenter::openDialogs(&window_).size(), 1);
  EXPECT_EQ(page_->findChild<QLabel*>(QStringLiteral("moduleCount"))->text(), QStringLiteral("0"));
}

TEST_F(DashboardPageTest, CardsCastTheirShadowOntoThePage) {
  services_.features->features = {test::feature(1, "生物", "creatureTemplate")};
  open();
  ASSERT_TRUE(loaded());
  Version* version = nullptr;
  for (auto* widget : page_->findChildren<QWidget*>()) {
    if (auto* found = dynamic_cast<Version*>(widget)) version = found;
  }
  ASSERT_NE(version, nullptr);
  QWidget* content = version->parentWidget();
  const QImage image = content->grab().toImage();
  const QColor page = QColor(image.pixel(2, 2));
  // Right of the card lies only the page margin, room for the shadow.
  const QRect box = version->geometry();
  const QColor shadow = QColor(image.pixel(box.right() + 3, box.center().y()));
  EXPECT_LT(shadow.lightness(), page.lightness()) << "no shadow beside the card";
  ASSERT_EQ(content->width() - 1 - box.right(), ZelkCard::kShadowReach);
  const QColor far = QColor(image.pixel(content->width() - 1, box.center().y()));
  EXPECT_EQ(far.lightness(), page.lightness()) << "the shadow reaches beyond its room";
  EXPECT_EQ(pixelAt(version, QPoint(version->width() / 2, version->height() - 4)), theme::surface().rgb());
}

}  // namespace
}  // namespace zelk
