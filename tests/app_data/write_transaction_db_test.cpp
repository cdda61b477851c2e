// A failed write has not landed: every write runs in a transaction, so a
// connection that times out or drops before COMMIT leaves nothing behind;
// a COMMIT whose answer is lost is reported as of unknown outcome and decided
// by the write's receipt, so the next "保存" updates it instead of storing it
// twice. The server's stall and death are played by a loopback relay in front
// of the shared test server, which ends a held answer's link itself.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app_quest_editor/quest_db.hpp"
#include "repository/quest/quest_locale_repository.hpp"
#include "support/relayed_config.hpp"
#include "view_model/quest/quest_relation_linked_list_view_model.hpp"
#include "view_model/quest/quest_satellite_linked_detail_view_model.hpp"
#include "view_model/quest/quest_template_detail_view_model.hpp"
#include "view_model/quest/quest_template_list_view_model.hpp"
#include "support/fresh_write.hpp"

namespace zelk {
namespace {

using test::settle;
using test::TcpRelay;

class WriteTransactionDbTest : public test::QuestDbTest {
 protected:
  void SetUp() override {
    test::ensureCoreApplication();
    copyTables();
    ServiceLocator::instance().registerSingleton(bus);
    ServiceLocator::instance().registerSingleton(locale_);
    const quib::MysqlConfig config = test::throughRelay(test::editorConfig(scratch_->name()), relay);
    Database::instance().connect(std::make_shared<quib::MysqlDriver>(config), [this](const quib::QuibQuery& q) {
      if (onQuery) onQuery(q);
    });
    useWriteReceipts();
  }
  void TearDown() override {
    if (relay) relay->resume();  // none when the set-up failed before it
    disconnectEditor();
    relay.reset();
    scratch_.reset();
  }

  std::unique_ptr<QuestTemplateDetailViewModel> newQuest() {
    auto vm = std::make_unique<QuestTemplateDetailViewModel>(std::make_shared<QuestTemplateRepository>(), bus);
    EXPECT_EQ(settle(vm->initSignals(std::nullopt)), "");
    vm->logTitleController().init(QStringLiteral("新任务"));
    return vm;
  }
  std::string quests(const std::string& where) { return count("quest_template", where); }
  std::string errorLine(const QuestTemplateDetailViewModel& vm) {
    return vm.error.value() ? vm.error.value()->toStdString() : std::string();
  }

  // The INSERT's execution reaches the server only after the client gave up on it.
  void holdInsertExecution(const std::string& into = "quest_template") {
    auto prepared = std::make_shared<std::atomic<bool>>(false);
    relay->holdWhen([prepared, insert = TcpRelay::prepare("insert into `" + into + "`"),
                     execute = TcpRelay::execute()](std::span<const std::uint8_t> payload) {
      if (insert(payload)) *prepared = true;
      return *prepared && execute(payload);
    });
  }

