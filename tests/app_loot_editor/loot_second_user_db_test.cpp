// The nine loot tabs with two users over one row, against the server and the fixture: user A's Chance
// survives user B's save of MaxCount (the stored FLOATs 0.1 and 33.3 read back as other doubles than
// their text), and a tab whose load of a new loot id failed (the connection gone during it) writes
// nothing for the rows of the loot id before, and says why.
#include <gtest/gtest.h>

#include <string>

#include "app_loot_editor/loot_editor_test_support.hpp"
#include "app_view_model/view_model_test_support.hpp"
#include "quib_mysql/mysql_driver.hpp"
#include "support/editor_config.hpp"
#include "view_model/loot/loot_template_linked_list_view_model.hpp"

namespace zelk {
namespace {

using test::settle;

template <class VM>
class LootSecondUserDbTest : public test::LootDbTest {
 protected:
  using Traits = typename VM::TraitsType;
  using Repository = typename Traits::Repository;
  static constexpr const char* kTable = Traits::kModule;

  void SetUp() override { openLoot(kTable); }

  std::unique_ptr<VM> make() { return std::make_unique<VM>(repository, bus); }
  // The fixture's loot id with the most rows, and the one after it.
  std::int64_t lootId(int rank) {
    return std::stoll(scalar("SELECT Entry FROM " + table(kTable) + " GROUP BY Entry ORDER BY COUNT(*) DESC, Entry LIMIT " +
                             std::to_string(rank) + ", 1"));
  }
  template <class Brief>
  std::string where(const Brief& row) {
    return " WHERE Entry = " + std::to_string(row.entry) + " AND Item = " + std::to_string(row.item) +
           " AND Reference = " + std::to_string(row.reference) + " AND GroupId = " + std::to_string(row.groupId);
  }
  std::string checksum() { return admin().query("CHECKSUM TABLE " + table(kTable)).at(0).at(1).value_or("NULL"); }

  std::shared_ptr<Repository> repository = std::make_shared<Repository>();
  std::shared_ptr<EventBus> bus = std::make_shared<EventBus>();
};

using LootTabViewModels =
    ::testing::Types<CreatureLootTemplateLinkedListViewModel, PickpocketingLootTemplateLinkedListViewModel,
                     SkinningLootTemplateLinkedListViewModel, GameObjectLootTemplateLinkedListViewModel,
                     ItemLootTemplateLinkedListViewModel, DisenchantLootTemplateLinkedListViewModel,
                     ProspectingLootTemplateLinkedListViewModel, MillingLootTemplateLinkedListViewModel,
                     SpellLootTemplateLinkedListViewModel>;
TYPED_TEST_SUITE(LootSecondUserDbTest, LootTabViewModels);

TYPED_TEST(LootSecondUserDbTest, OneUsersChanceSurvivesAnotherUsersSaveOfMaxCount) {
  const auto link = this->lootId(0);
  auto a = this->make();
  auto b = this->make();
  ASSERT_EQ(settle(a->setLinkKey(link)), "");
  ASSERT_EQ(settle(b->setLinkKey(link)), "");
  ASSERT_FALSE(a->items.value().empty());
  const auto row = a->items.value().front();
  int maxCount = 5;
  for (const char* stored : {"0.1", "33.3"}) {
    SCOPED_TRACE(stored);
    this->admin().exec("UPDATE " + this->table(this->kTable) + " SET Chance = " + stored + ", MinCount = 1, MaxCount = 1" +
                       this->where(row));
    ASSERT_EQ(settle(a->edit(row.key())), "");
    ASSERT_EQ(settle(b->edit(row.key())), "");
    EXPECT_EQ(b->chanceController().editingController().text().toStdString(), stored);
    a->chanceController().editingController().setText(QStringLiteral("50"));
    ASSERT_EQ(settle(a->persist()), "");
    b->maxCountController().editingController().setText(QString::number(++maxCount));
    ASSERT_EQ(settle(b->persist()), "");
    EXPECT_EQ(this->scalar("SELECT CONCAT_WS(',', Chance, MaxCount) FROM " + this->table(this->kTable) +
                           this->where(row)),
              "50," + std::to_string(maxCount));
    // B saves again without touching Chance: A's value still stands.
    ASSERT_EQ(settle(b->persist()), "");
    EXPECT_EQ(this->scalar("SELECT Chance FROM " + this->table(this->kTable) + this->where(row)), "50");
  }
}

TYPED_TEST(LootSecondUserDbTest, ATabWhoseNewLootIdFailedToLoadWritesNothing) {
  const auto shown = this->lootId(0);
  const auto next = this->lootId(1);
  auto vm = this->make();
  ASSERT_EQ(settle(vm->setLinkKey(shown)), "");
  ASSERT_FALSE(vm->items.value().empty());
  const auto row = vm->items.value().front();
  ASSERT_EQ(settle(vm->edit(row.key())), "");
  vm->chanceController().editingController().setText(QStringLiteral("42"));

  Database::instance().disconnect();
  EXPECT_EQ(settle(vm->setLinkKey(next)), "");
  ASSERT_TRUE(vm->error.value());  // the failed load is shown
  EXPECT_TRUE(vm->items.value().empty());
  EXPECT_FALSE(vm->rowsLoaded());
  Database::instance().connect(std::make_shared<quib::MysqlDriver>(test::editorConfig(this->scratch_->name())), nullptr);

  const std::string before = this->checksum();
  const std::string refused = "记录未加载，请重新加载后再保存";
  EXPECT_EQ(settle(vm->persist()), refused);
  EXPECT_EQ(settle(vm->destroy(row.key())), refused);
  if constexpr (TypeParam::kHasCopy) {
    EXPECT_EQ(settle(vm->copy(row.key())), refused);
  }
  EXPECT_FALSE(vm->busy.value());
  EXPECT_EQ(this->checksum(), before);

  // Loaded again, the tab writes for the loot id it shows.
  ASSERT_EQ(settle(vm->setLinkKey(next)), "");
  EXPECT_FALSE(vm->error.value());
  ASSERT_FALSE(vm->items.value().empty());
  const auto other = vm->items.value().front();
  ASSERT_EQ(settle(vm->edit(other.key())), "");
  vm->maxCountController().editingController().setText(QStringLiteral("9"));
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(this->scalar("SELECT MaxCount FROM " + this->table(this->kTable) + this->where(other)), "9");
  EXPECT_NE(this->scalar("SELECT Chance FROM " + this->table(this->kTable) + this->where(row)), "42");
}

}  // namespace
}  // namespace zelk
