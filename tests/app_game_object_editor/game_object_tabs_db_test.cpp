// The addon and quest item tabs of a game object against the server and the
// fixture: the default addon row stored then updated, moved by its entry and
// refused at entry 0; the quest items listed with their item names, created in
// the first free slot, edited, copied and deleted with their log names, the six
// slots and a slot outside them refused before the write, a slot taken
// meanwhile stored in the next free one, and a failed save reported after the
// link moved on.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "app_game_object_editor/game_object_db.hpp"
#include "support/relayed_editor.hpp"
#include "view_model/game_object/game_object_quest_item_linked_list_view_model.hpp"
#include "view_model/game_object/game_object_template_addon_linked_detail_view_model.hpp"

namespace {

using namespace zelk;
using test::settle;

// Drives the addon view model without any widget. Each call returns a task that settle waits for,
// giving an empty string on success and the failure text otherwise.
class AddonTabDbTest : public test::GameObjectDbTest {
 protected:
  void SetUp() override {
    GameObjectDbTest::SetUp();
    vm = std::make_unique<GameObjectTemplateAddonLinkedDetailViewModel>(repository, bus);
  }
  std::shared_ptr<GameObjectTemplateAddonRepository> repository =
      std::make_shared<GameObjectTemplateAddonRepository>();
  std::unique_ptr<GameObjectTemplateAddonLinkedDetailViewModel> vm;
};

TEST_F(AddonTabDbTest, TheDefaultRowIsStoredThenUpdated) {
  // Game object 4 has no addon row, so linking succeeds with a default form: the entry is filled
  // in from the link, and the empty storedKey makes the first save a create.
  ASSERT_EQ(settle(vm->setLinkKey(4)), "");
  EXPECT_EQ(vm->storedKey.value(), std::nullopt);
  EXPECT_EQ(vm->entryController().collect(), 4);
  EXPECT_EQ(vm->factionController().collect(), 0);
  vm->factionController().init(35);
  vm->flagsController().init(1025);  // "正在使用" and "已摧毁"
  EXPECT_EQ(vm->flagsController().editingController().text(), QStringLiteral("1025 (0x00000401)"));
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(vm->storedKey.value(), 4);
  // storedKey is now 4, so this second save updates the row instead of inserting it again, as the
  // two log entries at the end confirm.
  vm->form().intController("artkit3").init(7);
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(rows("gameobject_template_addon", "entry, faction, flags, mingold, maxgold, artkit0, artkit3", "entry = 4"),
            std::vector<std::string>{"4|35|1025|0|0|0|7"});
  EXPECT_EQ(activity(), (std::vector<std::string>{"gameobject_template_addon create 模版补充 4",
                                                  "gameobject_template_addon update 模版补充 4"}));
}

TEST_F(AddonTabDbTest, AStoredRowSavedUnchangedMovedOrRefused) {
  const std::string before = checksum("gameobject_template_addon");
  ASSERT_EQ(settle(vm->setLinkKey(31)), "");
  ASSERT_EQ(vm->storedKey.value(), 31);
  // Saving a loaded form untouched must leave the table as it was; the checksum would reveal any
  // column changed by the round trip through the form.
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(checksum("gameobject_template_addon"), before);

  // Entry 32 has its own addon row, so the move from 31 fails on the key. The form still stands
  // for row 31 afterwards, which is why changing the entry to 4 and saving again moves that same
  // row.
  vm->entryController().init(32);  // taken
  EXPECT_EQ(settle(vm->persist()), "duplicate key in gameobject_template_addon");
  vm->entryController().init(4);
  ASSERT_EQ(settle(vm->persist()), "");
  // A single result row proves a move and not a copy: faction 84 is now under entry 4 and nothing
  // is left under 31.
  EXPECT_EQ(rows("gameobject_template_addon", "entry, faction", "entry IN (4, 31)"),
            std::vector<std::string>{"4|84"});
  // The game object has no row now: a default form, nothing stored.
  EXPECT_EQ(vm->storedKey.value(), std::nullopt);
  // The view model stays linked to 31 and does not follow the row to entry 4.
  EXPECT_EQ(vm->entryController().collect(), 31);
  EXPECT_EQ(vm->factionController().collect(), 0);

  vm->entryController().init(0);
  // The task carries the exception's own text, while the error value holds the message meant for
  // the user.
  EXPECT_EQ(settle(vm->persist()), "primary key must be assigned before store");
  EXPECT_EQ(vm->error.value(), QStringLiteral("主键必须在新建时显式分配"));
}

class QuestItemTabDbTest : public test::GameObjectDbTest {
 protected:
  void SetUp() override {
    GameObjectDbTest::SetUp();
    vm = std::make_unique<GameObjectQuestItemLinkedListViewModel>(repository, bus);
  }
  // Inserts straight through SQL, behind the view model's back: its loaded list and total do not
  // change and nothing is logged. Tests use this to prepare slots or to play another user.
  void fill(std::int64_t entry, std::initializer_list<int> taken) {
    for (const int idx : taken) {
      exec("INSERT INTO " + table("gameobject_questitem") + " VALUES (" + std::to_string(entry) + ", " +
           std::to_string(idx) + ", 25, NULL)");
    }
  }
  std::shared_ptr<GameObjectQuestItemRepository> repository = std::make_shared<GameObjectQuestItemRepository>();
  std::unique_ptr<GameObjectQuestItemLinkedListViewModel> vm;
};

TEST_F(QuestItemTabDbTest, RowsNamesAndTheFirstFreeSlot) {
  // Item 25 takes its icon from display row 1542, so a known name is put there for the itemIcon
  // check.
  exec("UPDATE zelk.dbc_item_display_info SET InventoryIcon0 = 'INV_Sword_04' WHERE ID = 1542");
  fill(58, {3});
  // The second round links to the same 58 again and must still show names in the new locale, not
  // the ones loaded before.
  for (const bool locale : {false, true}) {
    setLocale(locale);
    ASSERT_EQ(settle(vm->setLinkKey(58)), "");
    ASSERT_EQ(vm->items.value().size(), 3u);
    // Slots 0, 1 and 3 are stored, so index 2 of the list is slot 3: position and slot number
    // differ once there is a gap.
    const auto& third = vm->items.value()[2];
    EXPECT_EQ(third.key(), (GameObjectQuestItemKey{.gameObjectEntry = 58, .idx = 3}));
    EXPECT_EQ(third.displayName(), locale ? "破损的短剑" : "Worn Shortsword");
    EXPECT_EQ(third.itemQuality, 1);
    EXPECT_EQ(third.itemIcon, "INV_Sword_04");
    EXPECT_EQ(third.verifiedBuild, std::nullopt);
  }
  // Creating just prepares a form with a proposed slot; no row is written until persist.
  ASSERT_EQ(settle(vm->create()), "");
  EXPECT_EQ(vm->idxController().collect(), 2);  // 0, 1 and 3 are taken
  ASSERT_EQ(settle(vm->setLinkKey(4)), "");
  EXPECT_TRUE(vm->items.value().empty());
  EXPECT_EQ(vm->total.value(), 0);
  ASSERT_EQ(settle(vm->create()), "");
  EXPECT_EQ(vm->idxController().collect(), 0);
}

TEST_F(QuestItemTabDbTest, CreateEditCopyDeleteAndTheirLogNames) {
  const std::string before = checksum("gameobject_questitem");
  ASSERT_EQ(settle(vm->setLinkKey(58)), "");
  const GameObjectQuestItemKey first{.gameObjectEntry = 58, .idx = 0};
  ASSERT_EQ(settle(vm->edit(first)), "");
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(checksum("gameobject_questitem"), before);

  // Slots 0 and 1 are stored, so this row goes to slot 2. The copy of slot 0 then lands in slot 3,
  // the next free one, which is the row edited and moved to 5 below.
  ASSERT_EQ(settle(vm->create()), "");
  vm->itemIdController().init(25);
  ASSERT_EQ(settle(vm->persist()), "");
  ASSERT_EQ(settle(vm->copy(first)), "");
  ASSERT_EQ(settle(vm->edit({.gameObjectEntry = 58, .idx = 3})), "");
  vm->idxController().init(5);  // a free slot: the row moves
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(rows("gameobject_questitem", "GameObjectEntry, Idx, ItemId, VerifiedBuild", "GameObjectEntry = 58"),
            (std::vector<std::string>{"58|0|2006|0", "58|1|4094|0", "58|2|25|0", "58|5|2006|0"}));
  ASSERT_EQ(settle(vm->destroy({.gameObjectEntry = 58, .idx = 1})), "");
  EXPECT_EQ(vm->total.value(), 3);
  // The edit saved unchanged wrote nothing and is not logged.
  EXPECT_EQ(activity(), (std::vector<std::string>{
                            "gameobject_questitem create 任务物品 58/2",
                            "gameobject_questitem copy 任务物品 58/0",
                            "gameobject_questitem update 任务物品 58/3",
                            "gameobject_questitem delete 任务物品 58/1"}));
}

TEST_F(QuestItemTabDbTest, SlotsOutsideZeroToFiveAreRefusedBeforeTheWrite) {
  fill(4, {0, 1, 2, 3, 4, 5});
  ASSERT_EQ(settle(vm->setLinkKey(4)), "");
  const std::string full = "该游戏对象的 6 个任务物品槽位（0-5）已全部占用";
  // With no slot to propose, create itself fails before there is a form to save, and copy fails
  // with the same text.
  EXPECT_EQ(settle(vm->create()), full);
  EXPECT_EQ(vm->error.value(), QStringLiteral("该游戏对象的 6 个任务物品槽位（0-5）已全部占用"));
  EXPECT_EQ(settle(vm->copy({.gameObjectEntry = 4, .idx = 0})), full);

  ASSERT_EQ(settle(vm->setLinkKey(30)), "");
  const std::string before = checksum("gameobject_questitem");
  // The values are the first slot above the range, the first below it and one far outside. Each
  // round starts a new form, so one refusal cannot influence the next.
  for (const int slot : {6, -1, 100}) {
    ASSERT_EQ(settle(vm->create()), "");
    vm->idxController().init(slot);
    EXPECT_EQ(settle(vm->persist()), "任务物品索引必须在 0 到 5 之间") << slot;
    EXPECT_EQ(vm->error.value(), QStringLiteral("任务物品索引必须在 0 到 5 之间"));
  }
  // A stored row moved out of the six slots is refused too.
  ASSERT_EQ(settle(vm->setLinkKey(58)), "");
  ASSERT_EQ(settle(vm->edit({.gameObjectEntry = 58, .idx = 1})), "");
  vm->idxController().init(6);
  EXPECT_EQ(settle(vm->persist()), "任务物品索引必须在 0 到 5 之间");
  EXPECT_EQ(checksum("gameobject_questitem"), before);
}

TEST_F(QuestItemTabDbTest, ASlotTakenMeanwhileIsStoredInTheNextFreeOneAndNamedSo) {
  ASSERT_EQ(settle(vm->setLinkKey(58)), "");
  ASSERT_EQ(settle(vm->create()), "");
  ASSERT_EQ(vm->idxController().collect(), 2);
  // The form already proposes slot 2, so the insert meets a duplicate key. A create then looks for
  // a free slot again and takes 3, and the log must name the slot really used.
  fill(58, {2});  // another user takes slot 2
  vm->itemIdController().init(910);
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(rows("gameobject_questitem", "Idx, ItemId", "GameObjectEntry = 58"),
            (std::vector<std::string>{"0|2006", "1|4094", "2|25", "3|910"}));
  EXPECT_EQ(activity(), std::vector<std::string>{
                            "gameobject_questitem create 任务物品 58/3"});

  // With the six slots taken meanwhile the retry has nowhere to go.
  ASSERT_EQ(settle(vm->create()), "");
  // Slots 0 to 3 are stored and the form proposes 4, so filling 4 and 5 leaves no free slot for
  // the retry.
  fill(58, {4, 5});
  EXPECT_EQ(settle(vm->persist()), "该游戏对象的 6 个任务物品槽位（0-5）已全部占用");
  // The table now holds six rows, but the total still counts the four loaded after the last
  // successful save.
  EXPECT_EQ(vm->total.value(), 4);
}

TEST_F(QuestItemTabDbTest, AFailedSaveIsReportedAfterTheLinkMovedOn) {
  test::RelayedEditorConnection server(scratch_->name());
  ASSERT_EQ(settle(vm->setLinkKey(58)), "");
  ASSERT_EQ(settle(vm->edit({.gameObjectEntry = 58, .idx = 1})), "");
  // Moving a stored row onto a taken slot fails, unlike a create, which falls back to the next
  // free slot.
  vm->idxController().init(0);  // taken: a duplicate key
  // The hold has to be set before persist starts, so that the save is caught under way and the
  // relink is issued while its outcome is still open.
  server.holdNext();  // the save is still running when the link moves on
  auto saving = vm->persist();
  ASSERT_TRUE(server.held());
  auto relink = vm->setLinkKey(41);
  server.resume();
  // The failure reaches whoever waits on the save, but the view model now shows 41, so its error
  // stays empty and its single row is listed as usual.
  EXPECT_EQ(settle(saving), "duplicate key in gameobject_questitem");
  ASSERT_EQ(settle(relink), "");
  EXPECT_FALSE(vm->error.value().has_value());
  EXPECT_FALSE(vm->busy.value());
  EXPECT_EQ(vm->items.value().size(), 1u);
}

TEST_F(QuestItemTabDbTest, AGameObjectNotStoredYetHasAnEmptyTabWithoutCreate) {
  // Key 0 stands for a game object without a stored entry. Linking to it succeeds with an empty
  // list, and create refuses by itself even when canCreate is ignored.
  ASSERT_EQ(settle(vm->setLinkKey(0)), "");
  EXPECT_FALSE(vm->canCreate.value());
  EXPECT_TRUE(vm->items.value().empty());
  EXPECT_EQ(settle(vm->create()), "link record not loaded");
}

}  // namespace
