// The repositories of the tables keyed by one id against the server: quest_template and
// gameobject_template (a taken id is stored once more under the largest id plus one, and the store says
// which), npc_text (a taken id fails), page_text and gossip_menu reads.
#include <gtest/gtest.h>

#include <string>

#include "infrastructure/errors/zelk_exception.hpp"
#include "repository/game_object/game_object_template_repository.hpp"
#include "repository/quest/quest_template_repository.hpp"
#include "repository/text/gossip_menu_repository.hpp"
#include "repository/text/npc_text_repository.hpp"
#include "repository/text/page_text_repository.hpp"
#include "world_db_fixture.hpp"
#include "support/fresh_write.hpp"

namespace zelk {
namespace {

using test::failureText;

// Gives the typed tests one set of names for repositories whose methods are named after their
// tables. The primary template has no body, so adding a repository to RetryingRepositories without
// a specialization here fails to compile.
template <class Repo>
struct IdCase;

// get yields something that is tested for presence and then dereferenced, while store and copy
// return the id the row ended up under.
template <>
struct IdCase<QuestTemplateRepository> {
  using Entity = QuestTemplateEntity;
  static constexpr const char* kTable = "quest_template";
  static constexpr const char* kKey = "ID";
  // Returned by reference because the tests assign through it, both to pick a new key and to level
  // two ids before comparing records.
  static std::int64_t& id(Entity& e) { return e.id; }
  static auto get(const QuestTemplateRepository& r, std::int64_t id) { return r.getQuestTemplate(id); }
  static auto store(const QuestTemplateRepository& r, const Entity& e) { return r.storeQuestTemplate(e, test::freshWrite()); }
  // The id names the row to change, while the entity carries the values to write, its own id among
  // them. The two differ when a test moves a row to another key.
  static void update(const QuestTemplateRepository& r, std::int64_t id, const Entity& e) {
    r.updateQuestTemplate(id, e, test::freshWrite());
  }
  static void destroy(const QuestTemplateRepository& r, std::int64_t id) { r.destroyQuestTemplate(id, test::freshWrite()); }
  static auto copy(const QuestTemplateRepository& r, std::int64_t id) { return r.copyQuestTemplate(id, test::freshWrite()); }
  static auto create(const QuestTemplateRepository& r) { return r.createQuestTemplate(); }
};

// Same shape as the quest case, but the key column and the entity's field are both named entry.
template <>
struct IdCase<GameObjectTemplateRepository> {
  using Entity = GameObjectTemplateEntity;
  static constexpr const char* kTable = "gameobject_template";
  static constexpr const char* kKey = "entry";
  static std::int64_t& id(Entity& e) { return e.entry; }
  static auto get(const GameObjectTemplateRepository& r, std::int64_t id) { return r.getGameObjectTemplate(id); }
  static auto store(const GameObjectTemplateRepository& r, const Entity& e) { return r.storeGameObjectTemplate(e, test::freshWrite()); }
  static void update(const GameObjectTemplateRepository& r, std::int64_t id, const Entity& e) {
    r.updateGameObjectTemplate(id, e, test::freshWrite());
  }
  static void destroy(const GameObjectTemplateRepository& r, std::int64_t id) { r.destroyGameObjectTemplate(id, test::freshWrite()); }
  static auto copy(const GameObjectTemplateRepository& r, std::int64_t id) { return r.copyGameObjectTemplate(id, test::freshWrite()); }
  static auto create(const GameObjectTemplateRepository& r) { return r.createGameObjectTemplate(); }
};

// SetUp runs before each test, so each one gets its own scratch copy of the single table and may
// move, delete or empty rows freely.
template <class Repo>
class RetryingIdRepositoryDbTest : public test::WorldDbTest {
 protected:
  using Case = IdCase<Repo>;
  using Entity = typename Case::Entity;

  void SetUp() override { open({Case::kTable}); }
  // Needs at least one row: on an empty table the aggregate is NULL, scalar gives the text "NULL",
  // and std::stoll throws on it.
  std::int64_t maxId() {
    return std::stoll(scalar(std::string("SELECT MAX(`") + Case::kKey + "`) FROM " + table(Case::kTable)));
  }
  std::int64_t minId() {
    return std::stoll(scalar(std::string("SELECT MIN(`") + Case::kKey + "`) FROM " + table(Case::kTable)));
  }
  std::string rows() { return count(Case::kTable); }

