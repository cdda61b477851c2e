// The player creation and reference loot pages offscreen against the server:
// the detail page's tabs disabled while the row is new and each child tab
// showing its rows and opening its dialog, a save that moves the row and
// relinks the tabs, the edit dialogs' save buttons, a failed save shown on the
// open dialog's error line, the list's cells, and the routes with their
// composite keys.
#include <gtest/gtest.h>

#include <set>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app_player_create_editor/player_create_db.hpp"
#include "di/registration.hpp"
#include "di/subsystem_registration.hpp"
#include "page/loot/reference_loot_template_detail_page.hpp"
#include "page/loot/reference_loot_template_list_page.hpp"
#include "page/player_create/player_create_info_child_views.hpp"
#include "page/player_create/player_create_info_detail_page.hpp"
#include "page/player_create/player_create_info_list_page.hpp"
#include "page/player_create/player_create_info_view.hpp"
#include "router/route_pages.hpp"
#include "support/children_of_class.hpp"
#include "support/form_check.hpp"
#include "support/qt_wait.hpp"
#include "widget/dialog/dialog_util.hpp"
#include "widget/dialog/zelk_dialog.hpp"
#include "widget/dialog/zelk_toast.hpp"
#include "widget/editor/refused_field.hpp"
#include "widget/zelk_form_item.hpp"
#include "widget/zelk_header.hpp"
#include "widget/zelk_tab.hpp"

namespace {

using namespace zelk;
using test::pumpUntil;
using Key = PlayerCreateInfoKey;

// Builds the real pages in an offscreen window, works their buttons, fields and tabs, and checks
// the result in cells, dialog texts, view model signals and the tables themselves. Loading and
// saving finish through the event loop, so a step that depends on them waits with pumpUntil before
// anything is read. The tab helpers work on the page member, so open has to run before choose, tab
// or disabledTabs. Dialogs and toasts are looked up on the window member, which SetUp also makes
// the root window of DialogUtil.
class PlayerCreatePageUiTest : public test::PlayerCreateDbTest {
 protected:
  // The base set-up runs first, since the pages need its tables and connection. Repositories are
  // registered before view models, for both the player creation and the loot pages.
  void SetUp() override {
    PlayerCreateDbTest::SetUp();
    for (const auto group : {di::Group::Repositories, di::Group::InteractionViewModels}) {
      registerPlayerCreateServices(ServiceLocator::instance(), group);
      registerLootServices(ServiceLocator::instance(), group);
    }
    // The pages are built without a bus argument, so the fixture's own bus is put into the
    // locator.
    ServiceLocator::instance().registerSingleton(bus);
    window = std::make_unique<QWidget>();
    window->resize(1400, 900);
    window->show();
    DialogUtil::instance().setRootWindow(window.get());
  }
  // The window is the page's Qt parent and would delete it as a child. The page therefore goes
  // first; the other way round its unique_ptr would delete it a second time. DialogUtil outlives
  // the test, so its pointer to the window is cleared.
  void TearDown() override {
    page.reset();
    window.reset();
    DialogUtil::instance().setRootWindow(nullptr);
    PlayerCreateDbTest::TearDown();
  }

  // An empty key opens the page for a new row, which also gets a record, so the same wait serves
  // both cases. ASSERT_TRUE needs a void function, and a failure in it leaves this helper only,
  // not the calling test.
  void open(std::optional<Key> key) {
    page = std::make_unique<PlayerCreateInfoDetailPage>(key, window.get());
    page->resize(1400, 900);
    page->show();
    ASSERT_TRUE(pumpUntil([&] { return page->viewModel().record.value().has_value(); }));
  }
  // A tap is made only when no earlier switch is running. Afterwards both the index and the end of
  // the switch are awaited, so the caller finds the tab settled.
  void choose(int index) {
    ASSERT_TRUE(pumpUntil([&] { return !page->tabs()->switching(); }));
    page->tabs()->handleTap(index);
    ASSERT_TRUE(pumpUntil([&] { return page->tabs()->index() == index && !page->tabs()->switching(); }));
  }
  // A tab counts as disabled when its cursor is not the pointing hand, the visible sign the tab
  // item gives.
  std::set<int> disabledTabs() const {
    std::set<int> out;
    for (int i = 0; i < PlayerCreateInfoDetailPage::kTabCount; ++i) {
      if (page->tabs()->tabItem(i)->cursor().shape() != Qt::PointingHandCursor) out.insert(i);
    }
    return out;
  }
  // The cast gives null when the page at that index is of another type.
  template <class View>
  View* tab(int index) const {
    return dynamic_cast<View*>(page->tabPage(index));
  }
  // Gives true as soon as the text is among the visible messages, and false when the wait runs
  // out.
  bool toastShown(const QString& text) {
    return pumpUntil([&] { return ZelkToaster::visibleMessages(window.get()).contains(text); });
  }

