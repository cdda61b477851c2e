// The spell group and linked spells tabs against the server and the fixture's
// rows: a group's next number over the whole table, its copy into a new
// group; the rows of a trigger and of its negative together, the copy onto the
// lowest free link type, and the comment (else the key) as the logged name.
#include <gtest/gtest.h>

#include "app_spell_server/spell_server_db.hpp"
#include "entity/spell_server/spell_server_options.hpp"
#include "view_model/spell_server/spell_group_linked_list_view_model.hpp"
#include "view_model/spell_server/spell_linked_spell_linked_list_view_model.hpp"

namespace {

using namespace zelk;
using test::settle;

class SpellGroupTabDbTest : public test::SpellServerDbTest {
 protected:
  void SetUp() override {
    SpellServerDbTest::SetUp();
    vm = std::make_unique<SpellGroupLinkedListViewModel>(std::make_shared<SpellGroupRepository>(), bus);
  }
  std::vector<std::string> groupsOf(int spell) {
    return rows("spell_group", "id, special_flag", "spell_id = " + std::to_string(spell));
  }
  std::unique_ptr<SpellGroupLinkedListViewModel> vm;
};

TEST_F(SpellGroupTabDbTest, NewRowsAndCopiesTakeTheTablesNextGroupNumber) {
  ASSERT_EQ(settle(vm->setLinkKey(469)), "");
  ASSERT_EQ(vm->items.value().size(), 1u);
  EXPECT_EQ(vm->items.value().front().id, 1002);

  ASSERT_EQ(settle(vm->create()), "");
  EXPECT_EQ(vm->idController().collect(), 1114);
  EXPECT_EQ(vm->spellIdController().collect(), 469);
  ASSERT_EQ(settle(vm->persist()), "");

  // The copy makes the spell the only member of a new group.
  ASSERT_EQ(settle(vm->copy(SpellGroupKey{1002, 469})), "");
  EXPECT_EQ(groupsOf(469), (std::vector<std::string>{"1002|0", "1114|0", "1115|0"}));
  EXPECT_EQ(vm->total.value(), 3);

  // The special flag goes with the copy, shows in the edit dialog and stays
  // through an edit of the group number.
  ASSERT_EQ(settle(vm->setLinkKey(6343)), "");
  ASSERT_EQ(settle(vm->copy(SpellGroupKey{1014, 6343})), "");
  EXPECT_EQ(groupsOf(6343), (std::vector<std::string>{"1014|4096", "1116|4096"}));
  ASSERT_EQ(settle(vm->edit(SpellGroupKey{1014, 6343})), "");
  EXPECT_EQ(vm->specialFlagController().collect(), 4096);
  vm->idController().init(1200);
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(groupsOf(6343), (std::vector<std::string>{"1116|4096", "1200|4096"}));
  ASSERT_EQ(settle(vm->edit(SpellGroupKey{1200, 6343})), "");
  vm->specialFlagController().init(8);
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(groupsOf(6343), (std::vector<std::string>{"1116|4096", "1200|8"}));
  EXPECT_EQ(activity(), (std::vector<std::string>{"spell_group create 技能组 1114/469",
                                                  "spell_group copy 技能组 1002/469",
                                                  "spell_group copy 技能组 1014/6343",
                                                  "spell_group update 技能组 1014/6343",
                                                  "spell_group update 技能组 1200/6343"}));
}

TEST_F(SpellGroupTabDbTest, AGroupTheSpellIsInAlreadyIsRefused) {
  ASSERT_EQ(settle(vm->setLinkKey(99)), "");
  ASSERT_EQ(settle(vm->create()), "");
  const auto before = checksum("spell_group");
  vm->idController().init(1017);
  EXPECT_EQ(settle(vm->persist()), "duplicate key in spell_group");
  EXPECT_EQ(vm->error.value(), QStringLiteral("相同主键的记录已存在"));
  EXPECT_EQ(settle(vm->copy(SpellGroupKey{7, 99})), "record not found");
  EXPECT_EQ(checksum("spell_group"), before);
  // An empty group number saves group 0; a spell changed away leaves the tab.
  vm->idController().editingController().setText(QString());
  vm->spellIdController().init(98);
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(groupsOf(98), std::vector<std::string>{"0|0"});
  EXPECT_EQ(vm->total.value(), 1);
}

class SpellLinkedSpellTabDbTest : public test::SpellServerDbTest {
 protected:
  void SetUp() override {
    SpellServerDbTest::SetUp();
    vm = std::make_unique<SpellLinkedSpellLinkedListViewModel>(std::make_shared<SpellLinkedSpellRepository>(), bus);
  }
  std::vector<std::string> linksOf(const std::string& where) {
    return rows("spell_linked_spell", "spell_trigger, spell_effect, type, comment", where);
  }
  std::unique_ptr<SpellLinkedSpellLinkedListViewModel> vm;
};

TEST_F(SpellLinkedSpellTabDbTest, TheRowsOfBothSignsAreListedTogether) {
  exec("INSERT INTO " + table("spell_linked_spell") +
       " VALUES (-7376, 100, 1, 'removed'), (7376, 100, 5, ''), (-7377, 1, 0, 'other')");
  ASSERT_EQ(settle(vm->setLinkKey(7376)), "");
  EXPECT_EQ(vm->total.value(), 3);
  std::vector<std::string> shown;
  for (const auto& r : vm->items.value()) {
    shown.push_back(std::to_string(r.spellTrigger) + " " + std::to_string(r.spellEffect) + " " +
                    r.typeLabel().toStdString());
  }
  // The negative trigger first; a type without a name shows its number.
  EXPECT_EQ(shown, (std::vector<std::string>{"-7376 100 命中", "7376 100 5", "7376 57339 光环"}));
  EXPECT_EQ(spellLinkTypeLabel(0), QStringLiteral("施放"));
}

TEST_F(SpellLinkedSpellTabDbTest, ACopyTakesTheLowestFreeLinkType) {
  exec("INSERT INTO " + table("spell_linked_spell") +
       " VALUES (500, 600, 0, ''), (500, 600, 1, ''), (-500, 700, 0, 'neg'), (500, 800, 5, 'odd')");
  ASSERT_EQ(settle(vm->setLinkKey(500)), "");
  const struct {
    SpellLinkedSpellKey source;
    std::string failure;  // "" when stored
    std::string where;
    std::vector<std::string> rows;
  } cases[] = {
      {{500, 600, 0}, "", "spell_effect = 600", {"500|600|0|", "500|600|1|", "500|600|2|"}},
      {{500, 600, 1}, "all link types are already used between the trigger and effect spells", "spell_effect = 600",
       {"500|600|0|", "500|600|1|", "500|600|2|"}},
      {{-500, 700, 0}, "", "spell_effect = 700", {"-500|700|0|neg", "-500|700|1|neg"}},
      {{500, 800, 5}, "", "spell_effect = 800", {"500|800|0|odd", "500|800|5|odd"}},
      {{500, 900, 0}, "record not found", "spell_effect = 900", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(settle(vm->copy(c.source)), c.failure) << c.source.toString();
    EXPECT_EQ(linksOf(c.where), c.rows) << c.source.toString();
  }
  EXPECT_EQ(vm->error.value(), QStringLiteral("记录不存在，可能已被其他操作修改或删除"));
  // The refusal the user reads names the two spells and the link types.
  EXPECT_EQ(settle(vm->copy({500, 600, 2})), "all link types are already used between the trigger and effect spells");
  EXPECT_EQ(vm->error.value(), QStringLiteral("触发法术 500 与效果法术 600 之间的三种链接类型（type 0、1、2）都已使用，"
                                              "无法再复制，请先删除或修改其中一条"));
  // The copies are named by their comment, the commentless one by its source key.
  EXPECT_EQ(activity(), (std::vector<std::string>{
                            "spell_linked_spell copy 链接技能 500/600/0",
                            "spell_linked_spell copy neg", "spell_linked_spell copy odd"}));
}

TEST_F(SpellLinkedSpellTabDbTest, EditsMoveRowsAndATakenTypeIsRefused) {
  exec("INSERT INTO " + table("spell_linked_spell") + " VALUES (100, 200, 0, ''), (100, 200, 1, 'one')");
  ASSERT_EQ(settle(vm->setLinkKey(100)), "");
  ASSERT_EQ(settle(vm->edit(SpellLinkedSpellKey{100, 200, 0})), "");
  vm->typeController().init(1);
  EXPECT_EQ(settle(vm->persist()), "duplicate key in spell_linked_spell");
  EXPECT_EQ(linksOf("spell_trigger = 100"), (std::vector<std::string>{"100|200|0|", "100|200|1|one"}));

  vm->typeController().init(2);
  ASSERT_EQ(settle(vm->persist()), "");
  ASSERT_EQ(settle(vm->create()), "");
  EXPECT_EQ(vm->spellTriggerController().collect(), 100);
  vm->spellTriggerController().editingController().setText(QStringLiteral("-100"));
  vm->spellEffectController().editingController().setText(QString());  // empty saves 0
  vm->commentController().init(QStringLiteral("去除"));
  ASSERT_EQ(settle(vm->persist()), "");
  ASSERT_EQ(settle(vm->destroy(SpellLinkedSpellKey{100, 200, 1})), "");
  EXPECT_EQ(linksOf("spell_trigger IN (100, -100)"), (std::vector<std::string>{"-100|0|0|去除", "100|200|2|"}));
  EXPECT_EQ(vm->total.value(), 2);
  // The update is named by the key it had (no row is under it any more).
  EXPECT_EQ(activity(),
            (std::vector<std::string>{
                "spell_linked_spell update 链接技能 100/200/0",
                "spell_linked_spell create 去除", "spell_linked_spell delete one"}));
}

}  // namespace