  Repo repo;
};

using RetryingRepositories = ::testing::Types<QuestTemplateRepository, GameObjectTemplateRepository>;
TYPED_TEST_SUITE(RetryingIdRepositoryDbTest, RetryingRepositories);

// The fixture is a dependent base class in a typed test, so its members are reached through this->
// and its types through TestFixture.
TYPED_TEST(RetryingIdRepositoryDbTest, StoreReportsTheIdItStoredUnder) {
  using Case = typename TestFixture::Case;
  auto record = *Case::get(this->repo, this->minId());
  // Row count and largest id are read before the first store, since the expectations below are
  // offsets from the untouched table.
  const auto before = this->rows();
  const auto max = this->maxId();

  // A taken id goes to the largest plus one, and the caller learns it.
  EXPECT_EQ(Case::store(this->repo, record), max + 1);
  // The stored copy may differ from the source in its id alone, so the id is set back and the
  // whole records are compared.
  auto stored = *Case::get(this->repo, max + 1);
  Case::id(stored) = Case::id(record);
  EXPECT_EQ(stored, record);

  // A free id is kept even when it leaves a gap: with a largest id of 100, the first store lands
  // on 101 and this one on 110.
  Case::id(record) = max + 10;
  EXPECT_EQ(Case::store(this->repo, record), max + 10);
  // Zero counts as not assigned. It is refused, not replaced by the next id as a taken one is.
  Case::id(record) = 0;
  EXPECT_EQ(failureText<InvalidPrimaryKeyException>([&] { Case::store(this->repo, record); }),
            "primary key must be assigned before store");
  // Two stores succeeded, and the refused one must not have left a row behind.
  EXPECT_EQ(this->rows(), std::to_string(std::stoll(before) + 2));
}

TYPED_TEST(RetryingIdRepositoryDbTest, UpdateDestroyAndCopy) {
  using Case = typename TestFixture::Case;
  const std::string table = Case::kTable;
  // The clash below needs first and max to be different rows, so the fixture table must hold at
  // least two.
  const auto first = this->minId();
  const auto max = this->maxId();
  auto record = *Case::get(this->repo, first);

  Case::update(this->repo, first, record);  // unchanged values still match
  // Nothing in this test ever uses max + 5, so it stands for a missing row here and in the copy
  // check further down.
  EXPECT_EQ(failureText<RecordNotFoundException>([&] { Case::update(this->repo, max + 5, record); }),
            table + " record not found");
  // The record is aimed at another row's key. Unlike store, update does not move on to a free id
  // but reports the duplicate.
  auto clash = record;
  Case::id(clash) = max;
  EXPECT_EQ(failureText<DuplicateKeyException>([&] { Case::update(this->repo, first, clash); }),
            "duplicate key in " + table);

  // The copy takes the largest id plus one, so from here on the largest id in the table is max +
  // 1, not max.
  EXPECT_EQ(Case::copy(this->repo, first), max + 1);
  auto copied = *Case::get(this->repo, max + 1);
  Case::id(copied) = first;
  EXPECT_EQ(copied, record);
  EXPECT_EQ(failureText<RecordNotFoundException>([&] { Case::copy(this->repo, max + 5); }), "record not found");

  // An update may change the key itself. With ids from 1 to 100, row 1 becomes row 107 and nothing
  // is left under 1.
  auto moved = record;
  Case::id(moved) = max + 7;
  Case::update(this->repo, first, moved);
  EXPECT_FALSE(Case::get(this->repo, first));
  // The first destroy finds the moved row under its new id. The second finds nothing and must
  // throw, not pass silently.
  Case::destroy(this->repo, max + 7);
  EXPECT_EQ(failureText<RecordNotFoundException>([&] { Case::destroy(this->repo, max + 7); }),
            table + " record not found");
}

TYPED_TEST(RetryingIdRepositoryDbTest, CreateTakesTheNextIdAndOneOnAnEmptyTable) {
  using Case = typename TestFixture::Case;
  auto created = Case::create(this->repo);
  // The maximum is read after create, so this also shows that create only prepares a record. With
  // a largest id of 100 it gives 101; had it inserted the row, the maximum would be 101 and 102
  // would be expected.
  EXPECT_EQ(Case::id(created), this->maxId() + 1);
  // With no rows there is no maximum to add to, and numbering starts at 1. maxId cannot be called
  // after this point.
  this->admin().exec("DELETE FROM " + this->table(Case::kTable));
  auto fresh = Case::create(this->repo);
  EXPECT_EQ(Case::id(fresh), 1);
}

TYPED_TEST(RetryingIdRepositoryDbTest, NullColumnsStayNullThroughAnUnchangedSave) {
  using Case = typename TestFixture::Case;
  const auto first = this->minId();
  // The NULL is written directly on the server, so the test does not depend on what the fixture
  // row holds.
  this->admin().exec("UPDATE " + this->table(Case::kTable) + " SET VerifiedBuild = NULL WHERE `" + Case::kKey +
                     "` = " + std::to_string(first));
  auto record = *Case::get(this->repo, first);
  EXPECT_FALSE(record.verifiedBuild);
  Case::update(this->repo, first, record);
  // Asks the server instead of reading through the repository again. A save that turned the
  // missing value into 0 would make this count "0".
  EXPECT_EQ(this->count(Case::kTable,
                        std::string("VerifiedBuild IS NULL AND `") + Case::kKey + "` = " + std::to_string(first)),
            "1");
}

TEST(QuestTemplateRecordTest, NewQuestDefaultsAndLabels) {
  // An empty map stands for a record with no columns given, so the fields show their defaults. No
  // database is needed.
  const auto record = QuestTemplateEntity::fromJson(RowMap{});
  EXPECT_EQ(record.questType, 2);
  EXPECT_EQ(record.questLevel, 1);
  EXPECT_EQ(record.logTitle, std::optional<std::string>(""));
  EXPECT_EQ(record.toJson().size(), 105u);
  // rfind with position 0 can match only at the start, which makes this a check of the prefix.
  EXPECT_EQ(record.toString().rfind("QuestTemplateEntity(id: 0, questType: 2, questLevel: 1, ", 0), 0u);

  BriefQuestTemplateEntity row{.questType = 0};
  EXPECT_EQ(row.typeLabel(), "0（自动完成）");
  row.questType = 2;
  EXPECT_EQ(row.typeLabel(), "2（默认）");
  // A type without a label falls back to its plain number.
  row.questType = -1;
  EXPECT_EQ(row.typeLabel(), "-1");
  row.logTitle = "Title";
  row.questDescription = "Details";
  EXPECT_EQ(row.displayTitle(), "Title");
  // The locale texts win as soon as they are set, though the base title and description are still
  // there.
  row.localeTitle = "标题";
  row.localeDetails = "详情";
  EXPECT_EQ(row.displayTitle(), "标题");
  EXPECT_EQ(row.displayDescription(), "详情");
}

TEST(GameObjectTemplateRecordTest, SizeDefaultsToOneAndTypesHaveNames) {
  // A size that is present but holds an empty value also reads as 1, not 0.
  EXPECT_EQ(GameObjectTemplateEntity::fromJson(RowMap{{"size", quib::Value{}}}).size, 1.0);
  EXPECT_EQ(GameObjectTemplateEntity{}.toJson().size(), 35u);  // every column of the table
  EXPECT_EQ(gameObjectTypeLabel(3), "宝箱");
  EXPECT_EQ(gameObjectTypeLabel(35), "活板门");
  // 35 still has a name, while 36 and -1 come back as their digits.
  EXPECT_EQ(gameObjectTypeLabel(36), "36");
  EXPECT_EQ(gameObjectTypeLabel(-1), "-1");
}

// Kept apart from the typed suite because storeNpcText throws on a taken id where those
// repositories pick a new one.
class NpcTextDbTest : public test::WorldDbTest {
 protected:
  void SetUp() override { open({"npc_text", "page_text", "gossip_menu"}); }
  NpcTextRepository texts;
};

TEST_F(NpcTextDbTest, StoreFailsOnATakenIdAndCreateReservesOrKeepsTheId) {
  const auto first = std::stoll(scalar("SELECT MIN(ID) FROM " + table("npc_text")));
  const auto max = std::stoll(scalar("SELECT MAX(ID) FROM " + table("npc_text")));
  auto record = *texts.getNpcText(first);
  EXPECT_FALSE(texts.getNpcText(max + 1));
  EXPECT_EQ(failureText<DuplicateKeyException>([&] { texts.storeNpcText(record, test::freshWrite()); }), "duplicate key in npc_text");
  EXPECT_EQ(count("npc_text"), scalar("SELECT COUNT(*) FROM " + table("npc_text")));

  // An id passed in is used as it is. Without one, create proposes the largest plus one.
  EXPECT_EQ(texts.createNpcText(5).id, 5);
  auto fresh = texts.createNpcText();
  EXPECT_EQ(fresh.id, max + 1);
  fresh.text30 = "第四条";
  fresh.probability3 = 0.25;
  EXPECT_EQ(texts.storeNpcText(fresh, test::freshWrite()), max + 1);
  EXPECT_EQ(*texts.getNpcText(max + 1), fresh);
  EXPECT_EQ(failureText<InvalidPrimaryKeyException>([&] { texts.storeNpcText(NpcTextEntity{}, test::freshWrite()); }),
            "primary key must be assigned before store");

  // Moves the first row to max + 2, because max + 1 was taken by the store above.
  record.id = max + 2;
  texts.updateNpcText(first, record, test::freshWrite());
  EXPECT_FALSE(texts.getNpcText(first));
  EXPECT_EQ(failureText<RecordNotFoundException>([&] { texts.updateNpcText(first, record, test::freshWrite()); }),
            "npc_text record not found");
  // Here the row max + 2 is given a record whose id is max + 1, which already exists, so the key
  // change collides.
  EXPECT_EQ(failureText<DuplicateKeyException>([&] { texts.updateNpcText(max + 2, fresh, test::freshWrite()); }),
            "duplicate key in npc_text");
}

TEST_F(NpcTextDbTest, PageTextAndGossipMenuReadByKey) {
  const auto page = std::stoll(scalar("SELECT MIN(ID) FROM " + table("page_text")));
  const auto read = PageTextRepository().getPageText(page);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->text, scalar("SELECT Text FROM " + table("page_text") + " WHERE ID = " + std::to_string(page)));
  EXPECT_FALSE(PageTextRepository().getPageText(-1));

