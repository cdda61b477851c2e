// The item's random-enchantment tab machine against the server: the fixture's
// group 61 over made-up client tables in the zelk schema. Listing only members
// the kind's table knows (every member, by its ids, while that table is absent), create / edit / delete with their activity, a
// duplicate member refused, moving a member to another group, and the link
// taken away or changed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app_core/zelk_schema_guard.hpp"
#include "app_creature_item/creature_item_db.hpp"
#include "app_view_model/view_model_test_support.hpp"
#include "support/relayed_editor.hpp"
#include "view_model/item/item_enchantment_template_linked_list_view_model.hpp"

namespace {

using namespace zelk;
using test::settle;

using Vm = ItemEnchantmentTemplateLinkedListViewModel;
static_assert(!Vm::kHasCopy, "the tab offers no copy");

// Both keys name group 61 and differ just in kind, so switching between them changes which client
// table filters the rows, not which rows of the group are read.
const ItemEnchantmentTemplateLinkKey kProperty61{.id = 61, .kind = ItemEnchantmentKind::randomProperty};
const ItemEnchantmentTemplateLinkKey kSuffix61{.id = 61, .kind = ItemEnchantmentKind::randomSuffix};

// Tests drive the view model and then check the database itself through SQL, so a list that looks
// right over a wrong table still fails. SetUp builds guard, client tables, base fixture and view
// model in that order, and TearDown releases them in reverse.
class ItemEnchantmentTemplateViewModelDbTest : public test::CreatureItemDbTest {
 protected:
  void SetUp() override {
    test::ensureCoreApplication();
    guard_ = std::make_unique<test::ZelkSchemaGuard>();
    auto& admin = guard_->admin();
    // The client tables sit in their own database, apart from the fixture's tables. utf8mb4 is
    // spelled out because the names inserted below are Chinese and the server's default character
    // set may not hold them.
    admin.exec("CREATE DATABASE zelk CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci");
    for (const std::string t : {"zelk.dbc_item_random_properties", "zelk.dbc_item_random_suffix"}) {
      admin.exec("CREATE TABLE " + t + " (ID INT PRIMARY KEY, Name_lang_zhCN TEXT)");
    }
    // Group 61 has 20 members; the property table knows four of them.
    admin.exec("INSERT INTO zelk.dbc_item_random_properties VALUES (6, '猛熊'), (9, NULL), (15, '灵猴'), (36, ''),"
               " (40, '新成员')");
    // One known suffix is enough: ID 8 is also a member of group 61, so the group shrinks to that
    // single row when it is read as suffixes.
    admin.exec("INSERT INTO zelk.dbc_item_random_suffix VALUES (8, '之鹰')");
    CreatureItemDbTest::SetUp();
    vm = std::make_unique<Vm>(repository, bus);
  }
  void TearDown() override {
    vm.reset();
    CreatureItemDbTest::TearDown();
    guard_.reset();
  }
  // The ids come back in display order, so comparing the vector checks the sorting as well as the
  // membership.
  std::vector<std::int64_t> listed() const {
    std::vector<std::int64_t> out;
    for (const auto& row : vm->items.value()) out.push_back(row.ench);
    return out;
  }
  // Reads past the view model, straight from the table. The answer is text: 12.5 comes back as
  // "12.5", and a row that is gone gives "NULL", which the delete test relies on.
  std::string chanceOf(std::int64_t entry, std::int64_t ench) {
    return scalar("SELECT chance FROM " + table("item_enchantment_template") + " WHERE entry = " +
                  std::to_string(entry) + " AND ench = " + std::to_string(ench));
  }