  std::unique_ptr<TcpRelay> relay;
  std::function<void(const quib::QuibQuery&)> onQuery;
};

TEST_F(WriteTransactionDbTest, AnInsertThatTimesOutLandsNothingAndTheNextSaveStoresOneRow) {
  auto vm = newQuest();
  const std::string next = scalar("SELECT MAX(ID) + 1 FROM " + table("quest_template"));
  relay->endHeldAnswers(false);  // the held INSERT waits out the editor's own limit
  holdInsertExecution();
  EXPECT_NE(settle(vm->persist()), "");
  EXPECT_TRUE(relay->holding());
  EXPECT_EQ(errorLine(*vm).rfind("数据库响应超时，操作未完成", 0), 0u) << errorLine(*vm);
  EXPECT_EQ(vm->storedKey.value(), std::nullopt);

  const int finished = relay->finishedConnections();
  relay->resume();
  // The held INSERT runs on the server, then its session ends without COMMIT.
  ASSERT_TRUE(test::pumpUntil([&] { return relay->finishedConnections() > finished; }));
  EXPECT_EQ(quests("ID >= " + next), "0");

  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(quests("ID >= " + next), "1");
  EXPECT_EQ(vm->storedKey.value(), std::optional<std::int64_t>(std::stoll(next)));
  EXPECT_EQ(activity(), std::vector<std::string>{"quest_template create 新任务"});
}

// A table that does not roll back (MyISAM) keeps the row of an INSERT whose answer the client gave
// up on, though the transaction never commits: that save is of unknown outcome, never "failed", it
// is decided landed, and the next "保存" updates the row instead of colliding with it.
TEST_F(WriteTransactionDbTest, AnInsertIntoATableThatCannotRollBackThatTimesOutIsDecidedLanded) {
  ASSERT_EQ(scalar("SELECT ENGINE FROM information_schema.TABLES WHERE TABLE_SCHEMA = '" + scratch_->name() +
                   "' AND TABLE_NAME = 'quest_template_addon'"),
            "MyISAM");
  exec("DELETE FROM " + table("quest_template_addon") + " WHERE ID = 1");
  const auto addonRows = [&] { return rows("quest_template_addon", "ID, MaxLevel", "ID = 1"); };
  QuestTemplateAddonLinkedDetailViewModel addon(std::make_shared<QuestTemplateAddonRepository>(), bus);
  ASSERT_EQ(settle(addon.setLinkKey(1)), "");
  ASSERT_EQ(addon.storedKey.value(), std::nullopt);
  addon.form().intController("maxLevel").init(70);

  holdInsertExecution("quest_template_addon");
  const std::string failure = settle(addon.persist());
  EXPECT_TRUE(relay->holding());
  EXPECT_EQ(failure.rfind("保存结果未知：", 0), 0u) << failure;
  ASSERT_TRUE(addon.error.value());
  const std::string line = addon.error.value()->toStdString();
  EXPECT_EQ(line.rfind("保存结果未知：", 0), 0u) << line;
  EXPECT_EQ(line.find("失败"), std::string::npos) << line;

  relay->resume();
  // The held INSERT runs on the server and its row stays when the session ends without COMMIT.
  ASSERT_TRUE(test::pumpUntil([&] { return addonRows() == std::vector<std::string>{"1|70"}; }));
  ASSERT_TRUE(test::pumpUntil([&] { return !recorder.notices.empty(); }, 30000));
  ASSERT_EQ(recorder.notices.size(), 1u);
  EXPECT_EQ(recorder.notices[0].rfind("已保存", 0), 0u) << recorder.notices[0];

  addon.form().intController("maxLevel").init(71);
  ASSERT_EQ(settle(addon.persist()), "");
  EXPECT_EQ(addonRows(), std::vector<std::string>{"1|71"});
  const std::vector<std::string> log = activity();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].rfind("quest_template_addon create", 0), 0u) << log[0];
  EXPECT_EQ(log[1].rfind("quest_template_addon update", 0), 0u) << log[1];
}

// A list action alike: the copy that times out says so and lands nothing.
TEST_F(WriteTransactionDbTest, ACopyThatTimesOutSaysSoAndLandsNothing) {
  QuestTemplateListViewModel list(std::make_shared<QuestTemplateRepository>(), bus);
  ASSERT_EQ(settle(list.initSignals()), "");
  const std::string rowsBefore = quests("1 = 1");
  relay->endHeldAnswers(false);  // the held INSERT waits out the editor's own limit
  holdInsertExecution();
  EXPECT_NE(settle(list.copy(1)), "");
  EXPECT_TRUE(relay->holding());
  ASSERT_TRUE(list.error.value());
  EXPECT_EQ(list.error.value()->toStdString().rfind("数据库响应超时，操作未完成", 0), 0u) << list.error.value()->toStdString();
  const int finished = relay->finishedConnections();
  relay->resume();
  ASSERT_TRUE(test::pumpUntil([&] { return relay->finishedConnections() > finished; }));
  EXPECT_EQ(quests("1 = 1"), rowsBefore);
  EXPECT_TRUE(activity().empty());
}

TEST_F(WriteTransactionDbTest, ACommitWithoutAnswerIsUnknownAndTheRecordIsReadBack) {
  auto vm = newQuest();
  const std::string next = scalar("SELECT MAX(ID) + 1 FROM " + table("quest_template"));
  relay->holdWhen(TcpRelay::query("COMMIT"));
  EXPECT_NE(settle(vm->persist()), "");
  EXPECT_EQ(errorLine(*vm).rfind("保存结果未知：", 0), 0u) << errorLine(*vm);
  EXPECT_EQ(vm->storedKey.value(), std::nullopt);

  // The COMMIT arrives after all; once the server answers, the row is found.
  relay->resume();
  ASSERT_TRUE(test::pumpUntil([&] { return vm->storedKey.value().has_value(); }));
  EXPECT_EQ(vm->storedKey.value(), std::optional<std::int64_t>(std::stoll(next)));
  EXPECT_EQ(quests("ID >= " + next), "1");

  vm->form().intController("minLevel").init(7);
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(quests("ID >= " + next), "1");
  EXPECT_EQ(quests("ID = " + next + " AND MinLevel = 7"), "1");
  EXPECT_EQ(activity(), (std::vector<std::string>{"quest_template create 新任务",
                                                  "quest_template update 新任务"}));
}

