// The row counts of the five loot-id pickers against the server: the typed loot id as the only
// condition (blanks around it ignored, a text that is no number reading 0), the name text unused,
// and a first page that agrees with the count.
#include <gtest/gtest.h>

#include <string>

#include "app_loot_editor/loot_editor_test_support.hpp"
#include "repository/loot/loot_template_repositories.hpp"

namespace zelk {
namespace {

template <class Repo>
struct PickerTable;
template <>
struct PickerTable<CreatureLootTemplateRepository> {
  static constexpr const char* kTable = "creature_loot_template";
};
template <>
struct PickerTable<PickpocketingLootTemplateRepository> {
  static constexpr const char* kTable = "pickpocketing_loot_template";
};
template <>
struct PickerTable<SkinningLootTemplateRepository> {
  static constexpr const char* kTable = "skinning_loot_template";
};
template <>
struct PickerTable<GameObjectLootTemplateRepository> {
  static constexpr const char* kTable = "gameobject_loot_template";
};
template <>
struct PickerTable<DisenchantLootTemplateRepository> {
  static constexpr const char* kTable = "disenchant_loot_template";
};

template <class Repo>
class LootPickerCountDbTest : public test::LootDbTest {
 protected:
  static constexpr const char* kTable = PickerTable<Repo>::kTable;
  void SetUp() override { openLoot(kTable); }
  Repo repo;
};

using PickerRepositories =
    ::testing::Types<CreatureLootTemplateRepository, PickpocketingLootTemplateRepository, SkinningLootTemplateRepository,
                     GameObjectLootTemplateRepository, DisenchantLootTemplateRepository>;
TYPED_TEST_SUITE(LootPickerCountDbTest, PickerRepositories);

TYPED_TEST(LootPickerCountDbTest, CountsTheLootRowsOfTheTypedLootId) {
  const std::string lootId =
      this->scalar("SELECT Entry FROM " + this->table(this->kTable) + " GROUP BY Entry ORDER BY COUNT(*) DESC LIMIT 1");
  // Two rows under 0, so a text that reads 0 has something to count.
  this->admin().exec("INSERT INTO " + this->table(this->kTable) + " (Entry, Item) VALUES (0, 25), (0, 26)");
  const struct {
    std::string entry;
    std::string name;
    std::string where;
  } cases[] = {
      {"", "", "1 = 1"},
      {"", "abc", "1 = 1"},  // the name takes no part
      {lootId, "", "Entry = " + lootId},
      {"  " + lootId + " ", "", "Entry = " + lootId},
      {"+" + lootId, "", "Entry = " + lootId},
      {"abc", "", "Entry = 0"},
      {"   ", "", "Entry = 0"},
      {"-5", "", "Entry = -5"},  // a signed number, which no loot id is
  };
  for (const auto& c : cases) {
    const LootTemplateFilter filter{.entry = c.entry, .name = c.name};
    const auto counted = this->repo.countLootTemplateRows(filter);
    EXPECT_EQ(std::to_string(counted), this->count(this->kTable, c.where)) << "'" << c.entry << "'";
    const auto firstPage = this->repo.getBriefLootTemplateRows(filter, 1);
    EXPECT_EQ(static_cast<std::int64_t>(firstPage.size()), std::min<std::int64_t>(50, counted)) << "'" << c.entry << "'";
  }
}

}  // namespace
}  // namespace zelk
