// The ten loot repositories against the server, written once as a typed test: get, store, update and
// destroy by key with their exception texts, the new row of a loot id, and NULL comments kept.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "infrastructure/errors/zelk_exception.hpp"
#include "repository/loot/loot_template_repositories.hpp"
#include "world_db_fixture.hpp"
#include "support/fresh_write.hpp"

namespace zelk {
namespace {

using test::failureText;

// Each table's names, so one test body serves all ten.
template <class Repo>
struct LootCase;

// Maps the fixed names get, store, update and destroy to methods that carry the table's word: for
// CreatureLootTemplate, get() calls getCreatureLootTemplate() of CreatureLootTemplateRepository.
// #Word gives the same word as text for the key's toString(). Each write passes a freshWrite() of
// its own.
#define LOOT_CASE(Word, tableName)                                                                         \
  template <>                                                                                              \
  struct LootCase<Word##Repository> {                                                                      \
    using Entity = Word##Entity;                                                                           \
    using Key = Word##Key;                                                                                 \
    static constexpr const char* kTable = tableName;                                                       \
    static constexpr const char* kWord = #Word;                                                            \
    static auto get(const Word##Repository& r, const Key& k) { return r.get##Word(k); }                    \
    static Key store(const Word##Repository& r, const Entity& e) {                                         \
      return r.store##Word(e, test::freshWrite());                                                         \
    }                                                                                                      \
    static void update(const Word##Repository& r, const Key& k, const Entity& e) {                         \
      r.update##Word(k, e, test::freshWrite());                                                            \
    }                                                                                                      \
    static void destroy(const Word##Repository& r, const Key& k) { r.destroy##Word(k, test::freshWrite()); } \
  };
// Every repository in LootRepositories needs a line here: the primary LootCase is only declared,
// so a type without its specialization does not compile.
LOOT_CASE(CreatureLootTemplate, "creature_loot_template")
LOOT_CASE(PickpocketingLootTemplate, "pickpocketing_loot_template")
LOOT_CASE(SkinningLootTemplate, "skinning_loot_template")
LOOT_CASE(GameObjectLootTemplate, "gameobject_loot_template")
LOOT_CASE(ItemLootTemplate, "item_loot_template")
LOOT_CASE(DisenchantLootTemplate, "disenchant_loot_template")
LOOT_CASE(ProspectingLootTemplate, "prospecting_loot_template")
LOOT_CASE(MillingLootTemplate, "milling_loot_template")
LOOT_CASE(SpellLootTemplate, "spell_loot_template")
LOOT_CASE(ReferenceLootTemplate, "reference_loot_template")
#undef LOOT_CASE

template <class Repo>
class LootTemplateRepositoryDbTest : public test::WorldDbTest {
 protected:
  using Case = LootCase<Repo>;
  using Entity = typename Case::Entity;
  using Key = typename Case::Key;

  // Opens just the table of the repository under test, so each instantiation works on its own one.
  void SetUp() override { open({Case::kTable}); }

  // The row the typed tests start from. Its fields mostly differ from the defaults a new row
  // takes, so a column dropped on the way to the table or back shows in the comparison.
  static Entity sample() {
    Entity row;
    // The tests count rows by this entry and expect exact numbers, so the table must hold no rows
    // of it beforehand.
    row.entry = 990001;
    row.item = 25;
    row.reference = 0;
    // 12.5 has an exact binary form, so the value read back can be compared with ==.
    row.chance = 12.5;
    row.questRequired = 1;
    row.lootMode = 3;
    row.groupId = 2;
    row.minCount = 1;
    row.maxCount = 4;
    // Holds multi-byte characters and the LIKE wildcards % and _, all of which have to come back
    // unchanged.
    row.comment = "掉落 50%_off";
    return row;
  }
  // The count comes back as text, which is why the tests compare it with "1" and not with 1.
  std::string rows(const std::string& where) { return count(Case::kTable, where); }

  Repo repo;
};

using LootRepositories =
    ::testing::Types<CreatureLootTemplateRepository, PickpocketingLootTemplateRepository,
                     SkinningLootTemplateRepository, GameObjectLootTemplateRepository, ItemLootTemplateRepository,
                     DisenchantLootTemplateRepository, ProspectingLootTemplateRepository, MillingLootTemplateRepository,
                     SpellLootTemplateRepository, ReferenceLootTemplateRepository>;
// This has to follow the fixture and stand before the first TYPED_TEST; each body below is then
// instantiated once for each type of the list.
TYPED_TEST_SUITE(LootTemplateRepositoryDbTest, LootRepositories);

// Storing the same row twice must fail and leave one row, not slip the second in under another
// key.
TYPED_TEST(LootTemplateRepositoryDbTest, StoreGetAndADuplicateThatIsNeverReKeyed) {
  using Case = typename TestFixture::Case;
  // The fixture is a dependent base class inside a typed test, so its members are found only
  // through this-> and its types only through TestFixture.
  const auto row = this->sample();
  const auto key = Case::store(this->repo, row);
  EXPECT_EQ(key, TestFixture::Key::fromEntity(row));
  const auto read = Case::get(this->repo, key);
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, row);
  EXPECT_EQ(failureText<DuplicateKeyException>([&] { Case::store(this->repo, row); }),
            std::string("duplicate key in ") + Case::kTable);
  // Together with the next check this rules out a silent new key: there is still one row of the
  // entry, and the next item number, 26, was not taken.
  EXPECT_EQ(this->rows("Entry = 990001"), "1");
  EXPECT_FALSE(Case::get(this->repo, TestFixture::Key::fromEntity(copyWith(row, [](auto& r) { r.item = 26; }))));
}

// Follows two rows of one entry: item 25 moves to 27 while item 30 stays, then two updates that
// must fail leave both rows as they are.
TYPED_TEST(LootTemplateRepositoryDbTest, UpdateMovesTheRowAndReportsMissingAndTakenKeys) {
  using Case = typename TestFixture::Case;
  const auto row = this->sample();
  const auto oldKey = Case::store(this->repo, row);
  const auto other = copyWith(row, [](auto& r) { r.item = 30; });
  Case::store(this->repo, other);

  // Changes a key field and clears the comment in one update, so the row has to be found by its
  // old key and written with its new one.
  const auto moved = copyWith(row, [](auto& r) {
    r.item = 27;
    r.comment = std::nullopt;
  });
  Case::update(this->repo, oldKey, moved);
  EXPECT_FALSE(Case::get(this->repo, oldKey));
  EXPECT_EQ(*Case::get(this->repo, TestFixture::Key::fromEntity(moved)), moved);
  // Asked in SQL, because IS NULL tells a NULL comment from an empty text.
  EXPECT_EQ(this->rows("Entry = 990001 AND Item = 27 AND Comment IS NULL"), "1");
  // An unchanged save matches its row.
  Case::update(this->repo, TestFixture::Key::fromEntity(moved), moved);

  // After the move no row has item 25, so the old key finds nothing and the update must throw
  // instead of changing no rows unnoticed.
  EXPECT_EQ(failureText<RecordNotFoundException>([&] { Case::update(this->repo, oldKey, row); }),
            std::string(Case::kTable) + " record not found");
  // This would move item 27 onto item 30, which the other row holds.
  EXPECT_EQ(
      failureText<DuplicateKeyException>([&] { Case::update(this->repo, TestFixture::Key::fromEntity(moved), other); }),
      std::string("duplicate key in ") + Case::kTable);
  EXPECT_EQ(this->rows("Entry = 990001"), "2");
}

// The second destroy of the same key has to throw: deleting nothing counts as a failure.
TYPED_TEST(LootTemplateRepositoryDbTest, DestroyDeletesOneRowOrFails) {
  using Case = typename TestFixture::Case;
  const auto key = Case::store(this->repo, this->sample());
  Case::destroy(this->repo, key);
  EXPECT_EQ(this->rows("Entry = 990001"), "0");
  EXPECT_EQ(failureText<RecordNotFoundException>([&] { Case::destroy(this->repo, key); }),
            std::string(Case::kTable) + " record not found");
}

TYPED_TEST(LootTemplateRepositoryDbTest, KeyTextNamesTheTableAndItsKeyFields) {
  const auto key = TestFixture::Key::fromEntity(this->sample());
  // Creature loot is keyed by four fields and the other nine tables by two, so the expected text
  // is for example "CreatureLootTemplateKey(entry: 990001, item: 25, reference: 0, groupId: 2)"
  // but "SkinningLootTemplateKey(entry: 990001, item: 25)".
  const std::string tail = std::is_same_v<TypeParam, CreatureLootTemplateRepository>
                               ? "(entry: 990001, item: 25, reference: 0, groupId: 2)"
                               : "(entry: 990001, item: 25)";
  EXPECT_EQ(key.toString(), std::string(TestFixture::Case::kWord) + "Key" + tail);
}

// Uses no fixture and opens no table: creating a row for a given loot id only fills in defaults.
// The full text pins each of them, so a changed default fails here.
TEST(LootTemplateRecordTest, NewRowsOfALootIdTakeTheRecordDefaults) {
  const auto row = CreatureLootTemplateRepository().createCreatureLootTemplate(7);
  EXPECT_EQ(row.toString(),
            "CreatureLootTemplateEntity(entry: 7, item: 0, reference: 0, chance: 100.0, questRequired: 0, "
            "lootMode: 1, groupId: 0, minCount: 1, maxCount: 1, comment: )");
  // The two entities are different types, so their JSON forms are compared to show that they share
  // the same defaults.
  EXPECT_EQ(SpellLootTemplateRepository().createSpellLootTemplate(7).toJson(),
            MillingLootTemplateRepository().createMillingLootTemplate(7).toJson());
}

// A plain fixture apart from the typed suite, since the wider key it tests belongs to creature
// loot alone.
class CreatureLootKeyDbTest : public test::WorldDbTest {
 protected:
  void SetUp() override { open({"creature_loot_template"}); }
  CreatureLootTemplateRepository repo;
};

// Stores item 25 three times: with the default group and reference, with group 1, and with group 1
// and reference 5. Each differs from the one before in a single key field, so none may be refused
// as a duplicate.
TEST_F(CreatureLootKeyDbTest, RowsThatDifferOnlyInReferenceOrGroupAreNoDuplicates) {
  CreatureLootTemplateEntity row{.entry = 990001, .item = 25};
  repo.storeCreatureLootTemplate(row, test::freshWrite());
  row.groupId = 1;
  repo.storeCreatureLootTemplate(row, test::freshWrite());
  row.reference = 5;
  const auto key = repo.storeCreatureLootTemplate(row, test::freshWrite());
  EXPECT_EQ(count("creature_loot_template", "Entry = 990001"), "3");
  // The second row differs from this one only in its reference, so a delete that left the
  // reference out of its condition would take both, and the final count would not be 2.
  repo.destroyCreatureLootTemplate(key, test::freshWrite());
  EXPECT_EQ(count("creature_loot_template", "Entry = 990001 AND Reference = 5"), "0");
  EXPECT_EQ(count("creature_loot_template", "Entry = 990001"), "2");
}

class ReferenceLootDbTest : public test::WorldDbTest {
 protected:
  void SetUp() override { open({"reference_loot_template"}); }
  ReferenceLootTemplateRepository repo;
};

// With a highest entry of 100 and a highest item of 500, the copy gets entry 101 and keeps its
// item, and the row created next gets entry 102 and item 501.
TEST_F(ReferenceLootDbTest, CopyTakesTheNextEntryAndCreateTakesFreshEntryAndItem) {
  // Both maxima are read before the copy, which itself raises the highest entry.
  const auto maxEntry = std::stoll(scalar("SELECT MAX(Entry) FROM " + table("reference_loot_template")));
  const auto maxItem = std::stoll(scalar("SELECT MAX(Item) FROM " + table("reference_loot_template")));
  const auto first =
      admin().query("SELECT Entry, Item FROM " + table("reference_loot_template") + " ORDER BY Entry, Item LIMIT 1");
  ASSERT_EQ(first.size(), 1u);
  const auto source = *repo.getReferenceLootTemplate(
      ReferenceLootTemplateKey{.entry = std::stoll(*first[0][0]), .item = std::stoll(*first[0][1])});
  const auto copy = repo.copyReferenceLootTemplate(ReferenceLootTemplateKey::fromEntity(source), test::freshWrite());
  EXPECT_EQ(copy.entry, maxEntry + 1);
  EXPECT_EQ(copy.item, source.item);
  const auto stored = repo.getReferenceLootTemplate(copy);
  ASSERT_TRUE(stored);
  // Apart from the entry, every field of the copy must equal the source.
  EXPECT_EQ(*stored, copyWith(source, [&](auto& r) { r.entry = maxEntry + 1; }));

  const auto fresh = repo.createReferenceLootTemplate();
  // The copy is stored by now and holds maxEntry + 1, so the next free entry is one higher. The
  // highest item has not moved, because the copy kept the item of its source.
  EXPECT_EQ(fresh.entry, maxEntry + 2);
  EXPECT_EQ(fresh.item, maxItem + 1);
  EXPECT_EQ(fresh.chance, 100.0);

  // The text for a missing copy source is bare, without the table name that update and destroy put
  // in front.
  EXPECT_EQ(failureText<RecordNotFoundException>(
                [&] { repo.copyReferenceLootTemplate(ReferenceLootTemplateKey{.entry = -5, .item = -5}, test::freshWrite()); }),
            "record not found");
}

}  // namespace
}  // namespace zelk
