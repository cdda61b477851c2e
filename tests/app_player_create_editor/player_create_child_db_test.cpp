// The five child tabs' machines against the server and the fixture: the rows
// of a parent by each table's rule (exact pair, race or class 0, masks), the
// action slot rule and its 0-143 range, create / edit / delete of each, the
// login cast spell's identity by all four values with a NULL note, and a save
// overtaken by a page change that still logs its write and reports failures.
#include <gtest/gtest.h>

#include "app_player_create_editor/player_create_db.hpp"
#include "support/relayed_editor.hpp"
#include "view_model/player_create/player_create_info_child_view_models.hpp"

namespace {

using namespace zelk;
using test::settle;
using Link = PlayerCreateInfoKey;

class PlayerCreateChildDbTest : public test::PlayerCreateDbTest {
 protected:
  template <class VM, class Repo>
  std::unique_ptr<VM> make() {
    return std::make_unique<VM>(std::make_shared<Repo>(), bus);
  }
};

TEST_F(PlayerCreateChildDbTest, ActionsListAParentsButtonsAndStoreOnTheNextFreeSlot) {
  auto vm = make<PlayerCreateInfoActionLinkedListViewModel, PlayerCreateInfoActionRepository>();
  ASSERT_EQ(settle(vm->setLinkKey(Link{1, 1})), "");
  EXPECT_EQ(vm->total.value(), 5);
  std::vector<std::int64_t> buttons;
  for (const auto& row : vm->items.value()) buttons.push_back(row.button);
  EXPECT_TRUE(std::is_sorted(buttons.begin(), buttons.end()));
  const std::int64_t largest = buttons.back();

  // A new row starts on slot 0; once that is taken, it lands after the largest slot.
  ASSERT_EQ(settle(vm->create()), "");
  EXPECT_EQ(vm->raceController().collect(), 1);
  EXPECT_EQ(vm->buttonController().collect(), 0);
  vm->actionController().init(6603);
  ASSERT_EQ(settle(vm->persist()), "");
  ASSERT_EQ(settle(vm->create()), "");
  vm->actionController().init(6604);
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(count("playercreateinfo_action", "race = 1 AND class = 1 AND button = 0 AND action = 6603"), "1");
  EXPECT_EQ(count("playercreateinfo_action", "race = 1 AND class = 1 AND button = " + std::to_string(largest + 1) +
                                                 " AND action = 6604"),
            "1");
  EXPECT_EQ(vm->total.value(), 7);

  // Held to 0-143 before the write, with a clear message.
  ASSERT_EQ(settle(vm->create()), "");
  vm->buttonController().init(144);
  EXPECT_EQ(settle(vm->persist()), "按钮必须在 0 到 143 之间，当前为 144");
  EXPECT_EQ(vm->error.value(), QStringLiteral("按钮必须在 0 到 143 之间，当前为 144"));
  EXPECT_EQ(count("playercreateinfo_action", "button = 144"), "0");

  // A parent without rows stores on slot 0; moving onto a taken slot is refused.
  ASSERT_EQ(settle(vm->setLinkKey(Link{9, 9})), "");
  ASSERT_EQ(vm->total.value(), 0);
  ASSERT_EQ(settle(vm->create()), "");
  ASSERT_EQ(settle(vm->persist()), "");
  ASSERT_EQ(settle(vm->create()), "");
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(rows("playercreateinfo_action", "button", "race = 9 AND class = 9", "button"),
            (std::vector<std::string>{"0", "1"}));
  ASSERT_EQ(settle(vm->edit(PlayerCreateInfoActionKey{9, 9, 1})), "");
  vm->buttonController().init(0);
  EXPECT_EQ(settle(vm->persist()), "duplicate key in playercreateinfo_action");
  // The type select drives the action input's kind.
  vm->typeController().init(128);
  EXPECT_EQ(vm->actionType.value(), 128);
  ASSERT_EQ(settle(vm->destroy(PlayerCreateInfoActionKey{9, 9, 1})), "");
  EXPECT_EQ(count("playercreateinfo_action", "race = 9 AND class = 9"), "1");
  // Saves are logged by the tab's title and the key, deletes not at all.
  EXPECT_EQ(activity(), (std::vector<std::string>{
                            "playercreateinfo_action create 动作按钮 1/1/0",
                            "playercreateinfo_action create 动作按钮 1/1/" + std::to_string(largest + 1),
                            "playercreateinfo_action create 动作按钮 9/9/0", "playercreateinfo_action create 动作按钮 9/9/1"}));
}

TEST_F(PlayerCreateChildDbTest, ItemsListSharedRowsAndKeepAmountAndNote) {
  exec("INSERT INTO " + table("playercreateinfo_item") +
       " VALUES (0, 0, 10, 1, NULL), (0, 1, 11, 2, 'a'), (1, 0, 12, 3, 'b'), (1, 1, 13, 4, 'c'), (2, 1, 14, 5, ''),"
       " (1, 2, 15, 6, '')");
  auto vm = make<PlayerCreateInfoItemLinkedListViewModel, PlayerCreateInfoItemRepository>();
  ASSERT_EQ(settle(vm->setLinkKey(Link{1, 1})), "");
  std::vector<std::int64_t> items;
  for (const auto& row : vm->items.value()) items.push_back(row.itemId);
  EXPECT_EQ(items, (std::vector<std::int64_t>{10, 11, 12, 13}));
  EXPECT_EQ(vm->amountController().collect(), 1);

  // An unchanged save of a row with a NULL note keeps it NULL; a note emptied on purpose is an empty text.
  ASSERT_EQ(settle(vm->edit(PlayerCreateInfoItemKey{0, 0, 10})), "");
  EXPECT_EQ(vm->raceController().collect(), 0);
  EXPECT_EQ(vm->noteController().collect(), QString());
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(rows("playercreateinfo_item", "amount, IFNULL(Note, 'NULL')", "itemid = 10", "itemid"),
            (std::vector<std::string>{"1,NULL"}));
  ASSERT_EQ(settle(vm->edit(PlayerCreateInfoItemKey{0, 1, 11})), "");
  vm->noteController().editingController().setText(QString());
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(rows("playercreateinfo_item", "IFNULL(Note, 'NULL')", "itemid = 11", "itemid"),
            (std::vector<std::string>{""}));

  // A taken item of the pair is refused; the same item shared by race 0 is not.
  ASSERT_EQ(settle(vm->create()), "");
  vm->itemIdController().init(13);
  EXPECT_EQ(settle(vm->persist()), "duplicate key in playercreateinfo_item");
  vm->itemIdController().init(10);
  vm->amountController().init(20);
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(count("playercreateinfo_item", "itemid = 10"), "2");

  ASSERT_EQ(settle(vm->destroy(PlayerCreateInfoItemKey{0, 0, 10})), "");
  EXPECT_EQ(count("playercreateinfo_item", "itemid = 10"), "1");
}

TEST_F(PlayerCreateChildDbTest, MaskTablesListTheRowsThatServeTheParent) {
  exec("INSERT INTO " + table("playercreateinfo_spell_custom") +
       " VALUES (0, 0, 1, NULL), (1, 1, 2, ''), (3, 5, 3, ''), (1025, 0, 4, ''), (2, 1, 5, ''), (1, 2, 6, ''),"
       " (512, 1024, 7, '')");
  auto vm = make<PlayerCreateInfoSpellCustomLinkedListViewModel, PlayerCreateInfoSpellCustomRepository>();
  const auto spells = [&] {
    std::vector<std::int64_t> out;
    for (const auto& row : vm->items.value()) out.push_back(row.spell);
    return out;
  };
  ASSERT_EQ(settle(vm->setLinkKey(Link{1, 1})), "");
  EXPECT_EQ(spells(), (std::vector<std::int64_t>{1, 2, 3, 4}));
  ASSERT_EQ(settle(vm->setLinkKey(Link{10, 11})), "");
  EXPECT_EQ(spells(), (std::vector<std::int64_t>{1, 7}));
  // Above 64 the bit is 0: only rows whose race mask is 0.
  ASSERT_EQ(settle(vm->setLinkKey(Link{65, 1})), "");
  EXPECT_EQ(spells(), (std::vector<std::int64_t>{1}));
  // Bit 64 is the top bit of an unsigned 64-bit mask; no stored mask holds it.
  ASSERT_EQ(settle(vm->setLinkKey(Link{64, 1})), "");
  EXPECT_EQ(spells(), (std::vector<std::int64_t>{1}));
  // Below 1 there is no bit: the refresh fails and shows no other parent's rows; "新增" fails.
  ASSERT_EQ(settle(vm->setLinkKey(Link{0, 1})), "");
  EXPECT_EQ(vm->error.value(), QStringLiteral("输入或参数不合法，请检查后重试"));
  EXPECT_EQ(spells(), (std::vector<std::int64_t>{}));
  EXPECT_NE(settle(vm->create()), "");

  ASSERT_EQ(settle(vm->setLinkKey(Link{10, 11})), "");
  ASSERT_EQ(settle(vm->create()), "");
  EXPECT_EQ(vm->raceMaskController().collect(), 512);
  EXPECT_EQ(vm->classMaskController().collect(), 1024);
  vm->spellController().init(7);
  EXPECT_EQ(settle(vm->persist()), "duplicate key in playercreateinfo_spell_custom");
  // An emptied number is refused by its column, not stored as 0.
  vm->spellController().editingController().setText(QString());
  EXPECT_EQ(settle(vm->persist()), "value of Spell is required");
  vm->spellController().editingController().setText(QStringLiteral("0"));
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(count("playercreateinfo_spell_custom", "racemask = 512 AND classmask = 1024 AND Spell = 0"), "1");

  // A row with mask 0 deleted from one parent is gone for all.
  ASSERT_EQ(settle(vm->destroy(PlayerCreateInfoSpellCustomKey{0, 0, 1})), "");
  EXPECT_EQ(count("playercreateinfo_spell_custom", "Spell = 1"), "0");
  EXPECT_EQ(activity(), (std::vector<std::string>{
                            "playercreateinfo_spell_custom create 自定义法术 512/1024/0"}));
}

TEST_F(PlayerCreateChildDbTest, SkillsOfTheFixtureAndTheirWrites) {
  auto vm = make<PlayerCreateInfoSkillLinkedListViewModel, PlayerCreateInfoSkillRepository>();
  ASSERT_EQ(settle(vm->setLinkKey(Link{1, 1})), "");
  const std::string served =
      "(raceMask = 0 OR raceMask & 1 <> 0) AND (classMask = 0 OR classMask & 1 <> 0)";
  EXPECT_EQ(std::to_string(vm->total.value()), count("playercreateinfo_skills", served));
  for (const auto& row : vm->items.value()) {
    EXPECT_TRUE(row.raceMask == 0 || (row.raceMask & 1) != 0);
    EXPECT_TRUE(row.classMask == 0 || (row.classMask & 1) != 0);
  }
  ASSERT_EQ(settle(vm->setLinkKey(Link{2, 4})), "");
  ASSERT_EQ(settle(vm->create()), "");
  EXPECT_EQ(vm->raceMaskController().collect(), 2);
  EXPECT_EQ(vm->classMaskController().collect(), 8);
  vm->skillController().init(95);
  vm->rankController().init(20);
  vm->commentController().init(QStringLiteral("x"));
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(rows("playercreateinfo_skills", "`rank`, comment", "raceMask = 2 AND classMask = 8 AND skill = 95",
                 "skill"),
            (std::vector<std::string>{"20,x"}));
  ASSERT_EQ(settle(vm->edit(PlayerCreateInfoSkillKey{2, 8, 95})), "");
  vm->classMaskController().init(9);
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(count("playercreateinfo_skills", "raceMask = 2 AND classMask = 9 AND skill = 95"), "1");
  ASSERT_EQ(settle(vm->destroy(PlayerCreateInfoSkillKey{2, 9, 95})), "");
  EXPECT_EQ(count("playercreateinfo_skills", "skill = 95 AND raceMask = 2"), "0");
}

TEST_F(PlayerCreateChildDbTest, CastSpellsAreMatchedByAllFourValuesWithANullSafeBinaryNote) {
  const std::string before = checksum("playercreateinfo_cast_spell");
  exec("INSERT INTO " + table("playercreateinfo_cast_spell") +
       " VALUES (1, 1, 100, NULL), (1, 1, 100, ''), (1, 1, 100, 'Note'), (1, 1, 100, 'note'), (1, 1, 100, 'note'),"
       " (1, 1, 100, 'note ')");
  auto vm = make<PlayerCreateInfoCastSpellLinkedListViewModel, PlayerCreateInfoCastSpellRepository>();
  ASSERT_EQ(settle(vm->setLinkKey(Link{1, 1})), "");
  const auto notes = [&] {
    return rows("playercreateinfo_cast_spell", "IFNULL(note, 'NULL'), raceMask", "spell = 100",
                "IFNULL(note, 'NULL') COLLATE utf8mb4_bin, raceMask");
  };
  using Key = PlayerCreateInfoCastSpellKey;

  // Editing the NULL-note row leaves the empty-note row alone.
  ASSERT_EQ(settle(vm->edit(Key{1, 1, 100, std::nullopt})), "");
  EXPECT_TRUE(vm->noteController().isNull().value());
  vm->raceMaskController().init(3);
  ASSERT_EQ(settle(vm->persist()), "");
  // Of two identical rows exactly one changes; letter case and a trailing space count.
  ASSERT_EQ(settle(vm->edit(Key{1, 1, 100, "note"})), "");
  vm->raceMaskController().init(5);
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(notes(), (std::vector<std::string>{"1", "NULL,3", "Note,1", "note,1", "note ,1", "note,5"}));

  // Unchanged saves succeed; deleting one of a pair leaves the other.
  ASSERT_EQ(settle(vm->edit(Key{1, 1, 100, std::string()})), "");
  EXPECT_FALSE(vm->noteController().isNull().value());
  ASSERT_EQ(settle(vm->persist()), "");
  ASSERT_EQ(settle(vm->destroy(Key{1, 1, 100, "note "})), "");
  EXPECT_EQ(settle(vm->destroy(Key{1, 1, 100, "note "})), "record not found");
  EXPECT_EQ(settle(vm->edit(Key{1, 1, 100, "NOTE"})), "record not found");

  // A new row starts with a NULL note; unticking it stores an empty text.
  ASSERT_EQ(settle(vm->create()), "");
  EXPECT_TRUE(vm->noteController().isNull().value());
  vm->spellController().init(200);
  ASSERT_EQ(settle(vm->persist()), "");
  ASSERT_EQ(settle(vm->create()), "");
  vm->spellController().init(201);
  vm->noteController().setNull(false);
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(rows("playercreateinfo_cast_spell", "spell, IFNULL(note, 'NULL')", "spell IN (200, 201)", "spell"),
            (std::vector<std::string>{"200,NULL", "201,"}));

  // A row changed by another client after it was listed.
  ASSERT_EQ(settle(vm->edit(Key{1, 1, 200, std::nullopt})), "");
  exec("DELETE FROM " + table("playercreateinfo_cast_spell") + " WHERE spell = 200");
  EXPECT_EQ(settle(vm->persist()), "record not found");
  EXPECT_EQ(vm->error.value(), QStringLiteral("记录不存在，可能已被其他操作修改或删除"));

  exec("DELETE FROM " + table("playercreateinfo_cast_spell") + " WHERE spell IN (100, 201)");
  EXPECT_EQ(checksum("playercreateinfo_cast_spell"), before);
}

// Each save is held on its way to the server until the page change has started.
TEST_F(PlayerCreateChildDbTest, ASaveOvertakenByAPageChangeIsLoggedAndItsFailureReported) {
  test::RelayedEditorConnection server(scratch_->name());
  auto vm = make<PlayerCreateInfoActionLinkedListViewModel, PlayerCreateInfoActionRepository>();
  ASSERT_EQ(settle(vm->setLinkKey(Link{1, 1})), "");
  ASSERT_EQ(settle(vm->create()), "");
  vm->actionController().init(1);
  server.holdNext();
  auto save = vm->persist();
  ASSERT_TRUE(server.held());
  auto page = vm->paginate(1);
  server.resume();
  ASSERT_EQ(settle(save), "");
  ASSERT_EQ(settle(page), "");
  EXPECT_EQ(activity(), (std::vector<std::string>{"playercreateinfo_action create 动作按钮 1/1/0"}));

  ASSERT_EQ(settle(vm->edit(PlayerCreateInfoActionKey{1, 1, 0})), "");
  vm->buttonController().init(72);
  const std::string taken = count("playercreateinfo_action", "race = 1 AND class = 1 AND button = 72");
  ASSERT_EQ(taken, "1");
  server.holdNext();
  auto failing = vm->persist();
  ASSERT_TRUE(server.held());
  auto overtaking = vm->paginate(1);
  server.resume();
  EXPECT_EQ(settle(failing), "duplicate key in playercreateinfo_action");
  ASSERT_EQ(settle(overtaking), "");
  EXPECT_FALSE(vm->busy.value());
}

}  // namespace
