// The quest detail page's seven tabs against the server and the fixture: the
// three one-row tabs (default row, first save inserts, later saves update,
// refused saves), the starter and ender tabs over creatures and game objects
// (names with the locale switch, create, edit moving a row, duplicates,
// delete and paging), and every fixture row of these tables saved unchanged.
#include <gtest/gtest.h>

#include <string>

#include "app_quest_editor/quest_db.hpp"
#include "view_model/quest/quest_relation_linked_list_view_model.hpp"
#include "view_model/quest/quest_satellite_linked_detail_view_model.hpp"

namespace {

using namespace zelk;
using test::settle;

// Runs the view models behind the quest tabs without any widgets and compares the outcome with
// direct SQL on the scratch tables. Each call is awaited with settle(), which gives an empty
// string on success and the error text otherwise. setLinkKey() comes first and ties a view model
// to a quest. One-row tabs then change field controllers and call persist(), while list tabs call
// create() or edit() before persist(), or destroy() on a key. Whole-table checksums show where a
// save must leave nothing changed, and the activity log shows which writes were reported.
class QuestTabsDbTest : public test::QuestDbTest {
 protected:
  template <class VM>
  std::unique_ptr<VM> make() {
    // Each view model names its own repository type and gets a new instance of it. The bus is the
    // fixture's shared one, so the entries of all view models end up in the same activity log.
    return std::make_unique<VM>(std::make_shared<typename VM::Repository>(), bus);
  }
};

TEST_F(QuestTabsDbTest, AOneRowTabShowsTheDefaultRowAndTheFirstSaveInsertsIt) {
  // Quest 9999 has no addon row, quest 1 neither a request nor a reward row.
  auto addon = make<QuestTemplateAddonLinkedDetailViewModel>();
  ASSERT_EQ(settle(addon->setLinkKey(9999)), "");
  EXPECT_EQ(addon->storedKey.value(), std::nullopt);
  // The default row already carries the link key as its ID, so the first save inserts it under
  // quest 9999 without the user typing an ID.
  EXPECT_EQ(addon->idController().collect(), 9999);
  addon->form().intController("maxLevel").init(30);
  // 512 | 1 is 513, and the row read back below must hold that whole number.
  addon->form().flagController("allowableClasses").init(512 | 1);  // a bit outside the list stays
  ASSERT_EQ(settle(addon->persist()), "");
  EXPECT_EQ(rows("quest_template_addon", "ID, MaxLevel, AllowableClasses", "ID = 9999"),
            std::vector<std::string>{"9999|30|513"});
  // The first save sets the stored key, and the next persist() then updates the row instead of
  // inserting a second one.
  EXPECT_EQ(addon->storedKey.value(), std::optional<std::int64_t>(9999));
  // A negative value, so the column has to be written and read as signed.
  addon->form().intController("prevQuestId").init(-5);
  ASSERT_EQ(settle(addon->persist()), "");
  EXPECT_EQ(count("quest_template_addon", "ID = 9999 AND PrevQuestID = -5"), "1");

  auto request = make<QuestRequestItemsLinkedDetailViewModel>();
  ASSERT_EQ(settle(request->setLinkKey(1)), "");
  EXPECT_EQ(request->storedKey.value(), std::nullopt);
  request->completionTextController().init(QString());
  ASSERT_EQ(settle(request->persist()), "");
  // An empty text is written as the empty text, never NULL.
  EXPECT_EQ(rows("quest_request_items", "ID, IFNULL(CompletionText, 'NULL')", "ID = 1"),
            std::vector<std::string>{"1|"});

  auto reward = make<QuestOfferRewardLinkedDetailViewModel>();
  ASSERT_EQ(settle(reward->setLinkKey(1)), "");
  reward->rewardTextController().init(QStringLiteral("谢谢你"));
  reward->form().intController("emoteDelay2").init(500);
  ASSERT_EQ(settle(reward->persist()), "");
  EXPECT_EQ(rows("quest_offer_reward", "ID, EmoteDelay2, RewardText", "ID = 1"),
            std::vector<std::string>{"1|500|谢谢你"});
  // One entry per successful save, in the order of the saves. Only the addon was saved twice, so
  // only it has an update.
  EXPECT_EQ(activity(), (std::vector<std::string>{"quest_template_addon create 模板补充 9999",
                                                  "quest_template_addon update 模板补充 9999",
                                                  "quest_request_items create 提交物品 1",
                                                  "quest_offer_reward create 发放奖励 1"}));
}

TEST_F(QuestTabsDbTest, RefusedOneRowSavesWriteNothing) {
  const std::string before = checksum("quest_offer_reward");
  // The link decides which kind of save is refused. Quest 1 has no reward row, so its cases fail
  // as inserts; quest 2 has one, so changing its ID to 5 fails as an update.
  const struct {
    std::int64_t link;
    const char* field;
    const char* text;
    const char* failure;  // nullptr: the field's own format error
  } cases[] = {
      {1, "emote1", "-", nullptr},
      {1, "id", "0", "primary key must be assigned before store"},
      {1, "id", "2", "duplicate key in quest_offer_reward"},  // 2 has a row
      {2, "id", "5", "duplicate key in quest_offer_reward"},  // renumbering onto a stored row
  };
  for (const auto& c : cases) {
    // A new view model per case, so that no error or field text carries over from the case before.
    auto vm = make<QuestOfferRewardLinkedDetailViewModel>();
    ASSERT_EQ(settle(vm->setLinkKey(c.link)), "");
    // Sets the raw text of the field, because a lone "-" is not a number and could not be passed
    // as a value.
    test::typeInto(vm->form(), c.field, c.text);
    const std::string failure = settle(vm->persist());
    EXPECT_NE(failure, "") << c.text;
    if (c.failure) {
      EXPECT_EQ(failure, c.failure);
      EXPECT_TRUE(vm->error.value().has_value());
    }
    // A refused save must release the busy state too, whether the field or the database refused
    // it.
    EXPECT_FALSE(vm->busy.value());
  }
  // Compared once after the loop, so it covers all four refused saves together.
  EXPECT_EQ(checksum("quest_offer_reward"), before);
}

TEST_F(QuestTabsDbTest, StarterRowsCarryTheirTemplatesNamesWithTheLocaleSwitch) {
  auto creatures = make<CreatureQuestStarterLinkedListViewModel>();
  auto objects = make<GameObjectQuestStarterLinkedListViewModel>();
  // The quest of game object 31 is taken from the fixture as text, which fits both the INSERT
  // below and std::stoll for the link key.
  const std::string objectQuest = scalar("SELECT quest FROM " + table("gameobject_queststarter") + " WHERE id = 31");
  for (const bool on : {true, false}) {
    // The switch is set before setLinkKey(), which loads the rows again with their names. The same
    // two view models serve both passes; creature 233 is expected under the same name in both,
    // game object 31 under a different one.
    setLocale(on);
    ASSERT_EQ(settle(creatures->setLinkKey(109)), "");
    ASSERT_EQ(creatures->items.value().size(), 3u);
    EXPECT_EQ(creatures->items.value()[0].id, 233);
    EXPECT_EQ(creatures->items.value()[0].displayName(), "Farmer Saldean");
    ASSERT_EQ(settle(objects->setLinkKey(std::stoll(objectQuest))), "");
    ASSERT_FALSE(objects->items.value().empty());
    EXPECT_EQ(objects->items.value()[0].displayName(), on ? "陈旧的石狮子" : "Old Lion Statue");
  }
  // A row without a template has no name, and a game object none from its locale either.
  exec("INSERT INTO " + table("gameobject_queststarter") + " VALUES (999999, " + objectQuest + ")");
  setLocale(true);
  ASSERT_EQ(settle(objects->setLinkKey(std::stoll(objectQuest))), "");
  // The added row has the highest id and is expected at the end of the list.
  ASSERT_EQ(objects->items.value().back().id, 999999);
  EXPECT_EQ(objects->items.value().back().displayName(), "");
}

// Takes one list view model through create, refused duplicate, move, refused move, delete and
// delete again. It uses id 77, which must not occur in the table beforehand, since the end expects
// no row with it. `existing` is an id already stored with quest 109; with 0 the refused move is
// skipped.
template <class VM>
void createEditDelete(test::QuestDbTest& t, VM& vm, const std::string& table, std::int64_t existing) {
  SCOPED_TRACE(table);
  const std::string before = t.count(table, "quest = 109");
  ASSERT_EQ(settle(vm.setLinkKey(109)), "");
  ASSERT_EQ(settle(vm.create()), "");
  // create() only prepares a draft with id 0 and the linked quest; the row is written by
  // persist().
  EXPECT_EQ(vm.idController().collect(), 0);
  EXPECT_EQ(vm.questController().collect(), 109);
  vm.idController().init(77);
  ASSERT_EQ(settle(vm.persist()), "");
  EXPECT_EQ(t.count(table, "id = 77 AND quest = 109"), "1");
  // The list's total must follow the save without another setLinkKey().
  EXPECT_EQ(std::to_string(vm.total.value()), t.count(table, "quest = 109"));

  // The same pair again is refused; nothing is re-keyed.
  ASSERT_EQ(settle(vm.create()), "");
  vm.idController().init(77);
  EXPECT_EQ(settle(vm.persist()), "duplicate key in " + table);

  // Editing may move the row to another quest: it leaves this tab's list.
  typename VM::Key key{.id = 77, .quest = 109};
  // edit() replaces the refused draft with the stored row. persist() still has to find that row by
  // its old pair 77/109, although the quest field now says 110.
  ASSERT_EQ(settle(vm.edit(key)), "");
  vm.questController().init(110);
  ASSERT_EQ(settle(vm.persist()), "");
  EXPECT_EQ(t.count(table, "id = 77 AND quest = 110"), "1");
  // Back to the count from before the create, so the row was moved and not copied.
  EXPECT_EQ(t.count(table, "quest = 109"), before);
  for (const auto& row : vm.items.value()) EXPECT_NE(row.id, 77);

  // Editing onto a stored pair is refused and changes neither row.
  if (existing > 0) {
    // The row now belongs to quest 110, so the tab is linked there before the row is edited.
    // Turning 77/110 into `existing`/109 meets the stored pair.
    ASSERT_EQ(settle(vm.setLinkKey(110)), "");
    ASSERT_EQ(settle(vm.edit(typename VM::Key{.id = 77, .quest = 110})), "");
    vm.idController().init(existing);
    vm.questController().init(109);
    EXPECT_EQ(settle(vm.persist()), "duplicate key in " + table);
  }

  // Linked again here, because without the block above the tab would still be on quest 109.
  ASSERT_EQ(settle(vm.setLinkKey(110)), "");
  ASSERT_EQ(settle(vm.destroy(typename VM::Key{.id = 77, .quest = 110})), "");
  EXPECT_EQ(t.count(table, "id = 77"), "0");
  // Deleting a row that is gone is an error, not a silent success. Its text names the table, while
  // the one from edit() does not.
  EXPECT_EQ(settle(vm.destroy(typename VM::Key{.id = 77, .quest = 110})), table + " record not found");
  EXPECT_EQ(settle(vm.edit(typename VM::Key{.id = 77, .quest = 110})), "record not found");
}

TEST_F(QuestTabsDbTest, EveryStarterAndEnderTabCreatesEditsAndDeletesItsRows) {
  // These rows supply the stored pair that the refused move needs. creature_queststarter gets
  // none, as the fixture already links creature 233 to quest 109.
  exec("INSERT INTO " + table("creature_questender") + " VALUES (233, 109)");
  exec("INSERT INTO " + table("gameobject_queststarter") + " VALUES (31, 109)");
  exec("INSERT INTO " + table("gameobject_questender") + " VALUES (31, 109)");
  auto a = make<CreatureQuestStarterLinkedListViewModel>();
  createEditDelete(*this, *a, "creature_queststarter", 233);
  auto b = make<CreatureQuestEnderLinkedListViewModel>();
  createEditDelete(*this, *b, "creature_questender", 233);
  auto c = make<GameObjectQuestStarterLinkedListViewModel>();
  createEditDelete(*this, *c, "gameobject_queststarter", 31);
  auto d = make<GameObjectQuestEnderLinkedListViewModel>();
  createEditDelete(*this, *d, "gameobject_questender", 31);
  const auto log = activity();
  ASSERT_FALSE(log.empty());
  // The first three entries come from the first run. The refused duplicate between create and
  // update left no entry, and the update is named by the pair from before the move, 77/109, while
  // the delete shows 77/110.
  EXPECT_EQ(log.front(), "creature_queststarter create 开始生物 77/109");
  EXPECT_EQ(log[1], "creature_queststarter update 开始生物 77/109");
  EXPECT_EQ(log[2], "creature_queststarter delete 开始生物 77/110");
}

TEST_F(QuestTabsDbTest, AStarterTabPagesByFiftyAndStepsBackAfterDeletingTheLastRow) {
  std::string values;
  // Ids 5001 to 5101, which makes two pages of 50 and a third with one row.
  for (int i = 1; i <= 101; ++i) values += (i > 1 ? "," : "") + std::string("(") + std::to_string(5000 + i) + ", 4242)";
  exec("INSERT INTO " + table("creature_queststarter") + " VALUES " + values);
  auto vm = make<CreatureQuestStarterLinkedListViewModel>();
  ASSERT_EQ(settle(vm->setLinkKey(4242)), "");
  EXPECT_EQ(vm->total.value(), 101);
  // A page past the end is brought back to the last one: 7 becomes 3, where only id 5101 is left.
  ASSERT_EQ(settle(vm->paginate(7)), "");
  EXPECT_EQ(vm->page.value(), 3);
  ASSERT_EQ(vm->items.value().size(), 1u);
  EXPECT_EQ(vm->items.value()[0].id, 5101);
  // Deleting it leaves 100 rows and so two pages. Page 3 no longer exists, and the list moves to
  // page 2, which starts at 5051 after 5001 to 5050.
  ASSERT_EQ(settle(vm->destroy(vm->items.value()[0].key())), "");
  EXPECT_EQ(vm->total.value(), 100);
  EXPECT_EQ(vm->page.value(), 2);
  EXPECT_EQ(vm->items.value().front().id, 5051);
}

TEST_F(QuestTabsDbTest, TheBreadcrumbQuestIsReadWrittenAndKept) {
  exec("UPDATE " + table("quest_template_addon") + " SET BreadcrumbForQuestId = 413 WHERE ID = 2");
  // Taken after the UPDATE, so the unchanged save below has to keep 413 as well as the other
  // columns.
  const std::string before = checksum("quest_template_addon");
  auto addon = make<QuestTemplateAddonLinkedDetailViewModel>();
  ASSERT_EQ(settle(addon->setLinkKey(2)), "");
  EXPECT_EQ(addon->form().intController("breadcrumbForQuestId").collect(), 413);
  ASSERT_EQ(settle(addon->persist()), "");
  EXPECT_EQ(checksum("quest_template_addon"), before);

  addon->form().intController("breadcrumbForQuestId").init(13);
  ASSERT_EQ(settle(addon->persist()), "");
  // The other two columns show that the save changed the breadcrumb without disturbing its
  // neighbours.
  EXPECT_EQ(rows("quest_template_addon", "ExclusiveGroup, BreadcrumbForQuestId, RewardMailTemplateID", "ID = 2"),
            std::vector<std::string>{"-2|13|0"});
}

TEST_F(QuestTabsDbTest, EveryFixtureRowSavedUnchangedLeavesItsTableAsItWas) {
  // The pointer argument only tells the lambda which view model type to use; it is null and never
  // dereferenced.
  const auto oneRow = [&]<class VM>(VM*, const std::string& name) {
    const std::string before = checksum(name);
    for (const auto id : ids(name, "ID")) {
      auto vm = make<VM>();
      ASSERT_EQ(settle(vm->setLinkKey(id)), "") << name << " " << id;
      // Makes sure the row was really found. With an empty stored key, persist() would try an
      // insert and the test would no longer cover an unchanged update.
      ASSERT_TRUE(vm->storedKey.value().has_value()) << name << " " << id;
      ASSERT_EQ(settle(vm->persist()), "") << name << " " << id;
    }
    EXPECT_EQ(checksum(name), before) << name;
  };
  oneRow(static_cast<QuestTemplateAddonLinkedDetailViewModel*>(nullptr), "quest_template_addon");
  oneRow(static_cast<QuestOfferRewardLinkedDetailViewModel*>(nullptr), "quest_offer_reward");
  oneRow(static_cast<QuestRequestItemsLinkedDetailViewModel*>(nullptr), "quest_request_items");

  const auto listRows = [&]<class VM>(VM*, const std::string& name) {
    const std::string before = checksum(name);
    // One view model serves the whole table here, so each row also checks that nothing is left
    // over from the row edited before it.
    auto vm = make<VM>();
    for (const auto& row : scratch_->admin().query("SELECT id, quest FROM " + table(name))) {
      const typename VM::Key key{.id = std::stoll(row.at(0).value_or("0")), .quest = std::stoll(row.at(1).value_or("0"))};
      // The tab is linked to the row's own quest before the row is opened, as it would be on that
      // quest's page.
      ASSERT_EQ(settle(vm->setLinkKey(key.quest)), "");
      ASSERT_EQ(settle(vm->edit(key)), "") << key.toString();
      ASSERT_EQ(settle(vm->persist()), "") << key.toString();
    }
    EXPECT_EQ(checksum(name), before) << name;
  };
  listRows(static_cast<CreatureQuestStarterLinkedListViewModel*>(nullptr), "creature_queststarter");
  listRows(static_cast<CreatureQuestEnderLinkedListViewModel*>(nullptr), "creature_questender");
  listRows(static_cast<GameObjectQuestStarterLinkedListViewModel*>(nullptr), "gameobject_queststarter");
  listRows(static_cast<GameObjectQuestEnderLinkedListViewModel*>(nullptr), "gameobject_questender");
}

}  // namespace