// The ID typed was taken, so the store sent the row under the next free one:
// that is the one read back, never the other quest under the ID typed.
TEST_F(WriteTransactionDbTest, AMovedKeyWhoseCommitWentUnansweredIsReadBackUnderIt) {
  auto vm = newQuest();
  const std::string next = scalar("SELECT MAX(ID) + 1 FROM " + table("quest_template"));
  const std::string taken = scalar("SELECT MIN(ID) FROM " + table("quest_template"));
  const std::string takenBefore = scalar("SELECT CONCAT_WS('|', LogTitle, MinLevel) FROM " + table("quest_template") +
                                         " WHERE ID = " + taken);
  vm->idController().init(std::stoll(taken));
  relay->holdWhen(TcpRelay::query("COMMIT"));
  EXPECT_NE(settle(vm->persist()), "");
  EXPECT_EQ(errorLine(*vm).rfind("保存结果未知：", 0), 0u) << errorLine(*vm);
  relay->resume();
  ASSERT_TRUE(test::pumpUntil([&] { return vm->storedKey.value().has_value(); }));
  EXPECT_EQ(vm->storedKey.value(), std::optional<std::int64_t>(std::stoll(next)));
  EXPECT_EQ(vm->idController().collect(), std::stoll(next));

  vm->form().intController("minLevel").init(9);
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(quests("ID = " + next + " AND MinLevel = 9"), "1");
  EXPECT_EQ(scalar("SELECT CONCAT_WS('|', LogTitle, MinLevel) FROM " + table("quest_template") + " WHERE ID = " + taken),
            takenBefore);
}

// "保存" again the moment the server answers, before the form has looked: the
// COMMIT that was on its way and the new save meet; whichever way the server
// decides, there is one row, and the log holds the writes that happened.
TEST_F(WriteTransactionDbTest, ASaveAsTheServerAnswersAgainNeverStoresASecondRow) {
  auto vm = newQuest();
  const std::string next = scalar("SELECT MAX(ID) + 1 FROM " + table("quest_template"));
  relay->holdWhen(TcpRelay::query("COMMIT"));
  EXPECT_NE(settle(vm->persist()), "");
  EXPECT_EQ(errorLine(*vm).rfind("保存结果未知：", 0), 0u) << errorLine(*vm);
  relay->resume();
  vm->form().intController("minLevel").init(8);
  ASSERT_EQ(settle(vm->persist()), "") << errorLine(*vm);
  EXPECT_EQ(quests("ID >= " + next), "1");
  EXPECT_EQ(quests("ID = " + next + " AND MinLevel = 8"), "1");
  EXPECT_EQ(vm->storedKey.value(), std::optional<std::int64_t>(std::stoll(next)));
  const auto log = activity();
  const std::string created = "quest_template create 新任务";
  EXPECT_TRUE(log == std::vector<std::string>{created} ||
              log == (std::vector<std::string>{created, "quest_template update 新任务"}))
      << ::testing::PrintToString(log);
}

TEST_F(WriteTransactionDbTest, ACommitThatNeverArrivesLeavesTheRecordNew) {
  auto vm = newQuest();
  const std::string next = scalar("SELECT MAX(ID) + 1 FROM " + table("quest_template"));
  relay->holdWhen(TcpRelay::query("COMMIT"));
  EXPECT_NE(settle(vm->persist()), "");
  EXPECT_EQ(errorLine(*vm).rfind("保存结果未知：", 0), 0u) << errorLine(*vm);
  // The connection dies with the COMMIT unsent: the server rolls back.
  relay->cut();
  relay->resume();
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(quests("ID >= " + next), "1");
  EXPECT_EQ(vm->storedKey.value(), std::optional<std::int64_t>(std::stoll(next)));
  test::drainEvents();
  EXPECT_EQ(activity(), std::vector<std::string>{"quest_template create 新任务"});
}