  // Any one row will do. The key has two columns, and both are read from the same row so that the
  // pair surely exists.
  const auto menu = admin().query("SELECT MenuID, TextID FROM " + table("gossip_menu") + " LIMIT 1");
  ASSERT_EQ(menu.size(), 1u);
  const GossipMenuKey key{.menuId = std::stoll(*menu[0][0]), .textId = std::stoll(*menu[0][1])};
  const auto row = GossipMenuRepository().getGossipMenu(key);
  ASSERT_TRUE(row);
  EXPECT_EQ(GossipMenuKey::fromEntity(*row), key);
  EXPECT_EQ(key.toString(), "GossipMenuKey(menuId: " + *menu[0][0] + ", textId: " + *menu[0][1] + ")");
  EXPECT_FALSE(GossipMenuRepository().getGossipMenu(GossipMenuKey{.menuId = -1, .textId = 0}));
}

// The order of preference is textLocale00, textLocale01, text00, text01. Each step sets the next
// stronger field while the weaker ones stay filled.
TEST(TextRecordTest, DisplayTexts) {
  BriefGossipMenuEntity menu{.text01 = "b"};
  EXPECT_EQ(menu.text(), "b");
  menu.text00 = "a";
  EXPECT_EQ(menu.text(), "a");
  menu.textLocale01 = "乙";
  EXPECT_EQ(menu.text(), "乙");
  menu.textLocale00 = "甲";
  EXPECT_EQ(menu.text(), "甲");
  EXPECT_EQ(BriefNpcTextEntity{.text1 = "x"}.displayText(), "x");
  EXPECT_EQ((BriefPageTextEntity{.text = "t", .localeText = "文"}.displayText()), "文");
  EXPECT_EQ(NpcTextEntity{}.toJson().size(), 90u);
  // The positions pin the column order as well as the names: index 1 is the first text, and index
  // 88 is the last but one of 90.
  EXPECT_EQ(NpcTextEntity{}.toJson()[1].first, "text0_0");
  EXPECT_EQ(NpcTextEntity{}.toJson()[88].first, "em7_5");
}

}  // namespace
}  // namespace zelk
