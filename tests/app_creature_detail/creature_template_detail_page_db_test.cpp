// The creature detail page driven through its widgets (offscreen) against
// the server: twelve tabs keyed and enabled by the stored creature, a save
// through "保存" with its toast, a loot tab re-created for a changed loot id,
// the load failure dialog, and an entry and loot ids above the int range
// whose tabs list their rows.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <optional>
#include <string>
#include <vector>

#include "app_creature_detail/creature_detail_db.hpp"
#include "support/real_cases.hpp"
#include "page/creature/creature_equip_template_view.hpp"
#include "page/creature/creature_on_kill_reputation_view.hpp"
#include "page/creature/creature_quest_item_view.hpp"
#include "page/creature/creature_template_addon_view.hpp"
#include "page/creature/creature_template_resistance_view.hpp"
#include "page/creature/creature_template_detail_page.hpp"
#include "page/creature/creature_template_view.hpp"
#include "page/creature/npc_vendor_view.hpp"
#include "page/loot/loot_template_views.hpp"
#include "widget/dialog/dialog_util.hpp"
#include "widget/dialog/unsaved_changes.hpp"
#include "widget/dialog/zelk_dialog.hpp"
#include "widget/dialog/zelk_toast.hpp"
#include "widget/editor/refused_field.hpp"
#include "widget/locale/zelk_locale_picker.hpp"
#include "widget/zelk_tab.hpp"

namespace {

using namespace zelk;
using test::pumpUntil;

// Drives a real page inside a window that is shown for each test. A test opens a creature with
// open(), types through retype(), clicks the save button and polls with pumpUntil(), because
// loads, saves and tab switches finish through the event loop. Results are checked on both sides:
// in the widgets, toasts and page keys, and in the table by column(), scalar() or a checksum. The
// page lives in the window, so it must be destroyed first.
class CreatureTemplateDetailPageDbTest : public test::CreatureDetailDbTest {
 protected:
  void SetUp() override {
    CreatureDetailDbTest::SetUp();  // makes the application first
    window = std::make_unique<QWidget>();
    window->resize(1400, 900);
    window->show();
    // The tests look for toasts and dialogs under this window, so it has to be the root before a
    // page can report anything.
    DialogUtil::instance().setRootWindow(window.get());
  }
  void TearDown() override {
    // The page goes while its window still exists, and the root pointer is cleared before the base
    // class tears down what it set up.
    page.reset();
    DialogUtil::instance().setRootWindow(nullptr);
    CreatureDetailDbTest::TearDown();
  }

  // Opens the page for the entry and waits for its record.
  void open(std::optional<std::int64_t> entry) {
    page = std::make_unique<CreatureTemplateDetailPage>(entry, makeViewModel(), window.get());
    page->resize(1400, 900);
    page->show();
    // The record stays empty until the load ends. A null entry gets one too, holding the defaults
    // of a new creature; an entry that does not exist never does, so the test for that case builds
    // its page itself.
    ASSERT_TRUE(pumpUntil([&] { return page->viewModel().record.value().has_value(); }));
  }
  // Looked up on each call, since a changed page key replaces the widget. The result is null when
  // tab 0 has no main view at that moment.
  CreatureTemplateView* mainView() const { return dynamic_cast<CreatureTemplateView*>(page->tabPage(0)); }
  // Takes the form's field name, which can differ from the column: the field is "lootId" where the
  // column is "lootid".
  QLineEdit* input(const char* field) const { return mainView()->form().controlAs<QLineEdit>(field); }
  // insert() replaces the selection, so an empty text clears the field.
  void retype(const char* field, const QString& text) {
    QLineEdit* edit = input(field);
    edit->selectAll();
    edit->insert(text);
  }
  // Taps a tab and waits until its page is shown.
  void choose(int index) {
    // A switch still running is waited out first, so that the tap meets a settled tab bar.
    ASSERT_TRUE(pumpUntil([&] { return !page->tabs()->switching(); }));
    page->tabs()->handleTap(index);
    // The index alone does not say that the switch has ended, so both conditions are polled.
    // Callers read tabPage(index) right after this.
    ASSERT_TRUE(pumpUntil([&] { return page->tabs()->index() == index && !page->tabs()->switching(); }));
  }
  // The label the form shows over the entry.
  static QString entryLabel() {
    // Read from the sections that describe the form, so the expected refusals follow the label if
    // it is renamed. Without an "entry" row the result is an empty string.
    for (const auto& section : creatureTemplateSections()) {
      for (const auto& row : section.rows) {
        for (const auto& f : row) {
          if (f.field == "entry") return f.label;
        }
      }
    }
    return {};
  }
  // Matches the whole text among the toasts now visible in this window. An older toast with the
  // same text matches too, so a second save in one window needs another sign of success.
  bool toastShown(const QString& text) {
    return pumpUntil([&] { return ZelkToaster::visibleMessages(window.get()).contains(text); });
  }
  // A disabled tab item takes no taps and shows no click cursor.
  std::set<int> disabledTabs() const {
    std::set<int> out;
    for (int i = 0; i < CreatureTemplateDetailPage::kTabCount; ++i) {
      // The item's cursor is the only sign read here. For a new creature this gives 1 to 11, and
      // for a stored one the empty set.
      if (page->tabs()->tabItem(i)->cursor().shape() != Qt::PointingHandCursor) out.insert(i);
    }
    return out;
  }