// A row dialog's store held at its COMMIT until the client gives up: not a failure,
// not yet known; once the server answers the receipt says it landed, the
// user is told, and the next "保存" updates that row instead of colliding
// with it.
TEST_F(WriteTransactionDbTest, ARowStoreHeldAtCommitIsFoundOnceTheServerAnswers) {
  CreatureQuestStarterLinkedListViewModel starters(std::make_shared<CreatureQuestStarterRepository>(), bus);
  ASSERT_EQ(settle(starters.setLinkKey(1)), "");
  ASSERT_EQ(settle(starters.create()), "");
  starters.idController().init(424242);
  relay->holdWhen(TcpRelay::query("COMMIT"));
  const std::string failure = settle(starters.persist());
  EXPECT_EQ(failure.rfind("保存结果未知：", 0), 0u) << failure;
  EXPECT_EQ(failure.find("失败"), std::string::npos) << failure;
  relay->resume();
  ASSERT_TRUE(test::pumpUntil([&] { return !recorder.notices.empty(); }));
  EXPECT_EQ(recorder.notices, std::vector<std::string>{"已保存"});
  EXPECT_EQ(count("creature_queststarter", "id = 424242 AND quest = 1"), "1");
  // Saved again unchanged: the row that landed is the one saved; nothing is stored or logged again.
  ASSERT_EQ(settle(starters.persist()), "");
  EXPECT_EQ(count("creature_queststarter", "id = 424242"), "1");
  const auto log = activity();
  ASSERT_EQ(log.size(), 1u) << ::testing::PrintToString(log);
  EXPECT_EQ(log[0].rfind("creature_queststarter create ", 0), 0u) << log[0];
}

// A list delete held at its COMMIT and then cut off: the server rolls it
// back, the user is told it did not happen, and deleting again works.
TEST_F(WriteTransactionDbTest, ADeleteCutAtCommitIsToldUndoneAndCanBeTriedAgain) {
  QuestTemplateListViewModel list(std::make_shared<QuestTemplateRepository>(), bus);
  ASSERT_EQ(settle(list.initSignals()), "");
  relay->holdWhen(TcpRelay::query("COMMIT"));
  const std::string failure = settle(list.destroy(1));
  EXPECT_EQ(failure.rfind("删除结果未知：", 0), 0u) << failure;
  EXPECT_EQ(failure.find("保存"), std::string::npos) << failure;
  relay->cut();
  relay->resume();
  ASSERT_TRUE(test::pumpUntil([&] { return !recorder.notices.empty(); }));
  EXPECT_EQ(recorder.notices, std::vector<std::string>{"删除没有执行，记录仍在，可以重试"});
  EXPECT_EQ(quests("ID = 1"), "1");
  EXPECT_TRUE(activity().empty());
  ASSERT_EQ(settle(list.destroy(1)), "");
  EXPECT_EQ(quests("ID = 1"), "0");
  EXPECT_EQ(activity().size(), 1u);
}

TEST_F(WriteTransactionDbTest, AConnectionCutDuringALocaleStoreLandsNothing) {
  const std::string quest = scalar("SELECT MIN(ID) FROM " + table("quest_template") + " q WHERE NOT EXISTS (SELECT 1 FROM " +
                                   table("quest_template_locale") + " l WHERE l.ID = q.ID)");
  const std::int64_t id = std::stoll(quest);
  int inserts = 0;
  onQuery = [&](const quib::QuibQuery& q) {
    if (q.sql.rfind("insert into `quest_template_locale`", 0) == 0 && ++inserts == 2) relay->cut();
  };
  const QuestTemplateLocaleRepository locales;
  std::string failure;
  try {
    locales.applyQuestTemplateLocaleChanges({{.id = id, .locale = "deDE", .title = std::string("Titel")},
                                             {.id = id, .locale = "frFR", .title = std::string("Titre")}},
                                            {}, {}, test::freshWrite());
  } catch (...) {
    failure = zelkErrorMessage(std::current_exception());
  }
  EXPECT_EQ(inserts, 2);
  EXPECT_EQ(failure.rfind("与数据库的连接已断开，操作未完成", 0), 0u) << failure;
  EXPECT_EQ(count("quest_template_locale", "ID = " + quest), "0");
}

}  // namespace
}  // namespace zelk