  // Declared before the page so that it is destroyed after it, the same order TearDown keeps.
  std::unique_ptr<QWidget> window;
  std::unique_ptr<PlayerCreateInfoDetailPage> page;
};

// The two rows are added before the page opens. The item row has race 1 and class 0, the spell row
// race mask 0 and class mask 1; both must appear under (1, 1), so a 0 does not shut a pair out.
TEST_F(PlayerCreatePageUiTest, EachChildTabShowsTheRowsOfTheStoredRaceAndClass) {
  exec("INSERT INTO " + table("playercreateinfo_item") + " VALUES (1, 0, 6948, 1, 'hearthstone')");
  exec("INSERT INTO " + table("playercreateinfo_spell_custom") + " VALUES (0, 1, 668, NULL)");
  open(Key{1, 1});
  EXPECT_TRUE(disabledTabs().empty());

  choose(1);
  auto* actions = tab<PlayerCreateInfoActionView>(1);
  ASSERT_NE(actions, nullptr);
  ASSERT_TRUE(pumpUntil([&] { return actions->table()->dataRowCount() == 5; }));
  EXPECT_EQ(actions->table()->cellAt(0, 0).text, "72");

  choose(2);
  auto* items = tab<PlayerCreateInfoItemView>(2);
  ASSERT_TRUE(pumpUntil([&] { return items->table()->dataRowCount() == 1; }));
  EXPECT_EQ(items->table()->cellAt(0, 0).text, "人类");
  EXPECT_EQ(items->table()->cellAt(0, 1).text, "0");
  EXPECT_EQ(items->table()->cellAt(0, 4).text, "hearthstone");

  choose(3);
  auto* skills = tab<PlayerCreateInfoSkillView>(3);
  ASSERT_TRUE(pumpUntil([&] { return skills->table()->dataRowCount() > 0; }));
  EXPECT_EQ(skills->table()->cellAt(0, 0).text, "0");

  choose(4);
  auto* custom = tab<PlayerCreateInfoSpellCustomView>(4);
  ASSERT_TRUE(pumpUntil([&] { return custom->table()->dataRowCount() == 1; }));
  // Class mask 1 is bit 0, so class 1, shown by its name.
  EXPECT_EQ(custom->table()->cellAt(0, 1).text, "战士");

  choose(5);
  auto* casts = tab<PlayerCreateInfoCastSpellView>(5);
  ASSERT_TRUE(pumpUntil([&] { return casts->table()->dataRowCount() == 1; }));
  EXPECT_EQ(casts->table()->cellAt(0, 2).text, "2457");
  EXPECT_EQ(casts->table()->cellAt(0, 3).text, "Warrior - Battle Stance");
}

// Follows one page from a new row to a stored one and then to a moved one, with the child tab
// already open when the key changes.
TEST_F(PlayerCreatePageUiTest, ANewRowKeepsItsTabsDisabledUntilStoredAndAMoveRelinksThem) {
  open(std::nullopt);
  EXPECT_EQ(disabledTabs(), (std::set<int>{1, 2, 3, 4, 5}));
  // The fixture has no row of race 9, so the pair is free. The button is clicked instead of
  // calling the view model, which brings the page's own wiring into the test.
  page->viewModel().raceController().init(9);
  page->viewModel().classController().init(9);
  auto* form = tab<PlayerCreateInfoView>(0);
  ASSERT_NE(form, nullptr);
  form->saveButton()->click();
  ASSERT_TRUE(toastShown(QStringLiteral("保存成功")));
  EXPECT_TRUE(disabledTabs().empty());
  EXPECT_EQ(count("playercreateinfo", "race = 9 AND class = 9"), "1");

  choose(1);
  auto* actions = tab<PlayerCreateInfoActionView>(1);
  ASSERT_TRUE(pumpUntil([&] { return actions->viewModel().linkKey.value() == Key{9, 9}; }));
  EXPECT_TRUE(actions->createButton()->isEnabled());

  // Moving the row to the free pair (9, 3) relinks the open tab.
  choose(0);
  page->viewModel().raceController().init(9);
  page->viewModel().classController().init(3);
  // The form pointer was taken before the tabs were switched, so the page has to keep the same
  // widget alive behind the other tabs.
  form->saveButton()->click();
  ASSERT_TRUE(pumpUntil([&] { return actions->viewModel().linkKey.value() == Key{9, 3}; }));
  // The new link key can be seen before its rows are loaded; a total read too early could still
  // belong to (9, 9).
  ASSERT_TRUE(pumpUntil([&] { return !actions->viewModel().loading.value(); }));
  EXPECT_EQ(std::to_string(actions->viewModel().total.value()),
            count("playercreateinfo_action", "race = 9 AND class = 3"));
}

// Goes through the dialogs one after another on a single page: the action dialog, an edit dialog
// for each other child tab, then a refused new skill. Each part has to close its dialog before the
// next begins.
TEST_F(PlayerCreatePageUiTest, DialogsOfTheTabsAndTheMaskTabsErrorLine) {
  exec("INSERT INTO " + table("playercreateinfo_item") + " VALUES (1, 1, 6948, 1, 'hearthstone')");
  exec("INSERT INTO " + table("playercreateinfo_spell_custom") + " VALUES (0, 1, 668, NULL)");
  open(Key{1, 1});
  choose(1);
  auto* actions = tab<PlayerCreateInfoActionView>(1);
  ASSERT_TRUE(pumpUntil([&] { return actions->table()->dataRowCount() == 5; }));
  actions->showCreateDialog();
  ASSERT_TRUE(pumpUntil([&] { return actions->rowDialog() != nullptr; }));
  EXPECT_EQ(actions->rowDialog()->titleLabel()->text(), "新增动作");
  // The action input follows the type; the number stays.
  auto* input = actions->rowDialog()->findChild<QWidget*>(QStringLiteral("actionInput"));
  ASSERT_NE(input, nullptr);
  actions->viewModel().actionController().init(6603);
  actions->viewModel().typeController().init(64);
  // Looked up again by name after the type change, now as a line edit, because a pointer from
  // before the change may no longer be the current input. The upper limit 16777215 is 2^24 - 1,
  // the largest 24-bit number.
  auto* number = actions->rowDialog()->findChild<QLineEdit*>(QStringLiteral("actionInput"));
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(number->placeholderText(), "action (0..16777215)");
  EXPECT_EQ(number->text(), "6603");
  // The two race-and-class tabs report a failed save in the error dialog, so their dialogs have no line.
  EXPECT_EQ(actions->rowDialog()->findChild<ZelkInlineError*>(QStringLiteral("rowDialogError")), nullptr);
  // The dialog holds typed values: leaving it asks first, and "放弃" lets it go.
  actions->rowDialog()->findChild<QPushButton*>(QStringLiteral("rowDialogCancel"))->click();
  ZelkDialog* question = nullptr;
  // The row dialog is open on the same window as the question, so the question is picked out by
  // its title.
  ASSERT_TRUE(pumpUntil([&] {
    for (ZelkDialog* open : ZelkDialogPresenter::openDialogs(window.get())) {
      if (open->titleLabel()->text() == QStringLiteral("放弃未保存的修改？")) question = open;
    }
    return question != nullptr;
  }));
  question->findChild<QPushButton*>(QStringLiteral("confirmAccept"))->click();
  ASSERT_TRUE(pumpUntil([&] { return actions->rowDialog() == nullptr; }));

  // The edit dialog of each tab: its title and its save button, which says "保存" also when the
  // skill and login-spell dialogs edit a stored row; only the mask tabs have an error line.
  const auto editDialogOf = [&]<class View>(int index, View*) {
    choose(index);
    View* view = tab<View>(index);
    EXPECT_TRUE(pumpUntil([&] { return view->table()->dataRowCount() > 0; })) << index;
    // Edits the first row the table shows. The tabs have different key types, which auto deduction
    // inside the generic lambda takes care of.
    view->editRow(view->table()->rows().front().key());
    EXPECT_TRUE(pumpUntil([&] { return view->rowDialog() != nullptr; })) << index;
    ZelkDialog* dialog = view->rowDialog();
    // EXPECT_TRUE does not stop the lambda, and ASSERT_TRUE cannot be used where a value is
    // returned, so a missing dialog gives an empty list that fails the comparison outside.
    if (!dialog) return QStringList{};
    const QStringList shown{dialog->titleLabel()->text(),
                            dialog->findChild<QPushButton*>(QStringLiteral("rowDialogSave"))->text(),
                            dialog->findChild<ZelkInlineError*>(QStringLiteral("rowDialogError")) ? "line" : "-"};
    // Nothing was typed, so cancelling closes the dialog at once, without the question seen above.
    dialog->findChild<QPushButton*>(QStringLiteral("rowDialogCancel"))->click();
    EXPECT_TRUE(pumpUntil([&] { return view->rowDialog() == nullptr; })) << index;
    return shown;
  };
  // The null pointer only carries the view's type into the lambda and is never followed. The three
  // texts expected are the title, the save button, and "line" or "-" for the error line.
  EXPECT_EQ(editDialogOf(2, static_cast<PlayerCreateInfoItemView*>(nullptr)),
            (QStringList{"编辑起始物品", "更新", "-"}));
  EXPECT_EQ(editDialogOf(3, static_cast<PlayerCreateInfoSkillView*>(nullptr)), (QStringList{"编辑技能", "保存", "line"}));
  EXPECT_EQ(editDialogOf(4, static_cast<PlayerCreateInfoSpellCustomView*>(nullptr)),
            (QStringList{"编辑自定义法术", "更新", "line"}));
  EXPECT_EQ(editDialogOf(5, static_cast<PlayerCreateInfoCastSpellView*>(nullptr)),
            (QStringList{"编辑登录施法", "保存", "line"}));

  // A new skill under a taken key: the failure shows on the open dialog's error line, which the
  // dialog opened without; no error dialog; the dialog stays open with the input.
  choose(3);
  auto* skills = tab<PlayerCreateInfoSkillView>(3);
  // The key of a row that exists is copied into all three key fields further down, which makes the
  // save fail on the primary key.
  const auto existing = skills->table()->rows().front().key();
  // Collects the texts of open error dialogs, so a failure of the later check prints what was
  // shown.
  const auto errorDialogs = [&] {
    QStringList shown;
    for (ZelkDialog* dialog : ZelkDialogPresenter::openDialogs(window.get())) {
      if (dialog->titleLabel()->text() == QStringLiteral("错误")) shown << dialog->descriptionLabel()->text();
    }
    return shown;
  };
  skills->showCreateDialog();
  // An edit dialog of this tab was closed shortly before, so the wait asks for a dialog that is
  // not closed, not just for any dialog.
  ASSERT_TRUE(pumpUntil([&] { return skills->rowDialog() != nullptr && !skills->rowDialog()->isClosed(); }));
  ZelkDialog* dialog = skills->rowDialog();
  auto* line = dialog->findChild<ZelkInlineError*>(QStringLiteral("rowDialogError"));
  ASSERT_NE(line, nullptr);
  EXPECT_FALSE(line->message().has_value());
  EXPECT_FALSE(line->isVisible());
  EXPECT_EQ(dialog->findChild<QPushButton*>(QStringLiteral("rowDialogSave"))->text(), "保存");
  skills->viewModel().raceMaskController().init(existing.raceMask);
  skills->viewModel().classMaskController().init(existing.classMask);
  skills->viewModel().skillController().init(existing.skill);
  dialog->findChild<QPushButton*>(QStringLiteral("rowDialogSave"))->click();
  ASSERT_TRUE(pumpUntil([&] { return line->message().has_value(); }));
  // The key's three fields are named and each is marked: it is their values together that are taken.
  EXPECT_EQ(*line->message(), "保存失败：相同主键的记录已存在：「种族掩码」、「职业掩码」与「技能」的这组值已被占用，请换一个值后重试");
  // A set, because the order in which the marks are found does not matter. Each mark leads to its
  // control, then to the form item around it and that item's label.
  std::set<QString> marked;
  for (auto* mark : dialog->findChildren<RefusedFieldMark*>()) {
    auto* item = dynamic_cast<ZelkFormItem*>(test::formItemOf(mark->control()));
    ASSERT_NE(item, nullptr);
    marked.insert(item->labelText());
  }
  EXPECT_EQ(marked, (std::set<QString>{QStringLiteral("种族掩码"), QStringLiteral("职业掩码"), QStringLiteral("技能")}));
  EXPECT_TRUE(line->isVisible());
  // The text sits inside the box's padding, not against its edge, with the height that needs.
  ASSERT_TRUE(pumpUntil([&] { return line->height() >= line->heightForWidth(line->width()); }));
  EXPECT_GT(line->contentsRect().top(), 0);
  EXPECT_GT(line->contentsRect().left(), 0);
  // The view model keeps the short text; the sentence naming the fields is found on the dialog's
  // line only.
  EXPECT_EQ(skills->viewModel().error.value(), QStringLiteral("相同主键的记录已存在"));
  EXPECT_FALSE(dialog->isClosed());
  EXPECT_EQ(skills->viewModel().skillController().collect(), existing.skill);
  EXPECT_TRUE(errorDialogs().isEmpty()) << errorDialogs().join(u'|').toStdString();

  // Closed after the failure (leaving what was typed) and opened again: no error line.
  dialog->findChild<QPushButton*>(QStringLiteral("rowDialogCancel"))->click();
  // The three key fields were filled in, so leaving asks first, just as in the action dialog.
  ZelkDialog* leaving = nullptr;
  ASSERT_TRUE(pumpUntil([&] {
    for (ZelkDialog* open : ZelkDialogPresenter::openDialogs(window.get())) {
      if (open->titleLabel()->text() == QStringLiteral("放弃未保存的修改？")) leaving = open;
    }
    return leaving != nullptr;
  }));
  leaving->findChild<QPushButton*>(QStringLiteral("confirmAccept"))->click();
  ASSERT_TRUE(pumpUntil([&] { return skills->rowDialog() == nullptr; }));
  skills->showCreateDialog();
  ASSERT_TRUE(pumpUntil([&] { return skills->rowDialog() != nullptr && !skills->rowDialog()->isClosed(); }));
  // Fetched from the new dialog, since the earlier pointer belongs to the one that was closed.
  auto* fresh = skills->rowDialog()->findChild<ZelkInlineError*>(QStringLiteral("rowDialogError"));
  ASSERT_NE(fresh, nullptr);
  EXPECT_FALSE(fresh->message().has_value());
  EXPECT_FALSE(fresh->isVisible());
}

TEST_F(PlayerCreatePageUiTest, ListPagesShowTheirCells) {
  PlayerCreateInfoListPage list(window.get());
  list.show();
  // The first page holds 50 of the 62 rows, so this count also marks the end of loading.
  ASSERT_TRUE(pumpUntil([&] { return list.table()->dataRowCount() == 50; }));
  EXPECT_EQ(list.table()->cellAt(0, 0).text, "人类");
  EXPECT_EQ(list.table()->cellAt(0, 1).text, "战士");
  BriefPlayerCreateInfoEntity row;
  row.positionX = -8949.95;
  row.positionY = -132.493;
  row.positionZ = 83.5312;
  // Each number is rounded to two decimals, -132.493 to -132.49. The fourth was never set and
  // prints as 0.00.
  EXPECT_EQ(PlayerCreateInfoListPage::positionText(row), "-8949.95, -132.49, 83.53, 0.00");

  ReferenceLootTemplateListPage loot(window.get());
  loot.show();
  // All 45 rows fit on one page.
  ASSERT_TRUE(pumpUntil([&] { return loot.table()->dataRowCount() == 45; }));
  EXPECT_EQ(loot.table()->cellAt(0, 0).text, "1001");
  EXPECT_EQ(loot.table()->cellAt(0, 3).text, "16.0%");
}

// The reference is typed into the field's text, so the label and the quest control must react to
// the edit itself, before any save.
TEST_F(PlayerCreatePageUiTest, ReferenceLootDetailFollowsTheReferenceField) {
  ReferenceLootTemplateDetailPage detail(ReferenceLootTemplateKey{1001, 36917}, window.get());
  detail.resize(1400, 900);
  detail.show();
  // Waits for the view as well as the record, as both are used right after.
  ASSERT_TRUE(pumpUntil([&] { return detail.viewModel().record.value().has_value() && detail.view(); }));
  auto* view = detail.view();
  EXPECT_EQ(view->itemLabel(), "物品ID");
  auto* quest = view->form().control("questRequired");
  EXPECT_TRUE(quest->isEnabled());
  detail.viewModel().referenceController().editingController().setText(QStringLiteral("5"));
  EXPECT_EQ(view->itemLabel(), "引用行标识");
  EXPECT_FALSE(quest->isEnabled());
  view->saveButton()->click();
  ASSERT_TRUE(toastShown(QStringLiteral("保存成功")));
  // Entry and Item were not touched, so the save has to change Reference on the same row.
  EXPECT_EQ(count("reference_loot_template", "Entry = 1001 AND Item = 36917 AND Reference = 5"), "1");
}

// Checks that the arguments survive the way into a route and back, then builds a page from each
// route through the registered builders.
TEST_F(PlayerCreatePageUiTest, RoutesBuildThePagesAndPrintCompositeKeys) {
  const PlayerCreateInfoDetailRouteArgs args{.key = std::nullopt, .playerCreateInfoKey = Key{1, 2}};
  EXPECT_EQ(args.toString(),
            "PlayerCreateInfoDetailRouteArgs{key: null, playerCreateInfoKey: PlayerCreateInfoKey(race: 1, class_: 2)}");
  EXPECT_EQ(PlayerCreateInfoDetailRouteArgs::fromRoute(args.route()), args);
  // A route without arguments yields no key, the same value that opens the page for a new row.
  EXPECT_EQ(PlayerCreateInfoDetailRouteArgs::fromRoute(Route(RouteName::PlayerCreateInfoDetailRoute)).playerCreateInfoKey,
            std::nullopt);
  const ReferenceLootTemplateDetailRouteArgs loot{.key = std::nullopt,
                                                  .referenceLootTemplateKey = ReferenceLootTemplateKey{1001, 5}};
  EXPECT_EQ(loot.toString(), "ReferenceLootTemplateDetailRouteArgs{key: null, referenceLootTemplateKey: "
                             "ReferenceLootTemplateKey(entry: 1001, item: 5)}");
  EXPECT_EQ(ReferenceLootTemplateDetailRouteArgs::fromRoute(loot.route()), loot);

  RoutePageBuilders builders;
  registerPlayerCreateRoutes(builders);
  registerLootRoutes(builders);
  const struct {
    Route route;
    const char* heading;
  } cases[] = {
      {Route(RouteName::PlayerCreateInfoListRoute), "出生信息列表"},
      {args.route(), "出生信息详情"},
      {Route(RouteName::ReferenceLootTemplateListRoute), "关联掉落列表"},
      {loot.route(), "关联掉落详情"},
  };
  for (const auto& c : cases) {
    // Built with a null parent, so the unique_ptr is the only owner.
    std::unique_ptr<QWidget> built(builders.at(c.route.name())(c.route, nullptr));
    ASSERT_NE(built, nullptr);
    bool found = false;
    // A page may hold several headers; one with the expected text is enough.
    for (auto* header : test::childrenOfClass<ZelkHeader>(built.get())) found = found || header->text() == QString::fromUtf8(c.heading);
    EXPECT_TRUE(found) << c.heading;
  }
  // Shows that the key in the route arguments reaches the built page, which the heading alone
  // would not prove.
  auto page = std::unique_ptr<QWidget>(builders.at(RouteName::PlayerCreateInfoDetailRoute)(args.route(), nullptr));
  EXPECT_EQ(dynamic_cast<PlayerCreateInfoDetailPage*>(page.get())->playerCreateInfoKey(), (Key{1, 2}));
}

}  // namespace