  // Declared before the page, because members are destroyed in reverse order and the page must go
  // first.
  std::unique_ptr<QWidget> window;  // made in SetUp, after the application
  std::unique_ptr<CreatureTemplateDetailPage> page;
};

// Needs neither server nor widgets. A missing key, 0 and -5 all leave only tab 0 open, while 1 is
// the lowest key that enables the rest. With a count of 1 there is no tab beyond the first, so
// nothing is disabled even without a key.
TEST(CreatureTemplateDetailTabs, DisabledTabIndexesFollowTheStoredKey) {
  const std::set<int> children = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  const struct {
    std::optional<std::int64_t> key;
    int count;
    std::set<int> disabled;
  } cases[] = {
      {std::nullopt, 12, children}, {0, 12, children}, {-5, 12, children}, {1, 12, {}}, {std::nullopt, 1, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(creatureTemplateDisabledTabIndexes(c.key, c.count), c.disabled);
}

TEST(CreatureTemplateDetailTabs, RouteArgumentsCompareByTheCreatureAlone) {
  const CreatureTemplateDetailRouteArgs a{QStringLiteral("k"), 42};
  const CreatureTemplateDetailRouteArgs b{std::nullopt, 42};
  EXPECT_EQ(a, b);
  // The inner parentheses keep the comma between the braces from splitting the macro's argument in
  // two.
  EXPECT_FALSE(a == (CreatureTemplateDetailRouteArgs{std::nullopt, std::nullopt}));
  EXPECT_EQ(b.toString(), QStringLiteral("CreatureTemplateDetailRouteArgs{key: null, creatureTemplateKey: 42}"));
  EXPECT_EQ(CreatureTemplateDetailRouteArgs::fromRoute(a.route()), a);
  // Equality passes over the key, so the line above would hold even if the route had dropped it;
  // the key needs a check of its own.
  EXPECT_EQ(CreatureTemplateDetailRouteArgs::fromRoute(a.route()).key, QStringLiteral("k"));
  // A route without arguments must read back as no creature rather than as creature 0.
  EXPECT_EQ(CreatureTemplateDetailRouteArgs::fromRoute(Route(RouteName::CreatureTemplateDetailRoute))
                .creatureTemplateKey,
            std::nullopt);
  EXPECT_EQ(a.route().name(), RouteName::CreatureTemplateDetailRoute);
}

TEST_F(CreatureTemplateDetailPageDbTest, ANewCreatureOpensItsTabsOnceSaved) {
  open(std::nullopt);
  const auto& labels = CreatureTemplateDetailPage::tabLabels();
  EXPECT_EQ(labels.front(), QStringLiteral("生物模板"));
  EXPECT_EQ(labels.back(), QStringLiteral("剥皮掉落"));
  EXPECT_EQ(disabledTabs(), (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  // Page keys are built from what is stored: "null" stands for no creature yet, and the loot tab
  // carries the loot id, 0 by default, instead of the entry.
  EXPECT_EQ(page->pageKey(0), QStringLiteral("main-null"));
  EXPECT_EQ(page->pageKey(9), QStringLiteral("loot-0"));
  // Tapped directly, because choose() would wait for an index that must not come.
  page->tabs()->handleTap(3);
  EXPECT_EQ(page->tabs()->index(), 0) << "a disabled tab does nothing";
  ASSERT_NE(mainView(), nullptr);
  for (ZelkLocaleControl* picker : mainView()->form().localePickers()) EXPECT_FALSE(picker->button()->isEnabled());

  // Taken before the save: it is the entry the view model proposed, and the row and the new page
  // keys are looked up by it afterwards.
  const std::string entry = input("entry")->text().toStdString();
  retype("name", QStringLiteral("新生物"));
  QTest::mouseClick(mainView()->saveButton(), Qt::LeftButton);
  ASSERT_TRUE(toastShown(QStringLiteral("模板数据已保存")));
  EXPECT_EQ(column("name", std::stoll(entry)), "新生物");
  // "main-null" has become "main-" and the entry, and this change of key is what makes the page
  // build a new main form.
  EXPECT_EQ(page->pageKey(0), QString::fromStdString("main-" + entry));
  EXPECT_EQ(page->pageKey(1), QString::fromStdString("addon-" + entry));
  EXPECT_TRUE(disabledTabs().empty());
  // The main form was re-created for the stored creature, with the typed values.
  ASSERT_TRUE(pumpUntil([&] { return mainView() && mainView()->isVisible(); }));
  EXPECT_EQ(input("name")->text(), QStringLiteral("新生物"));
  for (ZelkLocaleControl* picker : mainView()->form().localePickers()) EXPECT_TRUE(picker->button()->isEnabled());
}

TEST_F(CreatureTemplateDetailPageDbTest, AnOpenedCreatureFillsTheFormBuiltWhileItLoaded) {
  // open() would return only after the load, and the checks below need the moment before it.
  page = std::make_unique<CreatureTemplateDetailPage>(3, makeViewModel(), window.get());
  page->resize(1400, 900);
  page->show();
  EXPECT_EQ(page->pageKey(0), QStringLiteral("main-3")) << "keyed by the creature being opened from the start";
  // A QPointer turns null when its widget is destroyed, so a form replaced during the load cannot
  // pass the comparison by reusing the old address.
  const QPointer<QWidget> before = page->tabPage(0);
  ASSERT_FALSE(before.isNull());
  ASSERT_TRUE(pumpUntil([&] { return page->viewModel().record.value().has_value(); }));
  EXPECT_EQ(page->tabPage(0), before.data()) << "the load fills the form built meanwhile, it does not make another";
  EXPECT_EQ(page->pageKey(0), QStringLiteral("main-3"));
  EXPECT_EQ(input("entry")->text(), QStringLiteral("3"));
  for (ZelkLocaleControl* picker : mainView()->form().localePickers()) EXPECT_TRUE(picker->button()->isEnabled());
}

// A tab is rebuilt when its own key changes. Saving loot id 5 turns "loot-3" into "loot-5", while
// "addon-3" and "main-3" stay and must keep their widgets.
TEST_F(CreatureTemplateDetailPageDbTest, ASavedLootIdRecreatesOnlyItsLootTab) {
  open(3);  // lootid 3, pickpocketloot 3, skinloot 0
  EXPECT_TRUE(disabledTabs().empty());
  EXPECT_EQ(page->pageKey(0), QStringLiteral("main-3"));
  EXPECT_EQ(page->pageKey(1), QStringLiteral("addon-3"));
  EXPECT_EQ(page->pageKey(9), QStringLiteral("loot-3"));
  EXPECT_EQ(page->pageKey(10), QStringLiteral("pickpocket-3"));
  EXPECT_EQ(page->pageKey(11), QStringLiteral("skinning-0"));
  EXPECT_EQ(page->tabPage(9), nullptr) << "a tab never shown is not built";
  // Both tabs have to be shown once to have a widget to compare, then tab 0 comes back because the
  // save button is on it.
  choose(9);
  QWidget* loot = page->tabPage(9);
  choose(1);
  QWidget* addon = page->tabPage(1);
  choose(0);
  QWidget* main = page->tabPage(0);
  ASSERT_NE(loot, nullptr);
  ASSERT_NE(addon, nullptr);

  retype("lootId", QStringLiteral("5"));
  QTest::mouseClick(mainView()->saveButton(), Qt::LeftButton);
  ASSERT_TRUE(toastShown(QStringLiteral("模板数据已保存")));
  EXPECT_EQ(column("lootid", 3), "5");
  EXPECT_EQ(page->pageKey(9), QStringLiteral("loot-5"));
  EXPECT_NE(page->tabPage(9), loot);
  EXPECT_EQ(page->tabPage(1), addon);
  EXPECT_EQ(page->tabPage(0), main) << "the stored key did not change";
}

TEST_F(CreatureTemplateDetailPageDbTest, AFailedSaveShowsItsReasonAndKeepsTheInput) {
  open(3);
  // Compared only after both refusals, so it shows that neither of them wrote a row.
  const std::string before = checksum("creature_template");
  retype("minLevel", QStringLiteral("300"));
  QTest::mouseClick(mainView()->saveButton(), Qt::LeftButton);
  ASSERT_TRUE(toastShown(QStringLiteral("「最低等级」的值超出允许范围，请检查后重试")));
  EXPECT_EQ(input("minLevel")->text(), QStringLiteral("300"));
  EXPECT_TRUE(mainView()->saveButton()->isEnabled());
  // Moved onto a taken entry: the refusal names the field and the entry typed, and marks the field.
  retype("entry", QStringLiteral("6"));
  // The level goes back to an accepted value, which leaves the taken entry as the only reason for
  // the second refusal.
  retype("minLevel", QStringLiteral("3"));
  QTest::mouseClick(mainView()->saveButton(), Qt::LeftButton);
  ASSERT_TRUE(toastShown(QStringLiteral("相同主键的记录已存在：「%1」6 已被占用，请换一个值后重试").arg(entryLabel())));
  EXPECT_EQ(checksum("creature_template"), before);
  // findChild() searches the whole tree below the window, so the mark is found whichever widget is
  // its parent.
  auto* mark = window->findChild<RefusedFieldMark*>();
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->control(), input("entry"));
  EXPECT_EQ(input("entry")->text(), QStringLiteral("6"));
}

// A new creature whose typed entry is taken is refused alike.
TEST_F(CreatureTemplateDetailPageDbTest, ANewCreatureOnATakenEntryNamesAndMarksTheEntry) {
  open(std::nullopt);
  const std::string before = checksum("creature_template");
  // Replaces the free entry the form proposed with one that the table already holds.
  retype("entry", QStringLiteral("3"));
  retype("name", QStringLiteral("新生物"));
  QTest::mouseClick(mainView()->saveButton(), Qt::LeftButton);
  ASSERT_TRUE(toastShown(QStringLiteral("相同主键的记录已存在：「%1」3 已被占用，请换一个值后重试").arg(entryLabel())));
  EXPECT_EQ(checksum("creature_template"), before);
  auto* mark = window->findChild<RefusedFieldMark*>();
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->control(), input("entry"));
}

// A nullable column's number emptied after it held one is stored as NULL, never 0.
TEST_F(CreatureTemplateDetailPageDbTest, AnEmptiedNullableNumberIsStoredAsNull) {
  // The column must hold a number first; had it been NULL from the start, the NULL found after the
  // save would prove nothing.
  exec("UPDATE " + table("creature_template") + " SET VerifiedBuild = 12340 WHERE entry = 3");
  open(3);
  EXPECT_EQ(input("verifiedBuild")->text(), QStringLiteral("12340"));
  retype("verifiedBuild", QString());
  QTest::mouseClick(mainView()->saveButton(), Qt::LeftButton);
  ASSERT_TRUE(toastShown(QStringLiteral("模板数据已保存")));
  // column() gives the text "NULL" for a null, which keeps it apart from a stored "0".
  EXPECT_EQ(column("VerifiedBuild", 3), "NULL");
  retype("verifiedBuild", QStringLiteral("0"));
  QTest::mouseClick(mainView()->saveButton(), Qt::LeftButton);
  // The toast of the first save has the same text and may still be visible, so the column itself
  // is polled for the second one.
  ASSERT_TRUE(pumpUntil([&] { return column("VerifiedBuild", 3) == "0"; })) << "a typed 0 is 0";
}

// An emptied number of a NOT NULL column is refused by its label and marked, not stored as 0.
TEST_F(CreatureTemplateDetailPageDbTest, AnEmptiedNumberIsRefusedByItsLabelAndMarked) {
  open(3);
  const std::string before = checksum("creature_template");
  retype("minGold", QString());
  QTest::mouseClick(mainView()->saveButton(), Qt::LeftButton);
  ASSERT_TRUE(toastShown(QStringLiteral("「最小金钱掉落」不能为空，请检查后重试")));
  EXPECT_EQ(checksum("creature_template"), before);
  auto* mark = window->findChild<RefusedFieldMark*>();
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->control(), input("minGold"));
  // The refused field stays empty; neither a 0 nor the old amount is put back.
  EXPECT_EQ(input("minGold")->text(), QString());
}

// Every FLOAT field of the form over the reals that go wrong (the largest float, the smallest normal and
// denormal, seven to nine digits, the exponent forms, -0.0): each shows in a text its input keeps, the
// creature opens unchanged, and an untouched save and one after a digit typed and deleted again in every
// field write each value back bit for bit (MariaDB's -0.0 is its stored 0).
TEST_F(CreatureTemplateDetailPageDbTest, EveryRealShowsAsItsInputKeepsItAndIsSavedBackBitForBit) {
  // Form field and column in pairs. The position matters: field k takes value k modulo the number
  // of values, and the write, the check of the texts and the check of the stored bits all repeat
  // that rule. With 10 values, for example, field 10 would take value 0 again.
  const std::vector<std::pair<const char*, const char*>> fields = {
      {"armorModifier", "ArmorModifier"},   {"baseVariance", "BaseVariance"},
      {"damageModifier", "DamageModifier"}, {"detectionRange", "detection_range"},
      {"experienceModifier", "ExperienceModifier"}, {"healthModifier", "HealthModifier"},
      {"hoverHeight", "HoverHeight"},       {"manaModifier", "ManaModifier"},
      {"rangeVariance", "RangeVariance"},   {"speedFlight", "speed_flight"},
      {"speedRun", "speed_run"},            {"speedSwim", "speed_swim"},
      {"speedWalk", "speed_walk"}};
  std::vector<test::RealCase> floats;
  // These columns are FLOAT, so the cases meant for doubles are left out.
  for (const auto& c : test::realCases()) {
    if (c.isFloat) floats.push_back(c);
  }
  // The two servers keep a negative zero differently, so the expected text and bits depend on
  // which one is connected.
  const bool mysql = test::onMysql();
  std::string set;
  for (std::size_t k = 0; k < fields.size(); ++k) {
    // Builds one SET list, "`ArmorModifier` = x, `BaseVariance` = y" and so on; only the first
    // item goes without a comma.
    set += std::string(k ? ", `" : "`") + fields[k].second + "` = " + test::realLiteral(floats[k % floats.size()].value);
  }
  // Written by SQL before the page opens, so the form first meets these values as the server
  // returns them and not as something typed.
  exec("UPDATE " + table("creature_template") + " SET " + set + " WHERE entry = 3");
  open(3);
  for (std::size_t k = 0; k < fields.size(); ++k) {
    ASSERT_NE(input(fields[k].first), nullptr) << fields[k].first;
    const auto& c = floats[k % floats.size()];
    EXPECT_EQ(input(fields[k].first)->text().toStdString(), test::shownAsStored(mysql, c))
        << fields[k].first << ", " << c.name;
  }
  // A text that lost digits on the way into the input would already count as an edit here.
  EXPECT_FALSE(hasUnsavedChanges(page.get()));
  auto expectStored = [&](const char* when) {
    for (std::size_t k = 0; k < fields.size(); ++k) {
      const auto& c = floats[k % floats.size()];
      // The server shortens a FLOAT when it prints it, so the column is widened to DOUBLE first,
      // which is exact and prints enough digits to get the value back.
      const double stored = test::realOfText(std::optional<std::string>(
          scalar(std::string("SELECT CAST(`") + fields[k].second + "` AS DOUBLE) FROM " + table("creature_template") +
                 " WHERE entry = 3")));
      // Compared as bits because == takes 0.0 and -0.0 for equal.
      EXPECT_EQ(test::bitsOf(stored), test::bitsOf(test::storedBy(mysql, c.value)))
          << when << ": " << fields[k].second << ", " << c.name << ", " << stored;
    }
  };
  // Goes straight to the view model, and a null failure means that the save succeeded.
  EXPECT_EQ(test::failureOf(page->viewModel().persist()), nullptr);
  expectStored("untouched");
  for (const auto& field : fields) {
    QLineEdit* edit = input(field.first);
    edit->setFocus();
    // Clears any selection and puts the cursor last, so the 5 is added and Backspace removes just
    // that digit: "20" becomes "205" and then "20" again.
    edit->end(false);
    QTest::keyClick(edit, Qt::Key_5);
    QTest::keyClick(edit, Qt::Key_Backspace);
  }
  EXPECT_FALSE(hasUnsavedChanges(page.get()));
  EXPECT_EQ(test::failureOf(page->viewModel().persist()), nullptr);
  expectStored("a digit typed and deleted");

  // A zero whose sign alone changed is a change, written where the server keeps it.
  retype("speedWalk", QStringLiteral("0"));
  // Stores a plain 0 first, so that the next text differs from the stored value in nothing but its
  // sign.
  EXPECT_EQ(test::failureOf(page->viewModel().persist()), nullptr);
  retype("speedWalk", QStringLiteral("-0"));
  EXPECT_EQ(test::failureOf(page->viewModel().persist()), nullptr);
  const double walk = test::realOfText(
      std::optional<std::string>(scalar("SELECT CAST(speed_walk AS DOUBLE) FROM " + table("creature_template") + " WHERE entry = 3")));
  EXPECT_EQ(test::bitsOf(walk), test::bitsOf(test::storedBy(mysql, -0.0))) << walk;
}

// A FLOAT field typed over with a text the forms show (the largest float, the smallest denormal, the
// other zero): a change that leaving asks about, saved through 保存 as the float the text stands for,
// bit for bit, where it was refused as the double above the largest float.
TEST_F(CreatureTemplateDetailPageDbTest, ARealTypedAsTheFormShowsItIsAChangeSavedAsThatFloat) {
  const bool mysql = test::onMysql();
  // Reads a column of entry 3 widened to DOUBLE, for the same exactness as in the test above.
  const auto stored = [&](const char* column) {
    const std::string sql = std::string("SELECT CAST(`") + column + "` AS DOUBLE) FROM " + table("creature_template") +
                            " WHERE entry = 3";
    return test::realOfText(std::optional<std::string>(scalar(sql)));
  };
  for (const auto& c : test::typedOverCases()) {
    // MariaDB keeps no -0 to type 0 over.
    if (test::bitsOf(test::storedBy(mysql, c.before)) == test::bitsOf(test::storedBy(mysql, c.value))) continue;
    // Both columns start from the same earlier value and later get the same typed text, so one
    // save covers two fields per case.
    exec("UPDATE " + table("creature_template") + " SET speed_walk = " + test::realLiteral(c.before) +
         ", HoverHeight = " + test::realLiteral(c.before) + " WHERE entry = 3");
    // A window of its own: the toast of the case before is no answer.
    page.reset();
    window = std::make_unique<QWidget>();
    window->resize(1400, 900);
    window->show();
    // The assignment above destroyed the window registered before, so the new one must take its
    // place before a page is opened in it.
    DialogUtil::instance().setRootWindow(window.get());
    open(3);
    retype("speedWalk", QString::fromUtf8(c.typed));
    retype("hoverHeight", QString::fromUtf8(c.typed));
    // Asked before the save, since a typed text that was read as the old value would leave nothing
    // to write.
    EXPECT_TRUE(hasUnsavedChanges(page.get())) << c.name;
    QTest::mouseClick(mainView()->saveButton(), Qt::LeftButton);
    ASSERT_TRUE(toastShown(QStringLiteral("模板数据已保存")))
        << c.name << ": " << ZelkToaster::visibleMessages(window.get()).join(QStringLiteral(" | ")).toStdString();
    for (const char* column : {"speed_walk", "HoverHeight"}) {
      EXPECT_EQ(test::bitsOf(stored(column)), test::bitsOf(test::storedBy(mysql, c.value)))
          << c.name << ", " << column << ": " << stored(column);
    }
    // After the save the stored values are the new baseline, so the typed text may no longer count
    // as a change.
    EXPECT_FALSE(hasUnsavedChanges(page.get())) << c.name;
  }
}

TEST_F(CreatureTemplateDetailPageDbTest, AMissingCreatureShowsTheLoadFailure) {
  // No record will ever arrive for this entry, so open() would time out; the test waits for the
  // dialog instead.
  page = std::make_unique<CreatureTemplateDetailPage>(99999, makeViewModel(), window.get());
  page->show();
  ASSERT_TRUE(pumpUntil([&] { return !ZelkDialogPresenter::openDialogs(window.get()).isEmpty(); }));
  // The dialog may hold several labels, so one with exactly this text is enough.
  bool found = false;
  for (QLabel* label : ZelkDialogPresenter::openDialogs(window.get()).back()->findChildren<QLabel*>()) {
    found = found || label->text() == QStringLiteral("加载失败：记录不存在，可能已被其他操作修改或删除");
  }
  EXPECT_TRUE(found);
  // The page was given an entry, yet its tabs stay disabled: they follow the creature that was
  // loaded, not the one asked for.
  EXPECT_EQ(disabledTabs(), (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

TEST_F(CreatureTemplateDetailPageDbTest, AnEntryAndLootIdAboveTheIntRangeLinkTheirTabs) {
  // Above the int limit of 2,147,483,647 but within an unsigned 32-bit column. Narrowed to int
  // anywhere on the way, it would turn into -1,294,967,296 and find no rows.
  constexpr std::int64_t kBig = 3'000'000'000;
  const std::string big = std::to_string(kBig);
  // The row is copied, given its new key in the copy and inserted again, so no list of columns is
  // needed. The pickpocket id is not changed, which is why tab 10 is absent from the cases below.
  exec("CREATE TEMPORARY TABLE " + table("big_creature") + " AS SELECT * FROM " + table("creature_template") + " WHERE entry = 3");
  exec("UPDATE " + table("big_creature") + " SET entry = " + big + ", lootid = " + big + ", skinloot = " + big);
  exec("INSERT INTO " + table("creature_template") + " SELECT * FROM " + table("big_creature"));

  // Each tab's table gets the rows of its first stored link again under the big key. The spell and
  // trainer tabs are left out: their names come from client tables this suite does not provide.
  const struct {
    int tab;
    const char* prefix;
    const char* table;
    const char* column;
    // True where the tab edits a single row and exposes its stored key; the others expose a list
    // of items.
    bool oneRow;
  } cases[] = {
      {1, "addon-", "creature_template_addon", "entry", true},
      {2, "reputation-", "creature_onkill_reputation", "creature_id", true},
      {3, "resistance-", "creature_template_resistance", "CreatureID", false},
      {5, "equip-", "creature_equip_template", "CreatureID", false},
      {6, "quest-item-", "creature_questitem", "CreatureEntry", false},
      {7, "vendor-", "npc_vendor", "entry", false},
      {9, "loot-", "creature_loot_template", "Entry", false},
      {11, "skinning-", "skinning_loot_template", "Entry", false},
  };
  // The expected number comes from the server, so the test does not depend on how many rows the
  // source key has.
  const auto rowsOf = [&](const std::string& name, const std::string& column) {
    return std::size_t(std::stoll(scalar("SELECT COUNT(*) FROM " + table(name) + " WHERE " + column + " = " + big)));
  };
  for (const auto& c : cases) {
    const std::string copy = table(std::string("big_") + c.table);
    // Has to come first, as the queries below read the table it provides.
    scratch_->copyWorldTable(c.table);
    // The lowest key present serves as the source. All of its rows are copied, so a vendor with
    // several items gives a list of several.
    const std::string source = scalar("SELECT MIN(" + std::string(c.column) + ") FROM " + table(c.table));
    exec("CREATE TEMPORARY TABLE " + copy + " AS SELECT * FROM " + table(c.table) + " WHERE " + c.column + " = " + source);
    exec("UPDATE " + copy + " SET " + c.column + " = " + big);
    exec("INSERT INTO " + table(c.table) + " SELECT * FROM " + copy);
    // Without a row under the big key, an empty list would pass the checks further down.
    ASSERT_GT(rowsOf(c.table, c.column), 0u) << c.table;
  }

  open(kBig);
  for (const auto& c : cases) {
    // Names the table in failures, including those raised inside choose(), where the case is not
    // visible.
    SCOPED_TRACE(c.table);
    // For the vendor tab this is "vendor-3000000000".
    EXPECT_EQ(page->pageKey(c.tab), QString::fromLatin1(c.prefix) + QString::fromStdString(big));
    choose(c.tab);
    QWidget* tab = page->tabPage(c.tab);
    if (c.oneRow) {
      // Null for a tab of any other type, so a wrong widget ends in a failed wait and not in a
      // null pointer being used.
      const auto storedKey = [&]() -> std::optional<std::int64_t> {
        if (auto* addon = dynamic_cast<CreatureTemplateAddonView*>(tab)) return addon->viewModel().storedKey.value();
        if (auto* reputation = dynamic_cast<CreatureOnKillReputationView*>(tab)) {
          return reputation->viewModel().storedKey.value();
        }
        return std::nullopt;
      };
      EXPECT_TRUE(pumpUntil([&] { return storedKey() == kBig; }));
      continue;
    }
    // Null means that the tab is none of the list views known here, while an empty vector is a
    // list that has no rows yet.
    const auto listed = [&]() -> std::optional<std::vector<std::int64_t>> {
      // The row types name their link differently (creatureID, creatureEntry, entry), so each
      // caller passes the way to read it.
      const auto links = [](const auto& items, auto link) {
        std::vector<std::int64_t> out;
        for (const auto& row : items) out.push_back(link(row));
        return out;
      };
      if (auto* v = dynamic_cast<CreatureTemplateResistanceView*>(tab)) {
        return links(v->viewModel().items.value(), [](const auto& r) { return r.creatureID; });
      }
      if (auto* v = dynamic_cast<CreatureEquipTemplateView*>(tab)) {
        return links(v->viewModel().items.value(), [](const auto& r) { return r.creatureID; });
      }
      if (auto* v = dynamic_cast<CreatureQuestItemView*>(tab)) {
        return links(v->viewModel().items.value(), [](const auto& r) { return r.creatureEntry; });
      }
      if (auto* v = dynamic_cast<NpcVendorView*>(tab)) {
        return links(v->viewModel().items.value(), [](const auto& r) { return r.entry; });
      }
      if (auto* v = dynamic_cast<CreatureLootTemplateView*>(tab)) {
        return links(v->viewModel().items.value(), [](const auto& r) { return r.entry; });
      }
      if (auto* v = dynamic_cast<SkinningLootTemplateView*>(tab)) {
        return links(v->viewModel().items.value(), [](const auto& r) { return r.entry; });
      }
      return std::nullopt;
    };
    // Guards the lines below, which dereference the result.
    ASSERT_TRUE(listed().has_value());
    EXPECT_TRUE(pumpUntil([&] { return listed()->size() == rowsOf(c.table, c.column); }));
    // Every listed row must carry the big key. The round brackets matter: they make size() copies
    // of it, where braces would make a list of two numbers.
    EXPECT_EQ(*listed(), std::vector<std::int64_t>(listed()->size(), kBig));
  }
}

}  // namespace
