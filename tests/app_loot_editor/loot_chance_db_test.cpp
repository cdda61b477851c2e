// The values a loot row's form refuses before anything is written, over several loot tabs against
// the server: a Chance outside 0 to 100 (or no number) names Chance and leaves the table as it was,
// 0 and 100 are stored; an emptied number is refused by its column rather than stored as 0, while
// the nullable Comment left empty stays NULL.
#include <gtest/gtest.h>

#include <string>

#include "app_loot_editor/loot_editor_test_support.hpp"
#include "app_view_model/view_model_test_support.hpp"
#include "view_model/loot/loot_template_linked_list_view_model.hpp"

namespace zelk {
namespace {

using test::settle;

template <class VM>
class LootChanceDbTest : public test::LootDbTest {
 protected:
  using Traits = typename VM::TraitsType;
  using Repository = typename Traits::Repository;
  static constexpr const char* kTable = Traits::kModule;
  static constexpr std::int64_t kLootId = 990077;

  void SetUp() override {
    openLoot(kTable);
    vm = std::make_unique<VM>(std::make_shared<Repository>(), bus);
    ASSERT_EQ(settle(vm->setLinkKey(kLootId)), "");
  }
  std::string checksum() { return admin().query("CHECKSUM TABLE " + table(kTable)).at(0).at(1).value_or("NULL"); }
  std::string stored(const std::string& column) {
    return scalar("SELECT IFNULL(" + column + ", 'NULL') FROM " + table(kTable) + " WHERE Entry = " +
                  std::to_string(kLootId) + " AND Item = 25");
  }
  // A new row of the loot id for item 25 with the chance typed as `chance`.
  void newRow(const char* chance) {
    ASSERT_EQ(settle(vm->create()), "");
    vm->itemController().init(25);
    vm->chanceController().editingController().setText(QString::fromUtf8(chance));
  }

  std::shared_ptr<EventBus> bus = std::make_shared<EventBus>();
  std::unique_ptr<VM> vm;
};

using LootChanceViewModels =
    ::testing::Types<CreatureLootTemplateLinkedListViewModel, GameObjectLootTemplateLinkedListViewModel,
                     ItemLootTemplateLinkedListViewModel, SpellLootTemplateLinkedListViewModel>;
TYPED_TEST_SUITE(LootChanceDbTest, LootChanceViewModels);

TYPED_TEST(LootChanceDbTest, AChanceOutsideZeroToHundredIsRefusedAndTheBoundsAreStored) {
  auto& vm = *this->vm;
  const struct {
    const char* chance;
    const char* failure;  // empty: stored
  } cases[] = {
      {"150", "value of Chance out of range [0, 100]"},
      {"-1", "value of Chance out of range [0, 100]"},
      {"100.5", "value of Chance out of range [0, 100]"},
      {"NaN", "value of Chance out of range [0, 100]"},
      {"", "value of Chance is required"},
      {"0", ""},
      {"100", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chance);
    this->admin().exec("DELETE FROM " + this->table(this->kTable) + " WHERE Entry = " + std::to_string(this->kLootId));
    const std::string before = this->checksum();
    this->newRow(c.chance);
    EXPECT_EQ(settle(vm.persist()), c.failure);
    if (*c.failure) {
      EXPECT_EQ(this->checksum(), before);
      EXPECT_EQ(vm.chanceController().editingController().text(), QString::fromUtf8(c.chance)) << "the text stays";
      EXPECT_FALSE(vm.busy.value());
    } else {
      EXPECT_EQ(this->stored("Chance"), c.chance);
    }
  }
}

TYPED_TEST(LootChanceDbTest, AnEmptiedCountIsRefusedAndAnEmptyNullCommentStaysNull) {
  auto& vm = *this->vm;
  this->newRow("50");
  vm.minCountController().editingController().setText(QString());
  const std::string before = this->checksum();
  EXPECT_EQ(settle(vm.persist()), "value of MinCount is required");
  EXPECT_EQ(vm.error.value(), std::nullopt) << "a refusal before the write leaves the tab's error line alone";
  EXPECT_EQ(this->checksum(), before);

  vm.minCountController().editingController().setText(QStringLiteral("2"));
  ASSERT_EQ(settle(vm.persist()), "");
  EXPECT_EQ(this->stored("MinCount"), "2");
  this->admin().exec("UPDATE " + this->table(this->kTable) + " SET Comment = NULL WHERE Entry = " +
                     std::to_string(this->kLootId));
  ASSERT_EQ(settle(vm.setLinkKey(this->kLootId)), "");
  ASSERT_EQ(settle(vm.edit(vm.items.value().front().key())), "");
  EXPECT_EQ(vm.commentController().editingController().text(), QString());
  vm.maxCountController().init(3);
  ASSERT_EQ(settle(vm.persist()), "");
  EXPECT_EQ(this->stored("Comment"), "NULL");
  EXPECT_EQ(this->stored("MaxCount"), "3");
}

}  // namespace
}  // namespace zelk