  std::unique_ptr<test::ZelkSchemaGuard> guard_;
  std::shared_ptr<ItemEnchantmentTemplateRepository> repository =
      std::make_shared<ItemEnchantmentTemplateRepository>();
  std::shared_ptr<EventBus> bus = std::make_shared<EventBus>();
  // Declared after the bus because it is constructed from *bus, and members are initialised in
  // declaration order.
  test::ActivityRecorder recorder{*bus};
  std::unique_ptr<Vm> vm;
};

TEST_F(ItemEnchantmentTemplateViewModelDbTest, ListsTheMembersTheKindsTableKnows) {
  ASSERT_EQ(settle(vm->setLinkKey(kProperty61)), "");
  // ID 40 has a client row but is no member of the group, so it is absent here. IDs 9 and 36 are
  // listed although their names are NULL and empty: what counts is that the client row exists, not
  // that it has a name.
  EXPECT_EQ(listed(), (std::vector<std::int64_t>{6, 9, 15, 36}));
  EXPECT_EQ(vm->total.value(), 4);
  EXPECT_EQ(vm->items.value()[0].name, "猛熊");
  EXPECT_EQ(vm->items.value()[1].name, "");
  EXPECT_TRUE(vm->canCreate.value());
  EXPECT_EQ(vm->entryController().collect(), 61);  // the blank row of the link

  ASSERT_EQ(settle(vm->setLinkKey(kSuffix61)), "");  // the same group read as suffixes
  EXPECT_EQ(listed(), (std::vector<std::int64_t>{8}));
  // A group without a known suffix loads successfully with an empty list; the empty result is not
  // reported as a failure.
  ASSERT_EQ(settle(vm->setLinkKey({.id = 62, .kind = ItemEnchantmentKind::randomSuffix})), "");
  EXPECT_TRUE(listed().empty());
  EXPECT_EQ(vm->total.value(), 0);
}

TEST_F(ItemEnchantmentTemplateViewModelDbTest, WithoutTheKindsTableEveryMemberIsListedByItsIds) {
  // Dropped before the link is set, so the very first load already has to do without the table.
  guard_->admin().exec("DROP TABLE zelk.dbc_item_random_properties");
  const std::string members = scalar("SELECT COUNT(*) FROM " + table("item_enchantment_template") + " WHERE entry = 61");
  ASSERT_EQ(settle(vm->setLinkKey(kProperty61)), "");
  EXPECT_EQ(vm->error.value(), std::nullopt);
  EXPECT_EQ(std::to_string(listed().size()), members) << "no member can be told missing from an absent table";
  EXPECT_EQ(std::to_string(vm->total.value()), members);
  for (const auto& row : vm->items.value()) EXPECT_EQ(row.name, "") << row.ench;
  // The absent table is reported in a note of its own while error stays empty, so the members
  // remain usable. Switching to the suffix kind must clear the note again, as checked below.
  EXPECT_EQ(vm->clientTableNote.value(), QStringLiteral("缺少客户端数据表 ItemRandomProperties，请导入 DBC 后显示名称"));
  ASSERT_EQ(settle(vm->setLinkKey(kSuffix61)), "");  // the suffix table is there: its rule holds
  EXPECT_EQ(listed(), (std::vector<std::int64_t>{8}));
  EXPECT_EQ(vm->clientTableNote.value(), std::nullopt);
}

TEST_F(ItemEnchantmentTemplateViewModelDbTest, CreatesEditsAndDeletesMembers) {
  ASSERT_EQ(settle(vm->setLinkKey(kProperty61)), "");
  ASSERT_EQ(settle(vm->create()), "");
  EXPECT_EQ(vm->entryController().collect(), 61);
  EXPECT_EQ(vm->enchController().collect(), 0);
  EXPECT_EQ(vm->chanceController().collect(), 0.0);
  // 40 is known to the client table but not yet in the group, so once saved it has to pass the
  // filter and appear as a fifth row.
  vm->enchController().init(40);
  vm->chanceController().init(12.5);
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(chanceOf(61, 40), "12.5");
  EXPECT_EQ(listed(), (std::vector<std::int64_t>{6, 9, 15, 36, 40}));

  ASSERT_EQ(settle(vm->edit({.entry = 61, .ench = 6})), "");
  // The form key remembers which stored row is being edited; it makes the next persist an update
  // of 61/6 instead of an insert.
  EXPECT_EQ(vm->formKey(), (ItemEnchantmentTemplateKey{.entry = 61, .ench = 6}));
  vm->chanceController().init(10);
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(chanceOf(61, 6), "10");

  // Counted over the whole table before the delete, so the check below proves that exactly one row
  // went and no other group lost its member 9.
  const std::string rows = scalar("SELECT COUNT(*) FROM " + table("item_enchantment_template"));
  ASSERT_EQ(settle(vm->destroy({.entry = 61, .ench = 9})), "");
  EXPECT_EQ(chanceOf(61, 9), "NULL");
  EXPECT_EQ(std::to_string(std::stoll(rows) - 1), scalar("SELECT COUNT(*) FROM " + table("item_enchantment_template")));
  EXPECT_EQ(listed(), (std::vector<std::int64_t>{6, 15, 36, 40}));

  // Pending events are delivered before the recorder is read, otherwise an entry still queued
  // would be missing from the count.
  test::drainEvents();
  ASSERT_EQ(recorder.entries.size(), 2u);  // a delete posts nothing
  EXPECT_EQ(recorder.entries[0].actionType, ActivityActionType::create);
  EXPECT_EQ(recorder.entries[1].actionType, ActivityActionType::update);
  // The tab's title and the row's key.
  EXPECT_EQ(recorder.entries[0].entityName, "随机附魔组 61/40");
  EXPECT_EQ(recorder.entries[1].entityName, "随机附魔组 61/6");
  for (const auto& entry : recorder.entries) EXPECT_EQ(entry.module, "item_enchantment_template");
}

// A member's chance is its percentage of the group's roll: outside 0 to 100 it is refused before anything is written.
TEST_F(ItemEnchantmentTemplateViewModelDbTest, AChanceOutsideZeroToHundredIsRefused) {
  ASSERT_EQ(settle(vm->setLinkKey(kProperty61)), "");
  // 100 is the accepted upper edge and 100.5 lies just past it, while -1 covers the lower side.
  // The accepted case stands last because it changes the row.
  const struct {
    double chance;
    const char* failure;  // empty: stored
  } cases[] = {{150, "value of chance out of range [0, 100]"},
               {100.5, "value of chance out of range [0, 100]"},
               {-1, "value of chance out of range [0, 100]"},
               {100, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chance);
    // Reopening the row in each round puts the stored chance back in the form, so a number refused
    // in one round does not leak into the next.
    ASSERT_EQ(settle(vm->edit({.entry = 61, .ench = 6})), "");
    const std::string before = checksum("item_enchantment_template");
    vm->chanceController().init(c.chance);
    EXPECT_EQ(settle(vm->persist()), c.failure);
    if (*c.failure) {
      EXPECT_EQ(checksum("item_enchantment_template"), before);
    } else {
      EXPECT_EQ(chanceOf(61, 6), "100");
    }
  }
}

TEST_F(ItemEnchantmentTemplateViewModelDbTest, ADuplicateMemberIsRefusedAndAMovedOneLeaves) {
  ASSERT_EQ(settle(vm->setLinkKey(kProperty61)), "");
  const std::string before = checksum("item_enchantment_template");
  ASSERT_EQ(settle(vm->create()), "");
  // 15 is already a member of group 61, so the new row would collide on the key 61/15.
  vm->enchController().init(15);
  EXPECT_EQ(settle(vm->persist()), "duplicate key in item_enchantment_template");
  EXPECT_EQ(vm->error.value(), QStringLiteral("相同主键的记录已存在"));
  EXPECT_EQ(checksum("item_enchantment_template"), before);
  EXPECT_EQ(vm->formKey(), std::nullopt);  // still a new row

  ASSERT_EQ(settle(vm->edit({.entry = 61, .ench = 15})), "");
  // Just the entry field changes; the form key still says 61/15, so the save moves that row to
  // 64/15 with its chance of 3.01. The list is still linked to 61 and therefore drops from four
  // members to three.
  vm->entryController().init(64);
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(chanceOf(64, 15), "3.01");
  EXPECT_EQ(listed(), (std::vector<std::int64_t>{6, 9, 36}));
}

TEST_F(ItemEnchantmentTemplateViewModelDbTest, TakingTheLinkAwayEmptiesTheTab) {
  // The relay stands between the editor and the scratch database so that a statement can be held
  // back while the test goes on.
  test::RelayedEditorConnection server(scratch_->name());
  EXPECT_EQ(settle(vm->create()), "link record not loaded");  // never linked
  ASSERT_EQ(settle(vm->setLinkKey(kProperty61)), "");
  ASSERT_EQ(settle(vm->edit({.entry = 61, .ench = 6})), "");
  server.holdNext();  // the refresh is still running when the link goes
  auto running = vm->refresh();
  // Confirms that the refresh is really stuck at the server; without this the checks below could
  // run after it had already finished.
  ASSERT_TRUE(server.held());
  vm->clearLink();
  // Nothing is awaited between clearLink and these checks: list, page, form and key must be reset
  // at once, even with the server stalled.
  EXPECT_EQ(vm->linkKey.value(), std::nullopt);
  EXPECT_TRUE(vm->items.value().empty());
  EXPECT_EQ(vm->total.value(), 0);
  EXPECT_EQ(vm->page.value(), 1);
  EXPECT_FALSE(vm->canCreate.value());
  EXPECT_EQ(vm->formKey(), std::nullopt);
  EXPECT_EQ(vm->entryController().collect(), 0);
  EXPECT_EQ(vm->enchController().collect(), 0);
  EXPECT_FALSE(running.isFinished());
  server.resume();
  // The late answer still carries rows of group 61. Were it applied, the list would fill again
  // under a tab that no longer has a link.
  settle(running);  // the refresh that was running lands on nothing
  EXPECT_TRUE(vm->items.value().empty());
  EXPECT_FALSE(vm->loading.value());
  EXPECT_EQ(settle(vm->create()), "link record not loaded");
}

}  // namespace
